// The next-frame queue: 100,000 posts from 1, 4 and 8 threads while frames run, against the same posts from
// the main thread alone and against empty frames; and the dispatch of queued actions. The threads compete
// with whatever else the machine runs: each figure carries the load average over the last minute (`load`) and
// the processor count, without which it cannot be compared.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/RegisterTypes.h"
#include "framework/core/NextFrameCall.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

constexpr int kPosts = 100000;

void initEngine() {
    static bool hooked = false;
    if (!hooked) {
        engine::Engine::AddInitHook(KWB::RegisterTypes);
        hooked = true;
    }
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::EngineConfig cfg;
    cfg.assets = std::filesystem::path(GORVA_SOURCE_DIR) / "assets";
    cfg.dataDir = std::filesystem::temp_directory_path() / "gorva-next-frame-bench";
    engine::Engine::Init(cfg);
    KWB::NextFrameCall::StaticAwake();
    engine::Engine::Step(1);
}

/// The machine's load as the figure was taken.
void reportLoad(benchmark::State& state) {
    double load[1];
    if (getloadavg(load, 1) == 1) state.counters["load"] = load[0];
    state.counters["cpus"] = static_cast<double>(std::thread::hardware_concurrency());
}

std::atomic<long> s_ran{0};
void Tick() {
    s_ran.fetch_add(1, std::memory_order_relaxed);
}

// Baseline: frames with nothing queued.
void BM_EmptyFrame(benchmark::State& state) {
    initEngine();
    for (auto _ : state)
        engine::Engine::Step(1);
    reportLoad(state);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_EmptyFrame);

// 100,000 posts shared among N threads while the main thread runs frames until every action has run.
void BM_PostFromThreadsWhileFramesRun(benchmark::State& state) {
    initEngine();
    const int threadCount = static_cast<int>(state.range(0));
    long frames = 0;
    for (auto _ : state) {
        s_ran = 0;
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t)
            threads.emplace_back([&] {
                while (!go.load()) {
                }
                for (int i = 0; i < kPosts / threadCount; ++i)
                    KWB::NextFrameCall::Add(&Tick);
            });
        go = true;
        while (s_ran.load() < kPosts / threadCount * threadCount) {
            engine::Engine::Step(1);
            ++frames;
        }
        for (auto& th : threads)
            th.join();
    }
    state.SetItemsProcessed(state.iterations() * kPosts);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    reportLoad(state);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_PostFromThreadsWhileFramesRun)
    ->Arg(1)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same number of posts from the main thread, without contention, then one dispatch.
void BM_PostFromMainThreadThenDispatch(benchmark::State& state) {
    initEngine();
    for (auto _ : state) {
        s_ran = 0;
        for (int i = 0; i < kPosts; ++i)
            KWB::NextFrameCall::Add(&Tick);
        engine::Engine::Step(1);
    }
    state.SetItemsProcessed(state.iterations() * kPosts);
    reportLoad(state);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_PostFromMainThreadThenDispatch)->Unit(benchmark::kMillisecond);

// Posts alone (timed), the dispatch untimed.
void BM_PostOnly(benchmark::State& state) {
    initEngine();
    for (auto _ : state) {
        for (int i = 0; i < kPosts; ++i)
            KWB::NextFrameCall::Add(&Tick);
        state.PauseTiming();
        engine::Engine::Step(1);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPosts);
    reportLoad(state);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_PostOnly)->Unit(benchmark::kMillisecond);

// The dispatch alone (timed): one frame running 100,000 queued actions.
void BM_DispatchOnly(benchmark::State& state) {
    initEngine();
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kPosts; ++i)
            KWB::NextFrameCall::Add(&Tick);
        state.ResumeTiming();
        engine::Engine::Step(1);
    }
    state.SetItemsProcessed(state.iterations() * kPosts);
    reportLoad(state);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_DispatchOnly)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
