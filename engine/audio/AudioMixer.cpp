/*
 * Sums the voices into a device's buffer, or moves them on without sound. New voices wait in
 * m_added until the next Mix, Advance or Frame takes them over in prune, which also drops released
 * ones. Code that needs both voice locks takes m_mutex first or both together; the device has a
 * lock of its own.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/StaticReset.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

AudioMixer::AudioMixer() : m_device(std::make_shared<SilentAudioDevice>()) {}

AudioMixer::~AudioMixer() {
    // A device thread may still pull the mix: stop it before the voices go.
    SetDevice(nullptr);
}

AudioMixer& AudioMixer::Instance() {
    static AudioMixer mixer;
    static const bool registered = StaticReset::Register([] { mixer.Reset(); });
    (void)registered;
    return mixer;
}

std::shared_ptr<AudioVoice> AudioMixer::CreateVoice() {
    auto voice = std::make_shared<AudioVoice>();
    std::lock_guard lock(m_addMutex);
    m_added.push_back(voice);
    return voice;
}

int AudioMixer::voiceCount() const {
    std::scoped_lock lock(m_mutex, m_addMutex);
    return static_cast<int>(m_voices.size() + m_added.size());
}

// The caller holds m_mutex. Additions are taken over before the erase, so a voice released before
// its first mix goes too.
void AudioMixer::prune() {
    {
        std::lock_guard lock(m_addMutex);
        for (auto& v : m_added)
            m_voices.push_back(std::move(v));
        m_added.clear();
    }
    std::erase_if(m_voices, [](const std::shared_ptr<AudioVoice>& v) { return v->released(); });
}

void AudioMixer::Mix(float* out, int frames, int channels, int rate) {
    if (!out || frames <= 0 || channels <= 0) return;
    std::memset(out, 0, sizeof(float) * std::size_t(frames) * std::size_t(channels));
    const bool paused = listenerPause();
    const float volume = listenerVolume();
    std::lock_guard lock(m_mutex);
    prune();
    if (channels <= 2) {
        for (auto& v : m_voices)
            v->MixInto(out, frames, channels, rate, paused, volume);
        return;
    }
    // Voices mix to at most two channels here. With 6 output channels, frame f fills f * 6 and f *
    // 6 + 1, and the other four keep the zeros from the memset.
    m_scratch.assign(std::size_t(frames) * 2, 0.f);
    for (auto& v : m_voices)
        v->MixInto(m_scratch.data(), frames, 2, rate, paused, volume);
    for (int f = 0; f < frames; ++f) {
        out[std::size_t(f) * channels] = m_scratch[std::size_t(f) * 2];
        out[std::size_t(f) * channels + 1] = m_scratch[std::size_t(f) * 2 + 1];
    }
}

void AudioMixer::Advance(double seconds) {
    // Negated so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return;
    const bool paused = listenerPause();
    std::lock_guard lock(m_mutex);
    prune();
    for (auto& v : m_voices)
        v->Advance(seconds, paused);
}

void AudioMixer::Frame(double unscaledDelta) {
    // Runs before m_mutex is taken, because the device may call Advance, which locks it, and the
    // mutex is not recursive.
    device()->Frame(*this, unscaledDelta);
    std::lock_guard lock(m_mutex);
    prune();
}

void AudioMixer::SetDevice(std::shared_ptr<AudioDevice> device) {
    if (!device) device = std::make_shared<SilentAudioDevice>();
    std::shared_ptr<AudioDevice> old;
    {
        std::lock_guard lock(m_deviceMutex);
        old = std::move(m_device);
        m_device = std::move(device);
    }
    old.reset(); // closing a sound card waits for its callback, which takes m_mutex: no lock held here
}

std::shared_ptr<AudioDevice> AudioMixer::device() const {
    std::lock_guard lock(m_deviceMutex);
    return m_device;
}

void AudioMixer::listenerVolume(float v) {
    // std::clamp would let NaN through; infinities are ignored too, leaving the old volume.
    if (!std::isfinite(v)) return;
    m_listenerVolume.store(std::clamp(v, 0.f, 1.f), std::memory_order_relaxed);
}

void AudioMixer::Reset() {
    SetDevice(nullptr);
    std::vector<std::shared_ptr<AudioVoice>> old;
    {
        std::scoped_lock lock(m_mutex, m_addMutex);
        old.swap(m_voices);
        old.insert(old.end(), m_added.begin(), m_added.end());
        m_added.clear();
    }
    // Sources may still hold these voices, so they are stopped, with both locks already released.
    for (auto& v : old)
        v->Stop();
    m_listenerVolume.store(1.f);
    m_listenerPause.store(false);
}

} // namespace engine
