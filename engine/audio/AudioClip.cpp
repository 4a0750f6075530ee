#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {
struct DecoderSlot {
    std::mutex mutex;
    AudioClip::Decoder decoder;
};
DecoderSlot& slot() {
    static DecoderSlot s;
    return s;
}
bool validShape(int channels, int frequency) {
    return channels >= 1 && channels <= 8 && frequency > 0;
}
} // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    if (lengthSamples <= 0 || !validShape(channels, frequency)) {
        Log::Error("AudioClip.Create: invalid clip \"" + name + "\" (" + std::to_string(lengthSamples) +
                   " samples, " + std::to_string(channels) + " channels, " + std::to_string(frequency) +
                   " Hz)");
        return nullptr;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->m_name = std::move(name);
    clip->m_samples = lengthSamples;
    clip->m_channels = channels;
    clip->m_frequency = frequency;
    clip->m_pcm.assign(std::size_t(lengthSamples) * std::size_t(channels), 0.f);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, std::vector<float> pcm, int channels,
                                              int frequency) {
    if (!validShape(channels, frequency) || pcm.empty() || pcm.size() % std::size_t(channels) != 0) {
        Log::Error("AudioClip.FromPcm: invalid PCM for clip \"" + name + "\"");
        return nullptr;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->m_name = std::move(name);
    clip->m_channels = channels;
    clip->m_frequency = frequency;
    clip->m_samples = static_cast<int>(pcm.size() / std::size_t(channels));
    clip->m_pcm = std::move(pcm);
    return clip;
}

bool AudioClip::SetData(const float* data, std::size_t count, int offsetSamples) {
    if (!data || offsetSamples < 0) return false;
    std::size_t start = std::size_t(offsetSamples) * std::size_t(m_channels);
    if (start > m_pcm.size() || count > m_pcm.size() - start) return false;
    std::copy(data, data + count, m_pcm.begin() + std::ptrdiff_t(start));
    return true;
}

void AudioClip::SetDecoder(Decoder decoder) {
    std::lock_guard lock(slot().mutex);
    slot().decoder = std::move(decoder);
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::filesystem::path& file, const std::string& name) {
    Decoder decoder;
    {
        std::lock_guard lock(slot().mutex);
        decoder = slot().decoder;
    }
    if (!decoder) {
        Log::WarningOnce("audio-decode:" + file.string(),
                         "No sound decoder installed; cannot read " + file.string());
        return nullptr;
    }
    return decoder(file, name);
}

} // namespace engine
