// play_runner: plays the whole-game runs of tests/play/runs.json on the headless game.
//   play_runner run NAME      one run; fails with one line naming the run, the last scene and the difference
//   play_runner twice NAME    the run twice with one seed: same scenes, saved progress and pictures
//   play_runner same NAME --times N   the run N times at once with one seed: one scene path, one set of
//                             saved keys and the same pictures
//   play_runner coverage      every scene of the build list is active in some run
//   play_runner need NAME     the fewest frames the run needs (a budget sits about a tenth above)
// Options: --runs FILE --gorva EXE --play DIR (scripts and fixtures) --out DIR --project FILE --seed N
//          --times N
#include "tests/play/runner/RunEntry.h"
#include "tests/play/runner/RunReport.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string command, name, seed;
    int times = 2;
    fs::path runs = "tests/play/runs.json", gorva, play = "tests/play", out = "play",
             project = "assets/project.json";
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// Starts `argv` with its output in `logFile`; the process id, or -1.
pid_t Start(const std::vector<std::string>& argv, const fs::path& logFile) {
    std::vector<char*> cargs;
    for (const auto& a : argv)
        cargs.push_back(const_cast<char*>(a.c_str()));
    cargs.push_back(nullptr);
    const pid_t pid = fork();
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
    return pid;
}

/// Waits for a started process: its exit status (128 + signal when killed, 127 when it never started).
int Finish(pid_t pid) {
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) < 0) return 127;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// Prepares `dir` (cleared first: data in dir/run, pictures in dir) and starts `entry` there for `frames`.
pid_t StartRun(const Options& o, const play::RunEntry& entry, const fs::path& dir, long frames) {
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
    return Start(argv, dir / "log.txt");
}

/// What a run started in `dir` left once it ended.
play::RunOutcome Outcome(pid_t pid, const fs::path& dir) {
    play::RunOutcome out;
    out.exitStatus = Finish(pid);
    out.log = ReadFile(dir / "log.txt");
    out.dataDir = dir / "run/data";
    return out;
}

/// Plays `entry` for `frames` frames in `dir`.
play::RunOutcome Play(const Options& o, const play::RunEntry& entry, const fs::path& dir, long frames) {
    return Outcome(StartRun(o, entry, dir, frames), dir);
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

/// The run `o.times` times side by side with one seed: each must pass, and every later run must take the
/// first one's scene path, save its keys (all of prefs.json) and the save file, and draw its pictures.
int Same(const Options& o, const play::RunEntry& entry) {
    const fs::path base = o.out / (entry.name + (o.times == 2 ? ".twice" : ".same"));
    std::vector<fs::path> dirs;
    std::vector<pid_t> pids;
    for (int i = 0; i < o.times; ++i) {
        dirs.push_back(base / (i == 0 ? "first" : i == 1 ? "second" : "run" + std::to_string(i + 1)));
        pids.push_back(StartRun(o, entry, dirs.back(), entry.frames));
    }
    std::vector<play::RunOutcome> outs;
    for (int i = 0; i < o.times; ++i)
        outs.push_back(Outcome(pids[i], dirs[i]));
    const std::string run = entry.name + " run " +
                            (o.times == 2 ? "twice" : std::to_string(o.times) + " times") + " with seed " +
                            o.seed;
    if (auto d = play::FirstDifference(entry, outs[0]); !d.empty())
        return Fail(entry.name, outs[0], d, dirs[0]);
    std::string error;
    const nlohmann::json prefsA = play::ReadPrefs(outs[0].dataDir / "prefs.json", error);
    nlohmann::json pa = Progress(outs[0].dataDir);
    const auto sa = Pictures(dirs[0]);
    if (sa.empty()) return Fail(run, outs[0], "no pictures: the run needs --screenshot-every", dirs[0]);
    for (int i = 1; i < o.times; ++i) {
        const play::RunOutcome& b = outs[i];
        const std::string which = " (run " + std::to_string(i + 1) + ")";
        if (auto d = play::SceneDifference(play::ActiveScenes(b.log), play::ActiveScenes(outs[0].log),
                                           entry.frames);
            !d.empty())
            return Fail(run, b, d + which, dirs[i]);
        const nlohmann::json pb = Progress(b.dataDir);
        for (const auto& [key, value] : pa.items())
            if (pb[key] != value)
                return Fail(run, b,
                            "saved " + key + " is " + pb[key].dump() + ", first run " + value.dump() + which,
                            dirs[i]);
        const nlohmann::json prefsB = play::ReadPrefs(b.dataDir / "prefs.json", error);
        if (prefsB != prefsA)
            return Fail(run, b, "the saved keys differ from the first run's" + which, dirs[i]);
        const auto sb = Pictures(dirs[i]);
        for (const auto& [file, bytes] : sa) {
            auto it = sb.find(file);
            if (it == sb.end()) return Fail(run, b, "no picture " + file + which, dirs[i]);
            if (it->second != bytes) return Fail(run, b, "picture " + file + " differs" + which, dirs[i]);
        }
        if (sb.size() != sa.size()) return Fail(run, b, "more pictures than the first run" + which, dirs[i]);
    }
    std::cout << run << ": one scene path, the same " << prefsA.dump().size() << " bytes of saved keys, "
              << pa.size() << " saved values and " << sa.size() << " pictures\n";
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
        else if (a == "--times" && hasValue) {
            o.times = std::atoi(args[++i].c_str());
            if (o.times < 2) {
                std::cerr << "play_runner: --times takes a count from 2\n";
                return 2;
            }
        } else if (o.command.empty())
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
    if (o.command == "twice" || o.command == "same") {
        if (o.command == "twice") o.times = 2;
        if (o.seed.empty()) o.seed = "1";
        return Same(o, *entry);
    }
    if (o.command == "need") return Need(o, *entry);
    std::cerr << "play_runner: the command is run, twice, same, coverage or need\n";
    return 2;
}
