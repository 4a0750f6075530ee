#pragma once
// Our mixer: owns the voices of all sources, the listener's volume and pause, and the output device.
// The device pulls Mix() on its thread (or the silent device calls Advance() on the main thread each frame);
// the voice list has its own lock, each voice another, so the main thread never waits for a whole mix.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioVoice.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class AudioMixer {
public:
    /// A mixer on the silent device, listener volume 1, no pause.
    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// The engine's mixer (reset with the engine's statics: voices dropped, listener defaults, silent
    /// device).
    static AudioMixer& Instance();

    /// A new voice, mixed until it is released.
    std::shared_ptr<AudioVoice> CreateVoice();
    /// Voices in the mix (released ones count until the next pass).
    int voiceCount() const;

    /// Writes `frames` frames of the mix at `rate` Hz, interleaved over `channels` channels (any count:
    /// mono gets the mono mix, the first two channels the stereo mix, further channels silence).
    void Mix(float* out, int frames, int channels, int rate);
    /// Moves every sounding voice on by `seconds` without output.
    void Advance(double seconds);
    /// The per-frame step: hands the unscaled frame time to the device.
    void Frame(double unscaledDelta);

    /// Installs the output device (null: the silent one). The old device is dropped outside any mixer lock.
    void SetDevice(std::shared_ptr<AudioDevice> device);
    /// The device in use (never null).
    std::shared_ptr<AudioDevice> device() const;

    /// The listener's global volume (0..1) and pause.
    float listenerVolume() const { return m_listenerVolume.load(std::memory_order_relaxed); }
    void listenerVolume(float v);
    /// Whether the listener pause holds the voices that do not ignore it.
    bool listenerPause() const { return m_listenerPause.load(std::memory_order_relaxed); }
    void listenerPause(bool p) { m_listenerPause.store(p, std::memory_order_relaxed); }

    /// Drops every voice, restores the listener defaults and the silent device.
    void Reset();

private:
    void prune();

    mutable std::mutex m_mutex; ///< guards m_voices and m_scratch (held through a whole mix)
    std::vector<std::shared_ptr<AudioVoice>> m_voices;
    mutable std::mutex
        m_addMutex; ///< guards m_added: new voices wait here so creating one never waits for a mix
    std::vector<std::shared_ptr<AudioVoice>> m_added;
    std::vector<float> m_scratch;
    std::atomic<float> m_listenerVolume{1.f};
    std::atomic<bool> m_listenerPause{false};
    mutable std::mutex m_deviceMutex;
    std::shared_ptr<AudioDevice> m_device;
};

} // namespace engine
