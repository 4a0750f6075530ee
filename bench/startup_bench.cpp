// The game's start as a new user sees it: the program started, one headless frame, the program gone; time and
// peak memory of the whole game data next to the same program on an empty project (one empty scene), in
// turns in one run. Each start is a fresh process, so its peak memory is its own. Also the headless frame of
// the final fight: the program run on that scene for 601 frames and for 1, in turns; the difference per
// frame.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#ifndef GORVA_GAME_EXE
#define GORVA_GAME_EXE "" // built without the game program: nothing to start
#endif

namespace fs = std::filesystem;

namespace {

struct Start {
    double ms = 0;
    double peakMiB = 0;
    bool ok = false;
};

/// Runs the game on `assets` for `frames` frames (from `scene`, else its own start); its wall time and peak
/// resident memory.
Start runGame(const fs::path& assets, const fs::path& data, int frames = 1, const std::string& scene = {}) {
    if (std::string_view(GORVA_GAME_EXE).empty()) return {};
    std::vector<std::string> args = {GORVA_GAME_EXE, "--headless", "--frames", std::to_string(frames),
                                     "--log-level",  "none",       "--assets", assets.string(),
                                     "--data-dir",   data.string()};
    if (!scene.empty()) {
        args.push_back("--scene");
        args.push_back(scene);
    }
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Start s;
    if (pid < 0) return s;
    int status = 0;
    rusage use{};
    if (wait4(pid, &status, 0, &use) != pid) return s;
    s.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    s.peakMiB = double(use.ru_maxrss) / 1024.0;
    s.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return s;
}

fs::path emptyProject(const fs::path& root) {
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "Resources");
    std::ofstream(root / "project.json")
        << nlohmann::json{{"productName", "Empty"}, {"scenes", {"Empty"}}}.dump();
    std::ofstream(root / "scenes/Empty.json") << R"({"objects": []})";
    return root;
}

// Full game data and the empty project, in turns; the figures are means over the iterations.
void BM_StartAgainstEmptyProject(benchmark::State& state) {
    const fs::path tmp = fs::temp_directory_path() / ("gorva-startup-bench-" + std::to_string(getpid()));
    const fs::path full = fs::path(GORVA_SOURCE_DIR) / "assets";
    const fs::path empty = emptyProject(tmp / "empty");
    double fullMs = 0, emptyMs = 0, fullPeak = 0, emptyPeak = 0;
    long n = 0;
    bool turn = false;
    for (auto _ : state) {
        fs::remove_all(tmp / "data");
        Start a, b;
        // Alternate which goes first, so neither always meets a warmer file cache.
        if ((turn = !turn)) {
            a = runGame(full, tmp / "data");
            b = runGame(empty, tmp / "data-empty");
        } else {
            b = runGame(empty, tmp / "data-empty");
            a = runGame(full, tmp / "data");
        }
        if (!a.ok || !b.ok) {
            state.SkipWithError("the game did not start and stop cleanly");
            break;
        }
        fullMs += a.ms;
        emptyMs += b.ms;
        fullPeak += a.peakMiB;
        emptyPeak += b.peakMiB;
        ++n;
        state.SetIterationTime((a.ms + b.ms) / 1000.0);
    }
    if (n > 0) {
        state.counters["full_ms"] = fullMs / double(n);
        state.counters["empty_ms"] = emptyMs / double(n);
        state.counters["ratio"] = fullMs / emptyMs;
        state.counters["full_peak_MiB"] = fullPeak / double(n);
        state.counters["empty_peak_MiB"] = emptyPeak / double(n);
        state.counters["peak_ratio"] = fullPeak / emptyPeak;
    }
    fs::remove_all(tmp);
}
BENCHMARK(BM_StartAgainstEmptyProject)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The final fight run headless for 601 frames and for 1, in turns: the cost of a frame is the difference.
void BM_FinalFightFrame(benchmark::State& state) {
    constexpr int kFrames = 600;
    const fs::path tmp = fs::temp_directory_path() / ("gorva-fight-frame-bench-" + std::to_string(getpid()));
    const fs::path assets = fs::path(GORVA_SOURCE_DIR) / "assets";
    double longMs = 0, shortMs = 0;
    long n = 0;
    for (auto _ : state) {
        fs::remove_all(tmp);
        Start a = runGame(assets, tmp / "long", kFrames + 1, "AllFight");
        Start b = runGame(assets, tmp / "short", 1, "AllFight");
        if (!a.ok || !b.ok) {
            state.SkipWithError("the game did not run the fight cleanly");
            break;
        }
        longMs += a.ms;
        shortMs += b.ms;
        ++n;
        state.SetIterationTime((a.ms - b.ms) / 1000.0 / kFrames);
    }
    if (n > 0) state.counters["frame_us"] = (longMs - shortMs) * 1000.0 / double(n) / kFrames;
    fs::remove_all(tmp);
}
BENCHMARK(BM_FinalFightFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
