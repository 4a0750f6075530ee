// The waterfall's walk and timer over long lists: one UpdateStack over 30, 300 and 3,000 entries with the top
// slot ready and with every slot in Error, and one HandleIntervals tick (every slot waiting on a stamp in the
// future). "x_plain_loop" is each run's time over a plain loop asking every slot IsWaitingOperation, timed in
// the same run; BM_WaterfallReadyScaling reports the ready walk at 3,000 entries over the walk at 30.
#include "ads/RegisterTypes.h"
#include "ads/mediation/AdAgent.h"
#include "ads/mediation/InterstitialManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Reachability.h"
#include "framework/RegisterTypes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using KWB::ADS::Core::AdStatus;
using KWB::ADS::Core::InterstitialManager;
using KWB::ADS::Mediation::AdAgent;
using KWB::ADS::Mediation::MediationInfo;

class BenchSlot : public AdAgent {
public:
    std::string GetMediationInfo() override { return {}; }
    std::string GetNetwork() override { return "Bench"; }
    std::string RequestAd() override { return {}; }
    void ShowAd() override {}
};

void InitEngine() {
    static bool hooked = false;
    if (!hooked) {
        engine::Engine::AddInitHook(KWB::RegisterTypes);
        engine::Engine::AddInitHook(KWB::ADS::RegisterTypes);
        hooked = true;
    }
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::EngineConfig cfg;
    cfg.assets = std::filesystem::path(GORVA_SOURCE_DIR) / "assets";
    cfg.dataDir = std::filesystem::temp_directory_path() / "gorva-waterfall-bench";
    engine::Engine::Init(cfg);
    engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::Engine::Step(1);
}

enum class Fill { TopReady, AllError };

/// A manager of `n` level-0 entries of one network, each with its slot.
std::shared_ptr<InterstitialManager> MakeManager(int n, Fill fill) {
    std::vector<MediationInfo> entries;
    std::vector<int> list;
    for (int i = 0; i < n; ++i) {
        entries.emplace_back("Bench", std::to_string(i), "");
        list.push_back(i);
    }
    auto m = std::make_shared<InterstitialManager>(list, &entries, nullptr);
    for (int i = 0; i < n; ++i) {
        auto slot = std::make_shared<BenchSlot>();
        slot->SetManager(m.get(), i);
        if (fill == Fill::AllError) {
            slot->currStatus = AdStatus::Error;
            slot->status_time_stamp = 1e9f;
        } else {
            slot->currStatus = AdStatus::Idle;
            slot->ad_ready = i == 0;
        }
        m->status[static_cast<std::size_t>(i)] = slot;
    }
    return m;
}

/// Seconds per plain loop over the slots' IsWaitingOperation.
double PlainLoopSeconds(const InterstitialManager& m) {
    constexpr int reps = 2000;
    int waiting = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < reps; ++r) {
        for (const auto& slot : m.status)
            waiting += slot->IsWaitingOperation() ? 1 : 0;
        benchmark::DoNotOptimize(waiting);
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / reps;
}

template <class F> void RunAgainstPlainLoop(benchmark::State& state, InterstitialManager& m, F step) {
    double spent = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::ClobberMemory();
    }
    const double per = spent / static_cast<double>(state.iterations());
    state.counters["x_plain_loop"] = per / PlainLoopSeconds(m);
}

void BM_WaterfallUpdateStackTopReady(benchmark::State& state) {
    InitEngine();
    auto m = MakeManager(static_cast<int>(state.range(0)), Fill::TopReady);
    RunAgainstPlainLoop(state, *m, [&] { m->UpdateStack(); });
    m.reset();
    engine::Engine::Shutdown();
}
BENCHMARK(BM_WaterfallUpdateStackTopReady)->Arg(30)->Arg(300)->Arg(3000);

void BM_WaterfallUpdateStackAllError(benchmark::State& state) {
    InitEngine();
    auto m = MakeManager(static_cast<int>(state.range(0)), Fill::AllError);
    RunAgainstPlainLoop(state, *m, [&] { m->UpdateStack(); });
    m.reset();
    engine::Engine::Shutdown();
}
BENCHMARK(BM_WaterfallUpdateStackAllError)->Arg(30)->Arg(300)->Arg(3000);

void BM_WaterfallHandleIntervals(benchmark::State& state) {
    InitEngine();
    auto m = MakeManager(static_cast<int>(state.range(0)), Fill::AllError);
    RunAgainstPlainLoop(state, *m, [&] { m->HandleIntervals(); });
    m.reset();
    engine::Engine::Shutdown();
}
BENCHMARK(BM_WaterfallHandleIntervals)->Arg(30)->Arg(300)->Arg(3000);

// The ready walk must not grow with the list: its time at 3,000 entries over its time at 30.
void BM_WaterfallReadyScaling(benchmark::State& state) {
    InitEngine();
    auto small = MakeManager(30, Fill::TopReady);
    auto large = MakeManager(3000, Fill::TopReady);
    double smallSpent = 0;
    double largeSpent = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 100; ++i)
            small->UpdateStack();
        auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < 100; ++i)
            large->UpdateStack();
        auto t2 = std::chrono::steady_clock::now();
        smallSpent += std::chrono::duration<double>(t1 - t0).count();
        largeSpent += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio_3000_to_30"] = largeSpent / smallSpent;
    small.reset();
    large.reset();
    engine::Engine::Shutdown();
}
BENCHMARK(BM_WaterfallReadyScaling);

} // namespace

BENCHMARK_MAIN();
