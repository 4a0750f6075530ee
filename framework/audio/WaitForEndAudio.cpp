#include "framework/audio/WaitForEndAudio.h"

#include "engine/core/Time.h"
#include "framework/audio/AudioStream.h"

namespace KWB::Audio {

bool WaitForEndAudio::keepWaiting() const {
    auto s = stream.lock();
    if (!s || !s->src) return false;
    engine::AudioSource* src = s->src.get();
    if (s->FollowsTimeScale()) src->pitch(s->pitch_self * engine::Time::timeScale());
    return src->isPlaying() || src->timeSamples() != 0;
}

} // namespace KWB::Audio
