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

#include <cstdint>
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
    int pool_index = -1; ///< position among the holder's streams, -1 for a caller's source
    std::uint64_t sound_number =
        0; ///< counts the sounds of the stream; handles keep the one they were made for
    float volume_self = 1;
    float pitch_self = 1;
    std::vector<Action> OnComplete;
    SafeEvent<void()> OnStop;
    std::shared_ptr<AudioSequenceStream> sequence_playing;
    bool sound_stop_monitor = false; ///< the end watch runs (polled once a frame with the other streams)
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

    /// Writes the source's pitch and mute (only what changes on a holder's source).
    void ApplyPitch(float v);
    void ApplyMute(bool v);
    /// Called by the end watch when the sound has ended.
    void OnMonitorEnded();
    /// Tests every watched stream once (the frame's end-watch pass).
    static void PollEndWatches();
    /// Called by the fade when it ends.
    void OnFadeEnded();

    AudioStream() = default;

private:
    // Source settings last written to a holder's source, so a request writes only what changes (nothing else
    // writes to the holder's sources).
    bool KnowsSource() const;
    void ApplyLoop(bool v);
    void ApplyIgnorePause(bool v);
    void ApplyMixerGroup(std::shared_ptr<engine::AudioMixerGroup> g);
    bool m_applied = false;
    bool m_loop = false;
    bool m_ignorePause = false;
    bool m_mute = false;
    float m_pitch = 1;
    std::shared_ptr<engine::AudioMixerGroup> m_group;

    Action m_fadeCallback; ///< run when the fade reaches its target
    bool m_inWatchList = false;
};

} // namespace KWB::Audio
