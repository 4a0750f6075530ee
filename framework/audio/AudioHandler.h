#pragma once
// A sound request: the clips to play and how, set in a chain and started once
// (Play(names).Group(1).Volume(0.5f).Start()). After the start the chained setters that may change a playing
// sound act on it through the handle; the others log an error.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Delegate.h"
#include "framework/audio/PlayingSound.h"

#include <memory>
#include <string>
#include <vector>

namespace KWB::Audio {

class AudioHandler {
public:
    using Action = engine::Delegate<void()>;
    using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;

    AudioHandler();
    explicit AudioHandler(Clips clips);
    AudioHandler(AudioHandler&& o) noexcept;
    AudioHandler& operator=(AudioHandler&& o) noexcept;
    AudioHandler(const AudioHandler&) = delete;
    AudioHandler& operator=(const AudioHandler&) = delete;
    ~AudioHandler();

    Clips audio_clips;
    int stream_group_id = 0;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    int repeats = 0;
    std::vector<float> intervals;
    bool duplicates_allowed = true;
    bool ignore_pause = false;
    std::shared_ptr<engine::AudioMixerGroup> mixer_group;
    std::vector<Action> complete_action;
    PlayingSound playingSound;
    std::string start_call_stack;

    AudioHandler& Group(int index);
    AudioHandler& Intervals(std::vector<float> intervals_);
    AudioHandler& AddIntervals(const std::vector<float>& intervals_);
    AudioHandler& AllowDuplicate(bool duplicates_allowed_);
    AudioHandler& IgnorePause(bool ignore_pause_);
    /// A negative volume means 1.
    AudioHandler& Volume(float volume_);
    AudioHandler& Loop(bool loop_);
    AudioHandler& Pitch(float pitch_);
    AudioHandler& MixerGroup(std::shared_ptr<engine::AudioMixerGroup> mixer_group_);
    AudioHandler& OnComplete(Action action);
    bool Loop() const { return loop; }

    /// Starts on a free stream of the group.
    PlayingSound Start();
    PlayingSound Play() { return Start(); }
    /// Starts on the caller's source (a free stream of the group when it is gone).
    PlayingSound Start(engine::AudioSource* source);
    /// The request has a handle whose sound plays.
    bool isSoundStarted() const;
    float CalculateFullLength() const;
    void DisableWarning() { start_call_stack.clear(); }

private:
    bool started() const { return m_started; }
    bool refuseAfterStart(const char* name) const;
    void moveFrom(AudioHandler& o) noexcept;
    void warnIfDropped() const;
    bool m_started = false;
    bool m_live = true; ///< false for a moved-from request
};

} // namespace KWB::Audio
