#pragma once
// A sound held in memory: interleaved float PCM (-1..1), its channel count and sample rate.
// Files are turned into clips by a decoder function that a back end installs (see SetDecoder).
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    using Decoder =
        std::function<std::shared_ptr<AudioClip>(const std::filesystem::path& file, const std::string& name)>;

    /// A silent clip of `lengthSamples` frames; null (and one log line) for non-positive sizes or rates.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);
    /// A clip over ready PCM (interleaved, `pcm.size()` a multiple of `channels`); null when the shape is
    /// wrong.
    static std::shared_ptr<AudioClip> FromPcm(std::string name, std::vector<float> pcm, int channels,
                                              int frequency);

    /// Copies `count` interleaved floats into the clip from frame `offsetSamples`; false when they do not
    /// fit.
    /// @warning Do not change the data of a clip that is playing: the audio thread reads it without a lock.
    bool SetData(const float* data, std::size_t count, int offsetSamples);

    /// Name of the clip (the file name without extension, UTF-8).
    const std::string& name() const { return m_name; }
    void name(std::string n) { m_name = std::move(n); }
    /// Length in seconds.
    float length() const {
        return m_frequency > 0 ? static_cast<float>(double(m_samples) / m_frequency) : 0.f;
    }
    /// Length in sample frames (one frame holds a value per channel).
    int samples() const { return m_samples; }
    /// Channel count (1 mono, 2 stereo) and sample rate in Hz.
    int channels() const { return m_channels; }
    /// Sample frames per second.
    int frequency() const { return m_frequency; }
    /// The interleaved PCM (samples() * channels() values).
    const std::vector<float>& data() const { return m_pcm; }

    /// Installs the function that reads sound files (the back end's; none by default).
    static void SetDecoder(Decoder decoder);
    /// Reads a file through the installed decoder; null (and one log line per file) when it cannot.
    static std::shared_ptr<AudioClip> Decode(const std::filesystem::path& file, const std::string& name);

private:
    AudioClip() = default;

    std::string m_name;
    std::vector<float> m_pcm;
    int m_samples = 0;
    int m_channels = 0;
    int m_frequency = 0;
};

} // namespace engine
