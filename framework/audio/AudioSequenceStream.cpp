/*
 * Steps through a clip list as a coroutine: each MoveNext books the length of the piece that
 * ended, then starts a pause or a clip and yields a wait for it. index counts the clips begun in
 * this pass, and delayNow says whether the pause before the next one is still due. The stream is
 * held weakly, so the sequence ends when the stream or its source is gone.
 */
#include "framework/audio/AudioSequenceStream.h"

#include "engine/core/Time.h"
#include "framework/audio/AudioHandler.h"
#include "framework/audio/AudioStream.h"
#include "framework/audio/WaitForEndAudio.h"

#include <algorithm>
#include <cmath>

namespace KWB::Audio {

AudioSequenceStream::AudioSequenceStream(const std::shared_ptr<AudioStream>& stream_,
                                         const AudioHandler& handler)
    : stream(stream_), clips(handler.audio_clips), intervals(handler.intervals),
      length(handler.CalculateFullLength()), repeats(handler.repeats) {}

// Follows the same clock as the waits in MoveNext: unscaled for a source that ignores the listener
// pause, scaled otherwise.
float AudioSequenceStream::clock() const {
    auto s = stream.lock();
    const bool unscaled = s && s->src && s->src->ignoreListenerPause();
    return unscaled ? engine::Time::unscaledTime() : engine::Time::time();
}

float AudioSequenceStream::Elapsed() const {
    float current = 0;
    if (m_inPause) {
        const std::size_t i = static_cast<std::size_t>(std::max(index, 0));
        const float len = i < intervals.size() ? intervals[i] : 0.f;
        // The frame that ends a pause can overshoot it, so the time is held to the pause's own
        // length.
        current = std::clamp(clock() - m_pieceStart, 0.f, len);
    } else if (index > 0) {
        auto s = stream.lock();
        if (s && s->src && s->src->isPlaying()) current = s->src->time() / m_clipPitch;
    }
    return m_done + current;
}

bool AudioSequenceStream::MoveNext() {
    m_current = engine::Yield();
    auto s = stream.lock();
    if (!s || !s->src) return false;
    // Count the piece that has just ended.
    if (m_inPause) {
        const std::size_t i = static_cast<std::size_t>(index);
        if (i < intervals.size()) m_done += intervals[i];
        m_inPause = false;
    } else if (index > 0) {
        const auto& last = clips[static_cast<std::size_t>(index - 1)];
        if (last) m_done += last->length() / m_clipPitch;
    }
    engine::AudioSource* src = s->src.get();
    for (;;) {
        const std::size_t i = static_cast<std::size_t>(index);
        // With index equal to the clip count this is the pause after the last clip.
        if (delayNow && i < intervals.size()) {
            const float d = intervals[i];
            if (src->ignoreListenerPause())
                m_current = engine::WaitForSecondsRealtime(d);
            else
                m_current = engine::WaitForSeconds(d);
            delayNow = false;
            m_inPause = true;
            m_pieceStart = clock();
            return true;
        }
        if (i < clips.size()) {
            delayNow = true;
            ++index;
            if (const auto& clip = clips[i]) {
                // Kept above zero because clip lengths and positions are divided by it.
                m_clipPitch = std::max(std::abs(s->pitch_self), 1e-3f);
                src->clip(clip);
                src->Play();
                m_current = engine::Yield(std::make_shared<WaitForEndAudio>(stream));
            }
            return true;
        }
        if (repeats == 0 || repeats == 1) {
            routine = {}; // this routine ends here: the stream must not stop it from inside
            s->CompleteStream();
            return false;
        }
        // Repeats of 3 go to 2 and then 1 at the ends of the first two passes, and the third pass
        // ends the sequence.
        if (repeats > 1) --repeats;
        index = 0;
        delayNow = true;
        m_done = 0;
    }
}

} // namespace KWB::Audio
