// Routines in bulk: 100 to 100,000 routines waiting mostly on timers with a few due each frame, and all of
// them waiting a frame; the cost per resume (resume_time) against a plain loop calling as many
// std::functions in the same run.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr int kDuePerFrame = 16;
constexpr double kFrame = 1.0 / 64.0;

class Host : public Behaviour {
public:
    long resumes = 0;
    Routine EveryFrame() {
        while (true) {
            ++resumes;
            co_await NextFrame{};
        }
    }
    Routine Every(float first, float seconds) {
        co_await WaitForSeconds(first);
        while (true) {
            ++resumes;
            co_await WaitForSeconds(seconds);
        }
    }
};

void initEngine() {
    EngineConfig cfg;
    cfg.assets = std::filesystem::path(GORVA_SOURCE_DIR) / "assets";
    cfg.dataDir = std::filesystem::temp_directory_path() / "gorva-routine-bench";
    Log::SetConsoleLevel(LogLevel::Error);
    Engine::Init(cfg);
}

void perResume(benchmark::State& state, double resumesPerIteration) {
    state.counters["resume_time"] = benchmark::Counter(
        resumesPerIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Every routine waits a frame: N resumes a frame.
void BM_RoutinesWaitingAFrame(benchmark::State& state) {
    initEngine();
    auto n = static_cast<int>(state.range(0));
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    for (int i = 0; i < n; ++i)
        host->StartCoroutine(host->EveryFrame());
    Engine::Step(2);
    for (auto _ : state)
        Engine::Step(1);
    perResume(state, n);
    Engine::Shutdown();
}
BENCHMARK(BM_RoutinesWaitingAFrame)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);

// Every routine waits on a timer, periods spread so that about kDuePerFrame are due each frame.
void BM_RoutinesOnTimers(benchmark::State& state) {
    initEngine();
    auto n = static_cast<int>(state.range(0));
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    double period = n * kFrame / kDuePerFrame;
    for (int i = 0; i < n; ++i) // staggered first waits, then the common period
        host->StartCoroutine(
            host->Every(static_cast<float>(period * (i + 1) / n), static_cast<float>(period)));
    Engine::StepSeconds(period * 1.5);
    long before = host->resumes;
    long frames = 0;
    for (auto _ : state) {
        Engine::Step(1);
        ++frames;
    }
    double resumesPerFrame =
        frames ? static_cast<double>(host->resumes - before) / static_cast<double>(frames) : 0;
    perResume(state, resumesPerFrame);
    state.counters["due_per_frame"] = resumesPerFrame;
    Engine::Shutdown();
}
BENCHMARK(BM_RoutinesOnTimers)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);

// Baseline: a plain loop calling N std::functions, each over its own heap object.
void BM_StdFunctionLoop(benchmark::State& state) {
    auto n = static_cast<std::size_t>(state.range(0));
    std::vector<std::unique_ptr<long>> counters;
    std::vector<std::function<void()>> calls;
    for (std::size_t i = 0; i < n; ++i) {
        counters.push_back(std::make_unique<long>(0));
        calls.emplace_back([c = counters.back().get()] { ++*c; });
    }
    for (auto _ : state) {
        for (auto& f : calls)
            f();
        benchmark::ClobberMemory();
    }
    perResume(state, static_cast<double>(n));
}
BENCHMARK(BM_StdFunctionLoop)->Arg(kDuePerFrame)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);

} // namespace

BENCHMARK_MAIN();
