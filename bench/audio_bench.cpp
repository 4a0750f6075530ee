// The mixer's cost: 32 looping sources at varied pitch rendered into 10 s of 48 kHz stereo, in device-sized
// blocks. "pct_realtime" is the time spent per 10 s of audio as a percentage of those 10 s; the silent-mix
// and single-source runs are the baselines of the same run.
//
// sceneStart: a level's sounds made ready as its load does (on the worker threads) and started, then the
// first second mixed: the level's song and rain loop, and `lines` voice lines. The long loops stream; the
// baseline, in turns in the same run, decodes them whole. `start_ms` is the time from opening the files to
// every voice playing, `peak_KiB` the most heap the sounds held at once (glibc's count of bytes in use, over
// what was in use before).
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioStream.h"
#include "engine/backend/sdl_base/AudioDecoder.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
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

std::size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

struct StartFigures {
    double ms = 0;
    double peakKiB = 0;
};

StartFigures startScene(const std::vector<std::filesystem::path>& files, bool stream) {
    AudioClip::SetStreamThreshold(stream ? 8.0 : -1.0);
    const std::size_t before = heapInUse();
    std::size_t peak = 0;
    auto note = [&] { peak = std::max(peak, heapInUse() - std::min(before, heapInUse())); };
    StartFigures f;
    {
        AudioMixer mixer;
        std::vector<std::shared_ptr<AudioClip>> clips;
        std::vector<std::shared_ptr<AudioVoice>> voices;
        const auto t0 = std::chrono::steady_clock::now();
        for (auto& file : files)
            clips.push_back(AudioDecoder::OpenFile(file, file.stem().string()));
        for (auto& c : clips)
            c->PreloadInBackground();
        AudioClip::WaitForBackgroundLoads();
        note();
        for (auto& c : clips) {
            voices.push_back(mixer.CreateVoice());
            voices.back()->clip(c);
            voices.back()->Edit([](AudioVoiceParams& p) { p.loop = true; });
            voices.back()->Play();
        }
        f.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        note();
        std::vector<float> out(std::size_t(kBlock) * 2);
        for (int done = 0; done < kRate; done += kBlock) {
            AudioStream::FillAll(); // the feeder's work, done here
            mixer.Mix(out.data(), kBlock, 2, kRate);
            benchmark::DoNotOptimize(out.data());
            note();
        }
    }
    f.peakKiB = double(peak) / 1024.0;
    return f;
}

void sceneStart(benchmark::State& state) {
    RegisterAudioLoaders();
    const auto sounds = std::filesystem::path(GORVA_SOURCE_DIR) / "assets/Resources/Sounds";
    std::vector<std::filesystem::path> files = {sounds / "NonLanguage/Loop 1 song.ogg",
                                                sounds / "NonLanguage/wt_rain_loop.ogg"};
    std::vector<std::filesystem::path> lines;
    for (auto& e : std::filesystem::directory_iterator(sounds / "MultiLanguage/English"))
        if (e.path().extension() == ".ogg") lines.push_back(e.path());
    std::sort(lines.begin(), lines.end());
    lines.resize(std::min<std::size_t>(lines.size(), std::size_t(state.range(0))));
    files.insert(files.end(), lines.begin(), lines.end());

    const double threshold = AudioClip::streamThreshold();
    StartFigures streamed, whole;
    for (auto _ : state) {
        const auto a = startScene(files, true);
        const auto b = startScene(files, false);
        streamed.ms += a.ms;
        whole.ms += b.ms;
        streamed.peakKiB = std::max(streamed.peakKiB, a.peakKiB);
        whole.peakKiB = std::max(whole.peakKiB, b.peakKiB);
    }
    AudioClip::SetStreamThreshold(threshold);
    const double n = double(state.iterations());
    state.counters["start_ms"] = streamed.ms / n;
    state.counters["whole_start_ms"] = whole.ms / n;
    state.counters["start_ratio"] = streamed.ms / whole.ms;
    state.counters["peak_KiB"] = streamed.peakKiB;
    state.counters["whole_peak_KiB"] = whole.peakKiB;
    state.counters["peak_ratio"] = streamed.peakKiB / whole.peakKiB;
}

} // namespace

BENCHMARK(sceneStart)->ArgNames({"lines"})->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

BENCHMARK(mixSources)
    ->ArgNames({"sources", "varied_pitch"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({32, 0})
    ->Args({32, 1})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
