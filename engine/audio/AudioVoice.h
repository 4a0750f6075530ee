#pragma once
// One playing source inside the mixer: a clip with its play position, plus one-shot sounds layered over it.
// A track plays a clip's decoded samples, or a stream of them for a long clip (see AudioStream).
// The main thread sets parameters and reads the position; the audio thread (or the silent device) advances
// and mixes. Every access takes the voice's own lock, held by the audio thread only while it mixes this
// voice.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioStream.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

/// How a voice sounds: set by the main thread as one record, read by the mixer as one record.
struct AudioVoiceParams {
    /// Starts the clip over at its end (one-shots never loop).
    bool loop = false;
    /// Linear volume 0..1.
    float volume = 1;
    /// Playback speed: 1 normal, 2 twice as fast and an octave up, negative backwards (-3..3).
    float pitch = 1;
    /// Silences the voice; it still moves on.
    bool mute = false;
    /// Keeps moving through the listener pause.
    bool ignoreListenerPause = false;
    /// Ignores the listener volume.
    bool ignoreListenerVolume = false;
    /// The group whose gain applies (null: none).
    std::shared_ptr<AudioMixerGroup> group;

    /// This record with volume clamped to 0..1 and pitch to -3..3; a value that is not finite keeps
    /// `previous`'s.
    AudioVoiceParams Sanitized(const AudioVoiceParams& previous) const;
};

class AudioVoice {
public:
    /// The clip of the voice; setting one stops what plays (one-shots go on).
    std::shared_ptr<const AudioClip> clip() const;
    void clip(std::shared_ptr<const AudioClip> c);

    /// Starts the clip from the beginning (from the end at negative pitch), or from a position set while it
    /// was stopped; nothing without a clip.
    void Play();
    /// Stops the clip and every one-shot; the position goes back to 0.
    void Stop();
    /// Holds the clip and the one-shots where they are.
    void Pause();
    /// Goes on from where Pause held the tracks.
    void UnPause();
    /// Plays `c` once over whatever plays, at `volumeScale` of the voice's volume, with its pitch and group
    /// (a paused voice resumes). The oldest one-shot gives way past 32 at once.
    void PlayOneShot(std::shared_ptr<const AudioClip> c, float volumeScale = 1.f);

    /// Whether the clip or a one-shot sounds (a paused voice does not; a voice held by the listener pause
    /// does).
    bool isPlaying() const;
    /// Held by Pause (not by the listener pause).
    bool isPaused() const;
    /// Play position of the clip in seconds and in sample frames; setting them seeks (clamped to the clip).
    float time() const;
    void time(float seconds);
    /// Play position in sample frames; setting seeks (clamped to the clip).
    int timeSamples() const;
    void timeSamples(int samples);

    /// Loop, volume, pitch, mute, listener flags and group, read together.
    AudioVoiceParams params() const;
    /// Replaces the record at once (sanitized, see AudioVoiceParams::Sanitized).
    void params(const AudioVoiceParams& p);
    /// Changes the record through `change` under the voice's lock, then sanitizes it.
    /// @warning `change` must not call back into this voice.
    template <class F> void Edit(F&& change) {
        std::lock_guard<std::mutex> lock(m_mutex);
        AudioVoiceParams next = m_params;
        change(next);
        m_params = next.Sanitized(m_params);
    }

    /// Marks the voice as no longer owned: the mixer drops it at its next pass.
    void Release() { m_released.store(true, std::memory_order_release); }
    /// Whether Release was called.
    bool released() const { return m_released.load(std::memory_order_acquire); }

    /// Moves every sounding track on by `seconds` of output without producing sound (the silent device).
    void Advance(double seconds, bool listenerPaused);
    /// Adds `frames` frames at `rate` Hz into `out` (interleaved, `channels` 1 or 2) and moves the tracks on.
    /// @warning For the mixer only: it holds the voice's lock for the whole block.
    void MixInto(float* out, int frames, int channels, int rate, bool listenerPaused, float listenerVolume);

private:
    struct Track {
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<const AudioClip::Samples> pcm; ///< held while it plays (the clip's cache may drop it)
        std::shared_ptr<AudioStream> stream;           ///< what a streamed clip plays from, instead
        double pos = 0;
        float scale = 1;
    };
    static constexpr std::size_t kMaxOneShots = 32;

    bool holds(bool listenerPaused) const {
        return m_paused || (listenerPaused && !m_params.ignoreListenerPause);
    }
    static double startPosition(const AudioClip& c, float pitch);
    /// What a track of `c` plays from: its samples, or a stream from `pos`; empty when it cannot be read.
    struct Source {
        std::shared_ptr<const AudioClip::Samples> pcm;
        std::shared_ptr<AudioStream> stream;
        explicit operator bool() const { return pcm || stream; }
    };
    static Source open(const std::shared_ptr<const AudioClip>& c, double pos, float pitch, bool loop);
    /// Adds a track into `out`; false when it reached its end.
    static bool mix(Track& t, double step, bool loop, float* out, int frames, int outCh, float g, float dg);
    /// Moves the clip to `where(clip)` frames (a stream that plays decodes there at once).
    template <class F> void seek(F&& where);

    mutable std::mutex m_mutex;
    Track m_main;
    bool m_playing = false;
    bool m_paused = false;
    bool m_seeked = false; ///< the position was set while stopped: Play starts there
    std::vector<Track> m_shots;
    AudioVoiceParams m_params;
    float m_lastGain = -1; ///< gain at the end of the last mixed block; negative: start without a ramp
    std::atomic<bool> m_released{false};
};

} // namespace engine
