// The SDL device on SDL's "disk" driver: the card's output lands in a file we can read back.
#include "tests/engine/audio/AudioTestSupport.h"

#include "engine/audio/AudioMixer.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl_base/AudioDecoder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

using namespace engine;
using namespace audiotest;

namespace {

/// What the card wrote, in its rate and channel count.
struct DiskOutput {
    std::vector<float> samples;
    int rate = 0;
    int channels = 0;
    /// The first frame with sound: the card may write silent buffers before the mixer joins it (a loaded
    /// machine).
    std::size_t firstSound() const {
        std::size_t f = 0;
        while (f * std::size_t(channels) < samples.size() && samples[f * std::size_t(channels)] == 0.f)
            ++f;
        return f;
    }
};

/// Plays `mixer` on the disk driver (`delayMs` between buffers) until `done(bytes written, rate, channels)`
/// says so, 10 s at most.
DiskOutput RunOnDisk(AudioMixer& mixer, int delayMs,
                     const std::function<bool(std::uintmax_t bytes, int rate, int channels)>& done) {
    TempDir dir;
    const auto file = dir.path() / "out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", std::to_string(delayMs).c_str(), 1); // faster than real time
    DiskOutput out;
    {
        auto dev = SdlAudioDevice::Open(mixer, 48000, 512);
        EXPECT_TRUE(dev);
        if (!dev) return out;
        EXPECT_STREQ(dev->name(), "sdl:disk");
        out.rate = dev->sampleRate();
        out.channels = dev->channels();
        mixer.SetDevice(dev);
        dev->Frame(mixer, 1.0); // the card moves the sources, not the frame
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            std::error_code ec;
            const auto bytes = std::filesystem::file_size(file, ec);
            if (!ec && done(bytes, out.rate, out.channels)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        mixer.SetDevice(nullptr); // closes the card
    }
    unsetenv("SDL_AUDIODRIVER");
    std::ifstream in(file, std::ios::binary);
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    out.samples.resize(raw.size() / sizeof(float));
    std::memcpy(out.samples.data(), raw.data(), out.samples.size() * sizeof(float));
    return out;
}

TEST(SdlAudioDeviceTest, DiskDriverFileHoldsTheClipThenSilence) {
    if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "audio already started with another driver";
    AudioMixer mixer;
    auto voice = mixer.CreateVoice();
    voice->clip(AudioClip::FromPcm("sine", Sine(0.2, 440, 48000), 1, 48000));
    voice->Play();
    // A few silent buffers after the end (waiting on the file, not the clock, for loaded machines).
    auto out = RunOnDisk(mixer, 1, [&](std::uintmax_t bytes, int rate, int channels) {
        return !voice->isPlaying() &&
               bytes > (std::size_t(0.2 * rate) + 4096) * sizeof(float) * std::size_t(channels);
    });
    EXPECT_FALSE(voice->isPlaying());
    ASSERT_GT(out.channels, 0);
    const std::size_t channels = std::size_t(out.channels);
    const std::size_t frames = out.samples.size() / channels;
    const std::size_t clipFrames = std::size_t(0.2 * out.rate);
    const std::size_t start = out.firstSound();
    ASSERT_GT(frames, start + clipFrames + 1000);
    float peak = 0;
    for (std::size_t f = start; f < start + clipFrames; ++f)
        peak = std::max(peak, std::abs(out.samples[f * channels]));
    EXPECT_NEAR(peak, 0.5f, 0.02f);
    float tail = 0;
    for (std::size_t f = start + clipFrames + 2; f < frames; ++f)
        tail = std::max(tail, std::abs(out.samples[f * channels]));
    EXPECT_EQ(tail, 0.f);
}

TEST(SdlAudioDeviceTest, StreamedSongReachesTheCardAsTheWholeClipWould) {
    if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "audio already started with another driver";
    auto streamed = AudioDecoder::OpenFile(kSong, "song");
    auto whole = AudioDecoder::DecodeFile(kSong, "song");
    ASSERT_TRUE(streamed && whole && streamed->streamed());
    // From 1.5 s before its end, looping: the feeder thread decodes ahead of the card and across the loop.
    const int from = whole->samples() - whole->frequency() * 3 / 2;
    auto play = [&](AudioMixer& mixer, const std::shared_ptr<AudioClip>& clip) {
        auto voice = mixer.CreateVoice();
        voice->clip(clip);
        voice->Edit([](AudioVoiceParams& p) { p.loop = true; });
        voice->timeSamples(from);
        voice->Play();
        return voice;
    };
    AudioMixer card;
    auto voice = play(card, streamed);
    auto out = RunOnDisk(card, 4, [](std::uintmax_t bytes, int rate, int channels) {
        return bytes > std::uintmax_t(3 * rate) * sizeof(float) * std::uintmax_t(channels);
    });
    ASSERT_GT(out.channels, 0);
    // The same played from the whole clip, in the card's shape.
    AudioMixer reference;
    auto refVoice = play(reference, whole);
    DiskOutput expected{std::vector<float>(std::size_t(3 * out.rate) * std::size_t(out.channels)), out.rate,
                        out.channels};
    reference.Mix(expected.samples.data(), 3 * out.rate, out.channels, out.rate);

    const std::size_t start = out.firstSound() * std::size_t(out.channels);
    const std::size_t from0 = expected.firstSound() * std::size_t(out.channels);
    const std::size_t count =
        expected.samples.size() - from0 - std::size_t(out.rate / 10); // the card's start
    ASSERT_GE(out.samples.size(), start + count);
    std::size_t differ = 0;
    for (std::size_t i = 0; i < count; ++i)
        differ += out.samples[start + i] != expected.samples[from0 + i];
    EXPECT_EQ(differ, 0u);
    EXPECT_TRUE(voice->isPlaying());
}

} // namespace
