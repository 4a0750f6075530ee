#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Lock = std::lock_guard<std::mutex>;

float clamp01(float v) {
    return v < 0 ? 0.f : (v > 1 ? 1.f : v);
}

/// Positions this close to the end of the clip (in frames) count as the end, so that rounding in the step
/// sums never leaves a track one block short of finishing.
constexpr double kEndTolerance = 1e-6;

/// Brings a position that left the clip back in: wrapped when looping, else false (the track ended).
/// `forward` tells at which side the clip ends.
bool normalize(double& pos, double n, bool loop, bool forward) {
    const bool inside = forward ? (pos >= 0 && pos < n - kEndTolerance) : (pos >= kEndTolerance && pos < n);
    if (inside) return true;
    if (!loop) return false;
    pos = std::fmod(pos, n);
    if (pos < 0) pos += n;
    if (pos >= n - kEndTolerance) pos = 0;
    return true;
}

/// Frames that can run from `pos` with both interpolation points inside the frames [lo, hi) (no edge
/// handling).
int safeRun(double pos, double step, int lo, int hi, int remaining) {
    if (pos >= hi - 1 || pos < lo) return 0;
    if (step > 0) return static_cast<int>(std::min<double>(remaining, std::floor((hi - 1 - pos) / step)));
    if (step < 0) return static_cast<int>(std::min<double>(remaining, std::floor((pos - lo) / -step)));
    return remaining;
}

/// A whole decoded clip.
struct WholeFrames {
    const float* pcm;
    int stride;
    const float* window(int, int& lo, int& hi, int n) const {
        lo = 0;
        hi = n;
        return pcm;
    }
    float at(int k, int ch) const { return pcm[std::ptrdiff_t(k) * stride + ch]; }
};

/// The blocks a stream holds now (its table locked); frames it lacks are silent.
struct StreamFrames {
    const AudioStream* stream;
    const float* window(int frame, int& lo, int& hi, int) const { return stream->Window(frame, lo, hi); }
    float at(int k, int ch) const { return stream->At(k, ch); }
};

/// Linear-interpolated frames with a gain ramp from `pcm` (frame `lo` first); `Stereo` reads two channels of
/// a frame of `stride` values. Works on local copies: the caller's position, output and gain may live in
/// memory that the output could alias.
template <bool Stereo, int OutCh>
void renderRun(const float* pcm, int lo, int stride, double& position, double step, int count, float*& output,
               float& gain, float dg) {
    double pos = position;
    float* out = output;
    float g = gain;
    for (int i = 0; i < count; ++i) {
        const int idx = static_cast<int>(pos);
        const float f = static_cast<float>(pos - idx);
        const float* a = pcm + std::ptrdiff_t(idx - lo) * stride;
        const float* b = a + stride;
        const float l = a[0] + (b[0] - a[0]) * f;
        if constexpr (Stereo) {
            const float r = a[1] + (b[1] - a[1]) * f;
            if constexpr (OutCh == 1) {
                out[0] += g * 0.5f * (l + r);
            } else {
                out[0] += g * l;
                out[1] += g * r;
            }
        } else {
            out[0] += g * l;
            if constexpr (OutCh == 2) out[1] += g * l;
        }
        out += OutCh;
        pos += step;
        g += dg;
    }
    position = pos;
    output = out;
    gain = g;
}

/// One frame at an edge (of the clip or of a block): the point past the clip's end wraps when looping and is
/// silent otherwise.
template <bool Stereo, int OutCh, class Frames>
void renderEdge(const Frames& src, int n, bool loop, double& pos, double step, float*& out, float& g,
                float dg) {
    const double fl = std::floor(pos);
    const int idx = static_cast<int>(fl);
    const float f = static_cast<float>(pos - fl);
    auto at = [&](int k, int ch) -> float {
        if (k >= n || k < 0) {
            if (!loop) return 0.f;
            k = ((k % n) + n) % n;
        }
        return src.at(k, ch);
    };
    const float l = at(idx, 0) + (at(idx + 1, 0) - at(idx, 0)) * f;
    const float r = Stereo ? at(idx, 1) + (at(idx + 1, 1) - at(idx, 1)) * f : l;
    if constexpr (OutCh == 1) {
        out[0] += g * (Stereo ? 0.5f * (l + r) : l);
    } else {
        out[0] += g * l;
        out[1] += g * r;
    }
    out += OutCh;
    pos += step;
    g += dg;
}

/// Mixes one track of `n` frames for `frames` output frames; false when it reached its end (the rest of the
/// block stays silent).
template <bool Stereo, int OutCh, class Frames>
bool renderTrack(const Frames& src, int stride, int n, double& pos, double step, bool loop, float* out,
                 int frames, float g, float dg) {
    int f = 0;
    while (f < frames) {
        if (!normalize(pos, n, loop, step >= 0)) return false;
        int lo = 0, hi = 0;
        const float* pcm = src.window(static_cast<int>(pos), lo, hi, n);
        const int k = pcm ? safeRun(pos, step, lo, hi, frames - f) : 0;
        if (k > 0) {
            renderRun<Stereo, OutCh>(pcm, lo, stride, pos, step, k, out, g, dg);
            f += k;
        } else {
            renderEdge<Stereo, OutCh>(src, n, loop, pos, step, out, g, dg);
            ++f;
        }
    }
    return normalize(pos, n, loop, step >= 0);
}

/// Kept out of line, one function per kind of frames: inlined together into the caller, the loops lose their
/// registers to the others' values.
template <class Frames>
[[gnu::noinline]] bool renderFrames(const Frames& src, int stride, int n, double& pos, double step, bool loop,
                                    float* out, int frames, int outCh, float g, float dg) {
    const bool stereo = stride >= 2;
    if (outCh == 1)
        return stereo ? renderTrack<true, 1>(src, stride, n, pos, step, loop, out, frames, g, dg)
                      : renderTrack<false, 1>(src, stride, n, pos, step, loop, out, frames, g, dg);
    return stereo ? renderTrack<true, 2>(src, stride, n, pos, step, loop, out, frames, g, dg)
                  : renderTrack<false, 2>(src, stride, n, pos, step, loop, out, frames, g, dg);
}

} // namespace

AudioVoice::Source AudioVoice::open(const std::shared_ptr<const AudioClip>& c, double pos, float pitch,
                                    bool loop) {
    // Decoded here, on the caller's thread, so the mixer never waits on a file.
    if (c->streamed()) return {nullptr, AudioStream::Open(c, pos, pitch >= 0, loop)};
    return {c->Acquire(), nullptr};
}

bool AudioVoice::mix(Track& t, double step, bool loop, float* out, int frames, int outCh, float g, float dg) {
    const int stride = t.clip->channels();
    if (t.stream) {
        auto lock = t.stream->lock();
        const bool on = renderFrames(StreamFrames{t.stream.get()}, stride, t.stream->frames(), t.pos, step,
                                     loop, out, frames, outCh, g, dg);
        t.stream->Follow(t.pos, step >= 0, loop);
        return on;
    }
    if (!t.pcm) return false;
    const int n = static_cast<int>(t.pcm->size() / std::size_t(stride));
    if (n <= 0) return false;
    return renderFrames(WholeFrames{t.pcm->data(), stride}, stride, n, t.pos, step, loop, out, frames, outCh,
                        g, dg);
}

double AudioVoice::startPosition(const AudioClip& c, float pitch) {
    // Backwards play starts just inside the last frame.
    return pitch < 0 ? std::nextafter(double(c.samples()), 0.0) : 0.0;
}

std::shared_ptr<const AudioClip> AudioVoice::clip() const {
    Lock lock(m_mutex);
    return m_main.clip;
}

void AudioVoice::clip(std::shared_ptr<const AudioClip> c) {
    Lock lock(m_mutex);
    if (c == m_main.clip) return;
    m_main.clip = std::move(c);
    m_main.pcm.reset();
    m_main.stream.reset();
    m_main.pos = 0;
    m_playing = false;
    m_seeked = false;
}

void AudioVoice::Play() {
    std::shared_ptr<const AudioClip> c;
    double start = 0;
    AudioVoiceParams p;
    {
        Lock lock(m_mutex);
        c = m_main.clip;
        if (!c) return;
        p = m_params;
        // A seek made while stopped gives the start; otherwise (also when playing or paused) start over.
        start = m_seeked && !m_playing ? m_main.pos : startPosition(*c, p.pitch);
    }
    Source src = open(c, start, p.pitch, p.loop);
    Lock lock(m_mutex);
    if (m_main.clip != c || !src) return;
    m_main.pcm = std::move(src.pcm);
    m_main.stream = std::move(src.stream);
    if (!m_playing && m_shots.empty()) m_lastGain = -1;
    m_main.pos = start;
    m_seeked = false;
    m_playing = true;
    m_paused = false;
}

void AudioVoice::Stop() {
    Lock lock(m_mutex);
    m_playing = false;
    m_paused = false;
    m_seeked = false;
    m_main.pos = 0;
    m_main.pcm.reset();
    m_main.stream.reset();
    m_shots.clear();
}

void AudioVoice::Pause() {
    Lock lock(m_mutex);
    if (m_playing || !m_shots.empty()) m_paused = true;
}

void AudioVoice::UnPause() {
    Lock lock(m_mutex);
    m_paused = false;
}

void AudioVoice::PlayOneShot(std::shared_ptr<const AudioClip> c, float volumeScale) {
    if (!c) return;
    const float pitch = params().pitch;
    const double start = startPosition(*c, pitch);
    Source src = open(c, start, pitch, false);
    if (!src) return;
    Lock lock(m_mutex);
    if (!m_playing && m_shots.empty()) m_lastGain = -1;
    if (m_shots.size() >= kMaxOneShots) m_shots.erase(m_shots.begin()); // the oldest gives way
    m_shots.push_back(Track{c, std::move(src.pcm), std::move(src.stream), start, std::max(0.f, volumeScale)});
    m_paused = false;
}

bool AudioVoice::isPlaying() const {
    Lock lock(m_mutex);
    return (m_playing || !m_shots.empty()) && !m_paused;
}

bool AudioVoice::isPaused() const {
    Lock lock(m_mutex);
    return m_paused;
}

float AudioVoice::time() const {
    Lock lock(m_mutex);
    if (!m_main.clip) return 0.f;
    return static_cast<float>(m_main.pos / m_main.clip->frequency());
}

void AudioVoice::time(float seconds) {
    if (!std::isfinite(seconds)) return;
    seek([&](const AudioClip& c) {
        return std::clamp(double(seconds) * c.frequency(), 0.0, std::nextafter(double(c.samples()), 0.0));
    });
}

template <class F> void AudioVoice::seek(F&& where) {
    std::shared_ptr<AudioStream> stream;
    double pos = 0;
    AudioVoiceParams p;
    {
        Lock lock(m_mutex);
        if (!m_main.clip) return;
        m_main.pos = pos = where(*m_main.clip);
        m_seeked = true;
        if (m_playing) stream = m_main.stream;
        p = m_params;
    }
    // A stream that plays decodes the frames at the new place now.
    if (stream) stream->Prime(pos, p.pitch >= 0, p.loop);
}

int AudioVoice::timeSamples() const {
    Lock lock(m_mutex);
    return static_cast<int>(m_main.pos);
}

void AudioVoice::timeSamples(int samples) {
    seek([&](const AudioClip& c) { return double(std::clamp(samples, 0, c.samples() - 1)); });
}

AudioVoiceParams AudioVoiceParams::Sanitized(const AudioVoiceParams& previous) const {
    AudioVoiceParams p = *this;
    p.volume = std::isfinite(volume) ? clamp01(volume) : previous.volume;
    p.pitch = std::isfinite(pitch) ? std::clamp(pitch, -3.f, 3.f) : previous.pitch;
    return p;
}

AudioVoiceParams AudioVoice::params() const {
    Lock lock(m_mutex);
    return m_params;
}

void AudioVoice::params(const AudioVoiceParams& p) {
    Lock lock(m_mutex);
    m_params = p.Sanitized(m_params);
}

void AudioVoice::Advance(double seconds, bool listenerPaused) {
    Lock lock(m_mutex);
    if (seconds <= 0 || holds(listenerPaused)) return;
    if (m_playing && m_main.clip) {
        m_main.pos += seconds * m_params.pitch * m_main.clip->frequency();
        if (!normalize(m_main.pos, m_main.clip->samples(), m_params.loop, m_params.pitch >= 0)) {
            m_playing = false;
            m_main.pos = 0;
            m_main.pcm.reset();
            m_main.stream.reset();
        }
    }
    std::erase_if(m_shots, [&](Track& t) {
        t.pos += seconds * m_params.pitch * t.clip->frequency();
        return !normalize(t.pos, t.clip->samples(), false, m_params.pitch >= 0);
    });
}

void AudioVoice::MixInto(float* out, int frames, int channels, int rate, bool listenerPaused,
                         float listenerVolume) {
    Lock lock(m_mutex);
    if (frames <= 0 || rate <= 0 || holds(listenerPaused) || (!m_playing && m_shots.empty())) return;
    float target =
        m_params.mute ? 0.f : m_params.volume * (m_params.ignoreListenerVolume ? 1.f : listenerVolume);
    if (m_params.group) target *= m_params.group->gain();
    const float start = m_lastGain < 0 ? target : m_lastGain;
    const float dg = (target - start) / static_cast<float>(frames);
    m_lastGain = target;
    if (m_playing && m_main.clip) {
        const double step = double(m_params.pitch) * m_main.clip->frequency() / rate;
        if (!mix(m_main, step, m_params.loop, out, frames, channels, start, dg)) {
            m_playing = false;
            m_main.pos = 0;
        }
    }
    std::erase_if(m_shots, [&](Track& t) {
        const double step = double(m_params.pitch) * t.clip->frequency() / rate;
        return !mix(t, step, false, out, frames, channels, start * t.scale, dg * t.scale);
    });
}

} // namespace engine
