// A scene change of a 10,000-object scene to another, from request to faded in, through the framework's scene
// loader; next to the engine's direct synchronous load of the same scenes in the same run.
#include "engine/backend/sdl_base/ImageDecoder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/modules/RegisterModules.h"
#include "framework/RegisterTypes.h"
#include "framework/core/StartupHooks.h"
#include "framework/scenes/SceneLoaderBase.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr int kRoots = 5000; // each with a child: 10,000 objects a scene

std::string bigScene(int objects) {
    nlohmann::json list = nlohmann::json::array();
    list.push_back({{"name", "Main Camera"},
                    {"tag", "MainCamera"},
                    {"transform", {{"position", {0, 0, -10}}}},
                    {"components", {{{"type", "Camera"}}}}});
    for (int i = 0; i < objects; ++i)
        list.push_back({{"name", "Item" + std::to_string(i)},
                        {"transform", {{"position", {i % 40 - 20, i / 40 - 12, 0}}}},
                        {"children", {{{"name", "Part"}}}}});
    return nlohmann::json{{"objects", list}}.dump();
}

fs::path makeAssets() {
    fs::path root = fs::temp_directory_path() / "gorva-scene-bench";
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(GORVA_SOURCE_DIR) / "assets", root / "assets", fs::copy_options::recursive);
    std::ifstream in(root / "assets/project.json");
    nlohmann::json project = nlohmann::json::parse(in);
    in.close();
    project["scenes"].push_back("BigA");
    project["scenes"].push_back("BigB");
    std::ofstream(root / "assets/project.json") << project.dump();
    std::ofstream(root / "assets/scenes/BigA.json") << bigScene(kRoots);
    std::ofstream(root / "assets/scenes/BigB.json") << bigScene(kRoots);
    return root;
}

void start(const fs::path& root) {
    static bool hooks = [] {
        InstallImageDecoder();
        Engine::AddInitHook(RegisterModules);
        Engine::AddInitHook(KWB::RegisterTypes);
        return true;
    }();
    (void)hooks;
    Log::SetConsoleLevel(LogLevel::Error);
    EngineConfig cfg;
    cfg.assets = root / "assets";
    cfg.dataDir = root / "data";
    Engine::Init(cfg);
    KWB::StartupHooks::RunPhase(KWB::StartupHooks::Phase::BeforeFirstScene);
    SceneManager::LoadFirstScene("BigA");
    KWB::StartupHooks::RunPhase(KWB::StartupHooks::Phase::AfterFirstScene);
    Engine::Step(2);
}

// 10,000 objects per scene (5,000 objects with a child each). Besides the mean, the worst frame of each
// change: its mean over the changes, the worst of all, and that of the run's first change (its first reads of
// the framework's own data land there).
void BM_FadedSceneChange(benchmark::State& state) {
    fs::path root = makeAssets();
    start(root);
    bool toB = true;
    double frames = 0, workMs = 0, worstSum = 0, worstAll = 0, worstFirst = -1;
    long changes = 0;
    for (auto _ : state) {
        KWB::SceneLoaderBase::SwitchToScene(toB ? "BigB" : "BigA");
        int n = 0;
        double worst = 0;
        while (KWB::SceneLoaderBase::IsLoadingLevel() && n < 2000) {
            auto t0 = std::chrono::steady_clock::now();
            Engine::Step(1);
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            workMs += ms;
            worst = std::max(worst, ms);
            ++n;
        }
        frames += n;
        worstSum += worst;
        worstAll = std::max(worstAll, worst);
        if (worstFirst < 0) worstFirst = worst;
        ++changes;
        toB = !toB;
    }
    state.counters["frames_per_change"] = frames / static_cast<double>(changes);
    state.counters["work_ms_per_frame"] = workMs / frames;
    state.counters["worst_frame_ms"] = worstSum / static_cast<double>(changes);
    state.counters["worst_frame_max_ms"] = worstAll;
    state.counters["first_change_worst_ms"] = worstFirst;
    Engine::Shutdown();
}
BENCHMARK(BM_FadedSceneChange)->Unit(benchmark::kMillisecond);

void BM_DirectSceneLoad(benchmark::State& state) {
    fs::path root = makeAssets();
    start(root);
    bool toB = true;
    for (auto _ : state) {
        SceneManager::LoadScene(toB ? "BigB" : "BigA");
        Engine::Step(1);
        toB = !toB;
    }
    Engine::Shutdown();
}
BENCHMARK(BM_DirectSceneLoad)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
