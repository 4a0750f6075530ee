// Frame cost of the engine against a plain loop of the same virtual calls, and instantiate/destroy of a
// template (routines in bulk: routine_bench). EngineFrame/0 is the frame's own cost.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

using namespace engine;

namespace {

class Spinner : public Behaviour {
public:
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainSpinner : PlainBase {
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

void initEngine() {
    EngineConfig cfg;
    cfg.assets = std::filesystem::path(GORVA_SOURCE_DIR) / "assets";
    cfg.dataDir = std::filesystem::temp_directory_path() / "gorva-bench";
    Log::SetConsoleLevel(LogLevel::Error);
    Engine::Init(cfg);
    TypeRegistry::Component<Spinner>("Spinner").Base<Behaviour>().Field("angle", &Spinner::angle);
}

void BM_EngineFrame(benchmark::State& state) {
    initEngine();
    for (int i = 0; i < state.range(0); ++i)
        GameObject::Create("S")->AddComponent<Spinner>();
    Engine::Step(2);
    for (auto _ : state)
        Engine::Step(1);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Shutdown();
}
BENCHMARK(BM_EngineFrame)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000);

void BM_PlainLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> items;
    for (int i = 0; i < state.range(0); ++i)
        items.push_back(std::make_unique<PlainSpinner>());
    for (auto _ : state) {
        for (auto& p : items)
            p->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainLoop)->Arg(100)->Arg(1000)->Arg(10000);

// The same virtual calls on the engine's own component objects (same memory layout), without the engine.
void BM_PlainLoopSameObjects(benchmark::State& state) {
    initEngine();
    std::vector<Component*> items;
    for (int i = 0; i < state.range(0); ++i)
        items.push_back(GameObject::Create("S")->AddComponent<Spinner>());
    for (auto _ : state) {
        for (auto* c : items)
            c->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Shutdown();
}
BENCHMARK(BM_PlainLoopSameObjects)->Arg(100)->Arg(1000)->Arg(10000);

// The frame and that loop timed in turns on one set of objects, so that both meet the same memory layout
// (apart, each builds its own, and at 10,000 objects where they fall moves either figure by a third): the
// ratio counter is the figure.
void BM_EngineFrameAgainstLoop(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kTurn = 8; // frames (then loops) a turn, so reading the clock costs little
    initEngine();
    std::vector<Component*> items;
    for (int i = 0; i < state.range(0); ++i)
        items.push_back(GameObject::Create("S")->AddComponent<Spinner>());
    Engine::Step(2);
    Clock::duration engine{}, loop{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int k = 0; k < kTurn; ++k)
            Engine::Step(1);
        const auto t1 = Clock::now();
        for (int k = 0; k < kTurn; ++k) {
            for (auto* c : items)
                c->Update();
            benchmark::ClobberMemory();
        }
        engine += t1 - t0;
        loop += Clock::now() - t1;
    }
    const double turns = static_cast<double>(state.iterations()) * kTurn;
    state.counters["engine_ns"] = std::chrono::duration<double, std::nano>(engine).count() / turns;
    state.counters["loop_ns"] = std::chrono::duration<double, std::nano>(loop).count() / turns;
    state.counters["ratio"] = std::chrono::duration<double>(engine) / std::chrono::duration<double>(loop);
    Engine::Shutdown();
}
BENCHMARK(BM_EngineFrameAgainstLoop)->Arg(1000)->Arg(10000);

void BM_InstantiateDestroyTemplate(benchmark::State& state) {
    initEngine();
    GameObject* root = GameObject::Create("Tpl");
    root->AddComponent<Spinner>();
    for (int i = 0; i < 9; ++i)
        GameObject::Create("Part", root->transform())->AddComponent<Spinner>();
    root->SetActive(false);
    for (auto _ : state) {
        GameObject* copy = Object::Instantiate(root);
        copy->SetActive(true);
        Object::Destroy(copy);
        Engine::Step(1);
    }
    Engine::Shutdown();
}
BENCHMARK(BM_InstantiateDestroyTemplate);

} // namespace

BENCHMARK_MAIN();
