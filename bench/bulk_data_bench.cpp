// Costs that must stay linear in the count: destroying many root objects (at a scene change, and one by one
// through Destroy) against building them, and reading a project with many tags against building its text.
// Each run reports "ratio": the measured work over its baseline in the same iteration; it stays near the same
// value from 10,000 to 100,000.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/modules/RegisterModules.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

const fs::path& root() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / "gorva-bulk-bench";
        fs::remove_all(d);
        fs::create_directories(d / "assets/scenes");
        std::ofstream(d / "assets/project.json") << R"({"scenes": ["Empty", "Other"]})";
        std::ofstream(d / "assets/scenes/Empty.json") << R"({"objects": []})";
        std::ofstream(d / "assets/scenes/Other.json") << R"({"objects": []})";
        return d;
    }();
    return dir;
}

void start() {
    static bool hooks = [] {
        Engine::AddInitHook(RegisterModules);
        return true;
    }();
    (void)hooks;
    Log::SetConsoleLevel(LogLevel::Error);
    EngineConfig cfg;
    cfg.assets = root() / "assets";
    cfg.dataDir = root() / "data";
    Engine::Init(cfg);
    SceneManager::LoadFirstScene("Empty");
}

// Creating N root objects and the frame that starts them.
double build(int count) {
    auto t0 = Clock::now();
    for (int i = 0; i < count; ++i)
        GameObject::Create("Item");
    Engine::Step(1);
    return msSince(t0);
}

void report(benchmark::State& state, double baseMs, double workMs) {
    state.counters["build_ms"] = baseMs / static_cast<double>(state.iterations());
    state.counters["destroy_ms"] = workMs / static_cast<double>(state.iterations());
    state.counters["ratio"] = workMs / baseMs;
}

// Building N root objects, then a scene change that destroys them.
void BM_SceneChangeDestroysRoots(benchmark::State& state) {
    start();
    const int count = static_cast<int>(state.range(0));
    double baseMs = 0, workMs = 0;
    bool other = true;
    for (auto _ : state) {
        baseMs += build(count);
        auto t0 = Clock::now();
        SceneManager::LoadScene(other ? "Other" : "Empty");
        Engine::Step(1);
        workMs += msSince(t0);
        other = !other;
    }
    report(state, baseMs, workMs);
    Engine::Shutdown();
}
BENCHMARK(BM_SceneChangeDestroysRoots)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Building N root objects, then Destroy on each and the frame end that removes them.
void BM_DestroyEachRoot(benchmark::State& state) {
    start();
    const int count = static_cast<int>(state.range(0));
    double baseMs = 0, workMs = 0;
    for (auto _ : state) {
        baseMs += build(count);
        auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
        auto t0 = Clock::now();
        for (auto* g : roots)
            Object::Destroy(g);
        Engine::Step(1);
        workMs += msSince(t0);
    }
    report(state, baseMs, workMs);
    Engine::Shutdown();
}
BENCHMARK(BM_DestroyEachRoot)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Building the text of a project with N tags (each listed twice), then reading it from its file.
void BM_ProjectWithManyTags(benchmark::State& state) {
    start();
    const int count = static_cast<int>(state.range(0));
    const fs::path file = root() / "tags.json";
    double baseMs = 0, workMs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        nlohmann::json tags = nlohmann::json::array();
        for (int i = 0; i < 2 * count; ++i)
            tags.push_back("Tag" + std::to_string(i % count));
        const std::string text = nlohmann::json{{"scenes", {"Empty"}}, {"tags", tags}}.dump();
        baseMs += msSince(t0);
        std::ofstream(file, std::ios::trunc) << text;
        t0 = Clock::now();
        benchmark::DoNotOptimize(ProjectSettings::Load(file));
        workMs += msSince(t0);
    }
    state.counters["build_ms"] = baseMs / static_cast<double>(state.iterations());
    state.counters["load_ms"] = workMs / static_cast<double>(state.iterations());
    state.counters["ratio"] = workMs / baseMs;
    Engine::Shutdown();
}
BENCHMARK(BM_ProjectWithManyTags)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
