// play_runner: plays the whole-game runs of tests/play/runs.json on the headless game.
//   play_runner run NAME      one run; fails with one line naming the run, the last scene and the difference
//   play_runner twice NAME    the run twice with one seed: same scenes, saved progress and pictures
//   play_runner coverage      every scene of the build list is active in some run
//   play_runner need NAME     the fewest frames the run needs (a budget sits about a tenth above)
// Options: --runs FILE --gorva EXE --play DIR (scripts and fixtures) --out DIR --project FILE --seed N
#include "tests/play/runner/RunEntry.h"
#include "tests/play/runner/RunReport.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string command, name, seed;
    fs::path runs = "tests/play/runs.json", gorva, play = "tests/play", out = "play",
             project = "assets/project.json";
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// Runs `argv` with its output in `logFile`; the exit status (128 + signal when killed).
int Spawn(const std::vector<std::string>& argv, const fs::path& logFile) {
    std::vector<char*> cargs;
    for (const auto& a : argv)
        cargs.push_back(const_cast<char*>(a.c_str()));
    cargs.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return 127;
    if (pid == 0) {
        const int fd = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        execv(cargs[0], cargs.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return 127;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// Plays `entry` for `frames` frames in `dir` (cleared first): data in dir/run, pictures in dir.
play::RunOutcome Play(const Options& o, const play::RunEntry& entry, const fs::path& dir, long frames) {
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir / "run/data", ec);
    if (!entry.prefs.empty()) fs::copy_file(o.play / entry.prefs, dir / "run/data/prefs.json", ec);
    for (const auto& [file, text] : entry.data)
        std::ofstream(dir / "run/data" / file, std::ios::binary) << text;
    std::vector<std::string> argv = {o.gorva.string(),       "--headless", "--data-dir",
                                     (dir / "run").string(), "--frames",   std::to_string(frames)};
    if (!entry.script.empty()) {
        argv.push_back("--script");
        argv.push_back((o.play / entry.script).string());
    }
    for (std::string a : entry.args) {
        if (const auto at = a.find("{shots}"); at != std::string::npos) a.replace(at, 7, dir.string());
        argv.push_back(a);
    }
    if (!o.seed.empty()) {
        argv.push_back("--seed");
        argv.push_back(o.seed);
    }
    play::RunOutcome out;
    out.exitStatus = Spawn(argv, dir / "log.txt");
    out.log = ReadFile(dir / "log.txt");
    out.dataDir = dir / "run/data";
    return out;
}

int Fail(const std::string& run, const play::RunOutcome& out, const std::string& difference,
         const fs::path& dir) {
    std::cerr << play::FailureMessage(run, play::ActiveScenes(out.log), difference) << "\n"
              << "  (log and pictures in " << dir.string() << ")\n";
    return 1;
}

std::map<std::string, std::string> Pictures(const fs::path& dir) {
    std::map<std::string, std::string> shots;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".png") shots[e.path().filename().string()] = ReadFile(e.path());
    return shots;
}

int RunOne(const Options& o, const play::RunEntry& entry) {
    const fs::path dir = o.out / entry.name;
    const play::RunOutcome out = Play(o, entry, dir, entry.frames);
    if (auto d = play::FirstDifference(entry, out); !d.empty()) return Fail(entry.name, out, d, dir);
    const bool pictured = std::any_of(entry.args.begin(), entry.args.end(), [](const std::string& a) {
        return a.find("{shots}") != std::string::npos;
    });
    if (pictured && Pictures(dir).empty()) return Fail(entry.name, out, "no pictures were written", dir);
    std::cout << entry.name << ": " << entry.scenes.size() << " scenes in " << entry.frames << " frames\n";
    return 0;
}

/// The saved progress: the game state's eight keys and the save file.
nlohmann::json Progress(const fs::path& data) {
    std::string error;
    const nlohmann::json prefs = play::ReadPrefs(data / "prefs.json", error);
    nlohmann::json p = {{"Save.json", nlohmann::json::parse(ReadFile(data / "Save.json"), nullptr, false)}};
    for (const char* key : {"firstIntroPlayed", "levelActivated", "trainPlaygroundDone", "trainRoadDone",
                            "trainSkyDone", "trainAllFight"})
        p[key] = prefs.is_object() ? prefs["strings"].value(key, "") : "";
    for (const char* key : {"countFilledStars", "indexBoss"})
        p[key] = prefs.is_object() ? prefs["ints"].value(key, -1) : -1;
    return p;
}

int Twice(const Options& o, const play::RunEntry& entry) {
    const fs::path base = o.out / (entry.name + ".twice");
    const fs::path dirA = base / "first", dirB = base / "second";
    const play::RunOutcome a = Play(o, entry, dirA, entry.frames);
    if (auto d = play::FirstDifference(entry, a); !d.empty()) return Fail(entry.name, a, d, dirA);
    const play::RunOutcome b = Play(o, entry, dirB, entry.frames);
    const std::string run = entry.name + " run twice with seed " + o.seed;
    if (auto d = play::SceneDifference(play::ActiveScenes(b.log), play::ActiveScenes(a.log), entry.frames);
        !d.empty())
        return Fail(run, b, d + " (second run)", dirB);
    const nlohmann::json pa = Progress(a.dataDir), pb = Progress(b.dataDir);
    for (const auto& [key, value] : pa.items())
        if (pb[key] != value)
            return Fail(run, b, "saved " + key + " is " + pb[key].dump() + ", first run " + value.dump(),
                        dirB);
    const auto sa = Pictures(dirA), sb = Pictures(dirB);
    if (sa.empty()) return Fail(run, a, "no pictures: the run needs --screenshot-every", dirA);
    for (const auto& [file, bytes] : sa) {
        auto it = sb.find(file);
        if (it == sb.end()) return Fail(run, b, "no picture " + file + " in the second run", dirB);
        if (it->second != bytes) return Fail(run, b, "picture " + file + " differs", dirB);
    }
    if (sb.size() != sa.size()) return Fail(run, b, "the second run took more pictures", dirB);
    std::cout << run << ": the same " << pa.size() << " saved values and " << sa.size() << " pictures\n";
    return 0;
}

int Coverage(const Options& o, const std::vector<play::RunEntry>& runs) {
    const nlohmann::json project = nlohmann::json::parse(ReadFile(o.project), nullptr, false);
    if (project.is_discarded() || !project.contains("scenes")) {
        std::cerr << "coverage: cannot read the build list of " << o.project.string() << "\n";
        return 1;
    }
    std::set<std::string> active;
    for (const auto& r : runs)
        active.insert(r.scenes.begin(), r.scenes.end());
    std::vector<std::string> missing;
    for (const auto& s : project["scenes"])
        if (!active.count(s.get<std::string>())) missing.push_back(s.get<std::string>());
    if (!missing.empty()) {
        std::cerr << "coverage: never active in a run:";
        for (const auto& m : missing)
            std::cerr << " " << m;
        std::cerr << "\n";
        return 1;
    }
    std::cout << "coverage: all " << project["scenes"].size() << " build scenes are active in some run\n";
    return 0;
}

/// Bisects the fewest frames with which the run shows its whole scene sequence.
int Need(const Options& o, const play::RunEntry& entry) {
    const fs::path dir = o.out / (entry.name + ".need");
    auto passes = [&](long frames) {
        const play::RunOutcome out = Play(o, entry, dir, frames);
        return out.exitStatus == 0 && play::ActiveScenes(out.log) == entry.scenes;
    };
    long lo = 0, hi = entry.frames;
    if (!passes(hi)) {
        std::cerr << entry.name << ": does not pass within its budget of " << hi << " frames\n";
        return 1;
    }
    while (hi - lo > 1) {
        const long mid = lo + (hi - lo) / 2;
        (passes(mid) ? hi : lo) = mid;
    }
    std::cout << entry.name << ": needs " << hi << " frames; budget " << entry.frames << ", about "
              << (hi + hi / 10) << " suggested\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--runs" && hasValue)
            o.runs = args[++i];
        else if (a == "--gorva" && hasValue)
            o.gorva = args[++i];
        else if (a == "--play" && hasValue)
            o.play = args[++i];
        else if (a == "--out" && hasValue)
            o.out = args[++i];
        else if (a == "--project" && hasValue)
            o.project = args[++i];
        else if (a == "--seed" && hasValue)
            o.seed = args[++i];
        else if (o.command.empty())
            o.command = a;
        else if (o.name.empty())
            o.name = a;
        else {
            std::cerr << "play_runner: unexpected " << a << "\n";
            return 2;
        }
    }
    std::string error;
    const auto runs = play::ReadRunEntries(o.runs, error);
    if (!error.empty()) {
        std::cerr << "play_runner: " << error << "\n";
        return 2;
    }
    if (o.command == "coverage") return Coverage(o, runs);
    const play::RunEntry* entry = play::FindRun(runs, o.name);
    if (!entry || o.gorva.empty()) {
        std::cerr << "play_runner: " << (entry ? "no --gorva" : "no run named \"" + o.name + "\"") << "\n";
        return 2;
    }
    if (o.command == "run") return RunOne(o, *entry);
    if (o.command == "twice") {
        if (o.seed.empty()) o.seed = "1";
        return Twice(o, *entry);
    }
    if (o.command == "need") return Need(o, *entry);
    std::cerr << "play_runner: the command is run, twice, coverage or need\n";
    return 2;
}
