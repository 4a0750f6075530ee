/*
 * Decides whether a stream's sound is still going, updating its pitch to the time scale on each
 * check; an expired stream ends the wait.
 */
#include "framework/audio/WaitForEndAudio.h"

#include "engine/core/Time.h"
#include "framework/audio/AudioStream.h"

namespace KWB::Audio {

bool WaitForEndAudio::keepWaiting() const {
    auto s = stream.lock();
    return s && KeepWaiting(*s);
}

bool WaitForEndAudio::KeepWaiting(AudioStream& s) {
    engine::AudioSource* src = s.src.get();
    if (!src) return false;
    if (s.FollowsTimeScale()) s.ApplyPitch(s.pitch_self * engine::Time::timeScale());
    // A source halted partway keeps a nonzero sample position, so it does not count as ended.
    return src->isPlaying() || src->timeSamples() != 0;
}

} // namespace KWB::Audio
