#pragma once
// One sound source of an audio group, reused from sound to sound: plays one clip or a sequence of clips with
// pauses, fades its volume, watches for the end of the sound and tells the completion and stop listeners.
// Sequences, end watches and fades run on the application-lifetime routine host.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/core/SafeEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace KWB::Audio {

class AudioHandler;
class AudioSequenceStream;
class AudioStreamContainer;
class PlayingSound;

class AudioStream : public std::enable_shared_from_this<AudioStream> {
public:
    using Action = engine::Delegate<void()>;

    static constexpr const char* wrongOnCompleteSubscribe =
        "You are trying to add a listener to the OnComplete event, while the sound is in the loop. Under "
        "these "
        "conditions, the event will never be triggered.\nYou can use the Onstop event that will be triggered "
        "when "
        "sound is interrupted.\nThe subscription will still be successful if you are confident that you are "
        "doing.";

    /// A stream over `source` in `container`; turns the source's play-on-start off and joins the group.
    static std::shared_ptr<AudioStream> Create(engine::AudioSource* source, AudioStreamContainer* container);

    engine::Ref<engine::AudioSource> src;
    AudioStreamContainer* container = nullptr;
    bool playing = false;
    bool paused = false;
    bool mute_self = false;
    float volume_self = 1;
    float pitch_self = 1;
    std::vector<Action> OnComplete;
    SafeEvent<void()> OnStop;
    std::shared_ptr<AudioSequenceStream> sequence_playing;
    engine::Coroutine sound_stop_monitor;
    engine::Coroutine smooth_volume_change_action;

    PlayingSound Play(AudioHandler& handler, bool firstOnly);
    void SetVolume(float v);
    void SetMute(bool m);
    void SetPitch(float p);
    void SetLoops(int repetitions);
    void SetOutputMixerGroup(std::shared_ptr<engine::AudioMixerGroup> group);
    /// Seconds until the sound ends (0.1 when not playing).
    float GetTimeLeft() const;
    float GetLength() const;
    bool IsSequence() const { return sequence_playing != nullptr; }
    /// Whether the stream plays a clip of that name (case ignored), in the whole sequence when asked.
    bool IsPlayingClip(const std::string& clip_name, bool searchInWholeSequence) const;
    bool IsAttachedTo(const engine::GameObject* holder) const;
    void StartSoundStopMonitor();
    void KillSoundStopMonitor();
    void SetSmoothVolume(float duration, float target, Action callback);
    void Stop(float fade_duration);
    void Stop();
    void Pause(bool pause);
    std::string GetClipName() const;
    /// The sound ended by itself: stop listeners, then completion listeners.
    void CompleteStream();
    void LogClip(const std::string& msg, bool error = false) const;
    /// Whether the source follows the game time scale now.
    bool FollowsTimeScale() const;
    explicit operator bool() const { return src.alive(); }

    /// Called by the end watch when it ends (it must not be stopped from inside).
    void OnMonitorEnded();
    /// Called by the fade when it ends.
    void OnFadeEnded();

    AudioStream() = default;

private:
    Action m_fadeCallback; ///< run when the fade reaches its target
};

} // namespace KWB::Audio
