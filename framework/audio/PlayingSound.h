#pragma once
// The caller's handle of a playing sound: the stream and the number of the sound it was made for, so it
// lets go of the stream for good when that sound stops for any reason (a later sound on the same stream has
// another number). Converts to the seconds left (a delay) and can be awaited in
// a routine (Wait). The empty handle (Empty) is shared.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Delegate.h"
#include "engine/core/IEnumerator.h"
#include "engine/core/Routine.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace KWB::Audio {

class AudioStream;

class PlayingSound {
public:
    using Action = engine::Delegate<void()>;

    /// The empty handle.
    PlayingSound();
    /// A handle of the stream's current sound (empty when the stream does not play).
    explicit PlayingSound(const std::shared_ptr<AudioStream>& stream);
    static PlayingSound Empty();

    bool IsPlaying() const;
    bool IsSequence() const;
    std::shared_ptr<engine::AudioClip> Clip() const;
    float Length() const;
    float TimeLeft() const;
    int Loops() const;

    const PlayingSound& Volume(float volume) const;
    const PlayingSound& Pitch(float pitch) const;
    const PlayingSound& MixerGroup(std::shared_ptr<engine::AudioMixerGroup> mixer_group) const;
    const PlayingSound& Mute(bool mute) const;
    const PlayingSound& Loop(bool loop) const;
    const PlayingSound& Loops(int repetitions) const;
    const PlayingSound& Pause(bool paused) const;
    /// Adds a completion listener; on a handle whose sound has ended, calls it on the next frame.
    const PlayingSound& OnComplete(Action complete_action) const;
    /// Adds a stop listener; on a handle whose sound has ended, calls it on the next frame.
    const PlayingSound& OnStop(Action stop_action) const;
    const PlayingSound& Stop() const;
    const PlayingSound& Stop(float fade_duration) const;

    void Dispose();
    bool CheckAllow() const;
    operator float() const { return TimeLeft(); }

    /// A routine wait: while the sound plays, then while sounds may not start.
    std::shared_ptr<engine::IEnumerator> Wait() const;
    operator engine::Yield() const { return engine::Yield(Wait()); }

    bool operator==(const PlayingSound& o) const;
    bool operator!=(const PlayingSound& o) const { return !(*this == o); }
    bool Equals(const PlayingSound& o) const { return *this == o; }
    std::size_t GetHashCode() const;
    /// The stream while the sound plays, else null.
    std::shared_ptr<AudioStream> stream() const;

private:
    /// The stream while the sound of this handle plays (no warning).
    AudioStream* live() const;

    std::shared_ptr<AudioStream> m_stream;
    std::uint64_t m_sound = 0;
    bool m_allowWarnings = false;
};

} // namespace KWB::Audio
