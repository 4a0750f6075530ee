// Cost of the tween pass: 10,000 running float tweens per frame against a plain loop doing the same easing
// work on the same floats.
#include "engine/animation/Ease.h"
#include "engine/animation/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kCount = 10000;
// 1/64 is a power of two, so adding it to a float stays exact up to 2^18 = 262144 seconds.
constexpr float kDt = 1.f / 64.f;

struct Targets {
    std::vector<float> values = std::vector<float>(kCount, 0.f);
};

void BM_PlainLoop(benchmark::State& state) {
    Targets t;
    std::vector<float> elapsed(kCount, 0.f), start(kCount, 0.f), end(kCount);
    for (int i = 0; i < kCount; ++i)
        end[static_cast<std::size_t>(i)] = static_cast<float>(i);
    // A frame moves p by 1/64 / 1e6, so even a million frames bring it only to about 0.0156.
    const float duration = 1e6f; // never ends during the run
    for (auto _ : state) {
        for (std::size_t i = 0; i < kCount; ++i) {
            elapsed[i] += kDt;
            float p = elapsed[i] / duration;
            float e = engine::tween::Evaluate(engine::tween::Ease::OutQuad, p);
            t.values[i] = start[i] + (end[i] - start[i]) * e;
        }
        // Exposes the buffer to the optimiser; together with ClobberMemory it forces the stores of
        // each pass to really happen.
        benchmark::DoNotOptimize(t.values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_Tweens(benchmark::State& state) {
    using namespace engine::tween;
    Targets t;
    // The tween list is static state, so the measured count starts from none, not from what ran
    // earlier.
    Tweens::Clear();
    for (int i = 0; i < kCount; ++i) {
        // The tweens keep this raw pointer, so t.values must not be resized while they run.
        float* v = &t.values[static_cast<std::size_t>(i)];
        Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, static_cast<float>(i), 1e6f);
    }
    for (auto _ : state) {
        Tweens::Update(kDt, kDt);
        benchmark::DoNotOptimize(t.values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
    // Must come before t goes out of scope, since the setters write into its floats.
    Tweens::Clear();
}

} // namespace

BENCHMARK(BM_PlainLoop);
BENCHMARK(BM_Tweens);
BENCHMARK_MAIN();
