// Sound requests of the framework: 10,000 PlaySound calls by name (each stopped again, so the pool keeps its
// size) with 32 looping sounds playing, beside the same clip played and stopped on an engine AudioSource
// directly, in the same run. Counters: ns per request, ns per direct play and their ratio.
#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl_base/AudioDecoder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/modules/RegisterModules.h"
#include "framework/RegisterTypes.h"
#include "framework/audio/AudioController.h"
#include "framework/localization/InitLocalization.h"
#include "framework/localization/LocalizationManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

// Compares the cost of a sound request through the framework with the bare engine calls under the
// same load. Setup brings up the engine, a scene and localization and leaves looping sounds
// running; the benchmark then times a batch of each kind in turn, sums the two times apart, and
// turns them into per-call figures before shutting the engine down.
constexpr int kRequests = 10000;
constexpr int kPlaying = 32;

void initEngine() {
    // The benchmark library may call the benchmark function several times while it settles on an
    // iteration count, so the static flag keeps the loaders and hooks from being added again on
    // each engine start.
    static bool hooked = false;
    if (!hooked) {
        engine::RegisterAudioLoaders();
        engine::Engine::AddInitHook(engine::RegisterModules);
        engine::Engine::AddInitHook(KWB::RegisterTypes);
        hooked = true;
    }
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::EngineConfig cfg;
    cfg.assets = std::filesystem::path(GORVA_SOURCE_DIR) / "assets";
    cfg.dataDir = std::filesystem::temp_directory_path() / "gorva-audio-request-bench";
    engine::Engine::Init(cfg);
    engine::SceneManager::LoadFirstScene("MainMenu");
    KWB::Localization::InitLocalization::Init();
    // These are started looping so that they are still playing while the batches are timed.
    for (int i = 0; i < kPlaying; ++i)
        KWB::AudioController::PlaySound("click", KWB::StreamGroup::FX, 1, true);
    engine::Engine::Step(1);
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_PlaySoundByNameBesideDirectSource(benchmark::State& state) {
    initEngine();
    auto clip = KWB::LocalizationManager::GetSound("Button - Click");
    auto* direct = engine::GameObject::Create("Direct")->AddComponent<engine::AudioSource>();
    // One trial request shows that the sound really plays; otherwise the loop would time requests
    // that do nothing. After SkipWithError the loop body does not run, but control still reaches
    // Shutdown.
    KWB::Audio::PlayingSound probe = KWB::AudioController::PlaySound("Button - Click");
    const bool plays = clip && probe.IsPlaying();
    probe.Stop();
    if (!plays) state.SkipWithError("the click sound does not play");
    const auto* fx = KWB::AudioController::GetGroup(KWB::StreamGroup::FX);
    double framework = 0, plain = 0;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        for (int i = 0; i < kRequests; ++i)
            KWB::AudioController::PlaySound("Button - Click").Stop();
        framework += Seconds(t);
        t = std::chrono::steady_clock::now();
        for (int i = 0; i < kRequests; ++i) {
            direct->clip(clip);
            direct->volume(0.8f);
            direct->Play();
            direct->Stop();
            // Clearing the clip makes the next pass assign it afresh, rather than set the one
            // already there.
            direct->clip(nullptr);
        }
        plain += Seconds(t);
        // The frame runs after both times are taken, so it counts in neither sum.
        engine::Engine::Step(1);
    }
    // Calls of each kind over all iterations: 0.02 s in one iteration is 0.02 * 1e9 / 10000 = 2000
    // ns per call.
    const double n = double(state.iterations()) * kRequests;
    state.counters["ns_per_request"] = 1e9 * framework / n;
    state.counters["ns_per_direct"] = 1e9 * plain / n;
    state.counters["ratio"] = framework / plain;
    // Read before Shutdown, while the group still exists; it shows how many streams the group
    // holds after all the requests.
    state.counters["fx_streams"] = static_cast<double>(fx->elements.size());
    engine::Engine::Shutdown();
}
BENCHMARK(BM_PlaySoundByNameBesideDirectSource)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
