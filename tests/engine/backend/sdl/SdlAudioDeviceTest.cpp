// The SDL device on SDL's "disk" driver: the card's output lands in a file we can read back.
#include "tests/engine/audio/AudioTestSupport.h"

#include "engine/audio/AudioMixer.h"
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

using namespace engine;
using namespace audiotest;

namespace {

TEST(SdlAudioDeviceTest, DiskDriverFileHoldsTheClipThenSilence) {
    if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "audio already started with another driver";
    TempDir dir;
    const auto file = dir.path() / "out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1); // ms between buffers: run faster than real time

    AudioMixer mixer;
    auto voice = mixer.CreateVoice();
    voice->clip(AudioClip::FromPcm("sine", Sine(0.2, 440, 48000), 1, 48000));
    voice->Play();

    int rate = 0, channels = 0;
    {
        auto dev = SdlAudioDevice::Open(mixer, 48000, 512);
        ASSERT_TRUE(dev);
        EXPECT_STREQ(dev->name(), "sdl:disk");
        rate = dev->sampleRate();
        channels = dev->channels();
        mixer.SetDevice(dev);
        dev->Frame(mixer, 1.0); // the card moves the sources, not the frame
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (voice->isPlaying() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_FALSE(voice->isPlaying());
        // A few silent buffers after the end (waiting on the file, not the clock, for loaded machines).
        const auto want = (std::size_t(0.2 * rate) + 4096) * sizeof(float) * std::size_t(channels);
        while (std::chrono::steady_clock::now() < until) {
            std::error_code ec;
            if (std::filesystem::file_size(file, ec) > want && !ec) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        mixer.SetDevice(nullptr); // closes the card
    }
    unsetenv("SDL_AUDIODRIVER");

    std::ifstream in(file, std::ios::binary);
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(channels, 0);
    const std::size_t frames = raw.size() / sizeof(float) / std::size_t(channels);
    const std::size_t clipFrames = std::size_t(0.2 * rate);
    const float* s = reinterpret_cast<const float*>(raw.data());
    // The card may write silent buffers before the mixer joins it (a loaded machine): the clip starts at its
    // first sound.
    std::size_t start = 0;
    while (start < frames && s[start * std::size_t(channels)] == 0.f)
        ++start;
    ASSERT_GT(frames, start + clipFrames + 1000);
    float peak = 0;
    for (std::size_t f = start; f < start + clipFrames; ++f)
        peak = std::max(peak, std::abs(s[f * std::size_t(channels)]));
    EXPECT_NEAR(peak, 0.5f, 0.02f);
    float tail = 0;
    for (std::size_t f = start + clipFrames + 2; f < frames; ++f)
        tail = std::max(tail, std::abs(s[f * std::size_t(channels)]));
    EXPECT_EQ(tail, 0.f);
}

} // namespace
