// Frame cost of the engine against plain loops of the same virtual calls, and instantiate/destroy of a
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

/// The engine's own walk of a hook list (HookList::ForEach): in long lists each entry's component is fetched
/// eight entries ahead. The baselines walk the same way, so the engine gains nothing they lack.
template <class T> void walk(T* const* p, std::size_t n) {
    T* const* const end = p + n;
    T* const* const ahead = n > 4096 ? end - 8 : p;
    for (; p != ahead; ++p) {
        __builtin_prefetch(p[8]);
        if (T* c = *p) c->Update();
    }
    for (; p != end; ++p)
        if (T* c = *p) c->Update();
}

// One frame of N objects with an Update, timed in turns with two loops of the same virtual calls (this file
// is built without devirtualisation, so each is a real indirect call): over the engine's own components (same
// objects, same memory layout, same fetching ahead) and over plain objects allocated in a row. Timed in turns
// so all three meet the same machine, each taking every place in the order. Counters per object, and the
// engine's ratio to each loop.
void BM_EngineFrameAgainstLoops(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kTurn = 8; // frames (then loops) a turn, so reading the clock costs little
    const auto n = static_cast<std::size_t>(state.range(0));
    initEngine();
    std::vector<Component*> items;
    for (std::size_t i = 0; i < n; ++i)
        items.push_back(GameObject::Create("S")->AddComponent<Spinner>());
    std::vector<PlainSpinner> row(n);
    std::vector<PlainBase*> rowItems;
    for (auto& r : row)
        rowItems.push_back(&r);
    Engine::Step(2);
    Clock::duration engine{}, fetched{}, inRow{};
    auto turn = [&](int which) {
        const auto t0 = Clock::now();
        for (int k = 0; k < kTurn; ++k) {
            if (which == 0) {
                Engine::Step(1);
            } else {
                if (which == 1)
                    walk(items.data(), n);
                else
                    walk(rowItems.data(), n);
                benchmark::ClobberMemory();
            }
        }
        (which == 0 ? engine : which == 1 ? fetched : inRow) += Clock::now() - t0;
    };
    // Each goes first, second and third in turn: the one after another meets the cache that one left.
    int first = 0;
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i)
            turn((first + i) % 3);
        first = (first + 1) % 3;
    }
    const double calls = static_cast<double>(state.iterations()) * kTurn * static_cast<double>(n);
    auto perObject = [&](Clock::duration d) {
        return std::chrono::duration<double, std::nano>(d).count() / calls;
    };
    state.counters["engine_ns"] = perObject(engine);
    state.counters["fetch_ns"] = perObject(fetched);
    state.counters["row_ns"] = perObject(inRow);
    state.counters["ratio"] = std::chrono::duration<double>(engine) / std::chrono::duration<double>(fetched);
    state.counters["ratio_row"] =
        std::chrono::duration<double>(engine) / std::chrono::duration<double>(inRow);
    Engine::Shutdown();
}
BENCHMARK(BM_EngineFrameAgainstLoops)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000);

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
