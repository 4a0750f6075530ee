#pragma once
// One whole-game run of tests/play/runs.json: its options, budget and what it must show afterwards.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace play {

struct RunEntry {
    std::string name;
    std::string script;            // input script in tests/play/, or empty
    std::vector<std::string> args; // gorva options; "{shots}" stands for the run's picture folder
    std::string prefs;             // fixture copied to D/data/prefs.json first, or empty
    long frames = 0;               // the frame budget
    std::vector<std::string> scenes;
    nlohmann::json saved = nlohmann::json::object();       // key -> value expected in D/data/prefs.json
    std::vector<std::string> log;                          // lines expected in the log, in this order
    std::vector<std::string> absent;                       // texts the log must not hold
    std::map<std::string, std::vector<std::string>> files; // D/data file -> texts it must hold
    std::map<std::string, std::string> data;               // D/data file -> contents written first
};

/// Reads the run list; on a malformed file or entry `error` names it and the list is empty.
std::vector<RunEntry> ReadRunEntries(const std::filesystem::path& file, std::string& error);

/// The entry called `name`, or null.
const RunEntry* FindRun(const std::vector<RunEntry>& runs, const std::string& name);

} // namespace play
