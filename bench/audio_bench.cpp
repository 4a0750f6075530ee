// The mixer's cost: 32 looping sources at varied pitch rendered into 10 s of 48 kHz stereo, in device-sized
// blocks. "pct_realtime" is the time spent per 10 s of audio as a percentage of those 10 s; the silent-mix
// and single-source runs are the baselines of the same run.
#include "engine/audio/AudioMixer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

using namespace engine;

namespace {

constexpr int kRate = 48000;
constexpr int kSeconds = 10;
constexpr int kBlock = 1024;

std::shared_ptr<AudioClip> makeClip(int index) {
    const int channels = index % 2 == 0 ? 1 : 2;
    const int rate = index % 3 == 0 ? 44100 : (index % 3 == 1 ? 22050 : 48000);
    const int frames = rate * (1 + index % 3);
    std::vector<float> pcm(std::size_t(frames) * std::size_t(channels));
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            pcm[std::size_t(i) * std::size_t(channels) + std::size_t(c)] =
                0.3f * static_cast<float>(std::sin(0.01 * (index + 1) * i + c));
    return AudioClip::FromPcm("clip" + std::to_string(index), std::move(pcm), channels, rate);
}

void mixSources(benchmark::State& state) {
    const int sources = static_cast<int>(state.range(0));
    const bool varied = state.range(1) != 0;
    AudioMixer mixer;
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (int i = 0; i < 8; ++i)
        clips.push_back(makeClip(i));
    std::vector<std::shared_ptr<AudioVoice>> voices;
    for (int i = 0; i < sources; ++i) {
        auto v = mixer.CreateVoice();
        v->clip(clips[std::size_t(i) % clips.size()]);
        AudioVoiceParams p;
        p.loop = true;
        p.volume = 0.2f + 0.025f * float(i % 32);
        p.pitch = varied ? 0.5f + 1.5f * float(i) / 31.f : 1.f; // 0.5 .. 2.0
        v->params(p);
        v->Play();
        voices.push_back(v);
    }
    std::vector<float> out(std::size_t(kBlock) * 2);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int done = 0; done < kRate * kSeconds; done += kBlock) {
            const int n = std::min(kBlock, kRate * kSeconds - done);
            mixer.Mix(out.data(), n, 2, kRate);
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["pct_realtime"] = 100.0 * spent.count() / (double(state.iterations()) * kSeconds);
}

} // namespace

BENCHMARK(mixSources)
    ->ArgNames({"sources", "varied_pitch"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({32, 0})
    ->Args({32, 1})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
