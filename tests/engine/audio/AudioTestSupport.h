#pragma once
// Small helpers of the audio tests: clips made in memory, WAV files written to a temporary folder, log
// capture.
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace audiotest {

inline constexpr double kFrame = 1.0 / 64.0;

/// 0.5 s of stereo at 22050 Hz: 440 Hz left and 660 Hz right, amplitude 0.5.
inline const std::filesystem::path kTone =
    std::filesystem::path(GORVA_SOURCE_DIR) / "tests/engine/audio/data/tone.ogg";
/// A music loop of the game: 16 s of mono at 22050 Hz (long to decode, streamed when played).
inline const std::filesystem::path kSong =
    std::filesystem::path(GORVA_SOURCE_DIR) / "assets/Resources/Sounds/NonLanguage/Loop 1 song.ogg";

/// A mono clip of `seconds` holding the constant `value` (easy to check after gains).
inline std::shared_ptr<engine::AudioClip> ConstantClip(double seconds, float value = 0.5f, int rate = 44100,
                                                       const std::string& name = "constant") {
    auto n = static_cast<std::size_t>(std::llround(seconds * rate));
    return engine::AudioClip::FromPcm(name, std::vector<float>(n, value), 1, rate);
}

/// A sine of `hz` at amplitude 0.5, `channels` interleaved copies.
inline std::vector<float> Sine(double seconds, double hz, int rate, int channels = 1) {
    auto n = static_cast<std::size_t>(std::llround(seconds * rate));
    std::vector<float> pcm(n * std::size_t(channels));
    for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c)
            pcm[i * std::size_t(channels) + std::size_t(c)] =
                0.5f * static_cast<float>(std::sin(2 * M_PI * hz * double(i) / rate));
    return pcm;
}

/// WAV bytes of 16-bit (or 8-bit) PCM from float samples.
inline std::vector<std::uint8_t> WavBytes(const std::vector<float>& pcm, int channels, int rate,
                                          int bits = 16) {
    std::vector<std::uint8_t> out;
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size()) * std::uint32_t(bits / 8);
    tag("RIFF");
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(std::uint32_t(channels), 2);
    put(std::uint32_t(rate), 4);
    put(std::uint32_t(rate * channels * bits / 8), 4);
    put(std::uint32_t(channels * bits / 8), 2);
    put(std::uint32_t(bits), 2);
    tag("data");
    put(dataBytes, 4);
    for (float s : pcm) {
        if (bits == 16)
            put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767))), 2);
        else
            put(static_cast<std::uint8_t>(std::lround(s * 127) + 128), 1);
    }
    return out;
}

inline void WriteFile(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

/// A fresh folder under the system temporary folder, removed at the end of its scope.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        m_path = std::filesystem::temp_directory_path() /
                 ("gorva-audio-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// Collects log lines at warning level and above while alive.
class LogCapture {
public:
    LogCapture() {
        m_id = engine::Log::AddSink([this](const engine::LogEntry& e) {
            if (e.level >= engine::LogLevel::Warning) lines.push_back(e.text);
        });
    }
    ~LogCapture() { engine::Log::RemoveSink(m_id); }
    int CountContaining(const std::string& s) const {
        int n = 0;
        for (auto& l : lines)
            n += l.find(s) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;

private:
    int m_id = 0;
};

} // namespace audiotest
