#pragma once
// What a whole-game run left behind (its log, exit status and saved preferences) and its first difference
// from the run's entry.
#include "tests/play/runner/RunEntry.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace play {

struct RunOutcome {
    int exitStatus = 0;
    std::string log;
    std::filesystem::path dataDir; // the run's D/data
};

/// The scenes the log's "Scene "X" is now the active scene" lines name, in order.
std::vector<std::string> ActiveScenes(std::string_view log);

/// The preferences file as JSON; null with `error` set when it is missing or unreadable.
nlohmann::json ReadPrefs(const std::filesystem::path& file, std::string& error);

/// The first expected key whose stored value differs ("" when all match). A text is looked up among the
/// stored texts, a whole number among the ints, another number among the floats; null means absent.
std::string SavedDifference(const nlohmann::json& prefs, const nlohmann::json& saved);

/// The first scene where `seen` differs from `expected` ("" when they match); `frames` is the budget.
std::string SceneDifference(const std::vector<std::string>& seen, const std::vector<std::string>& expected,
                            long frames);

/// The run's first difference from its entry: exit status, scenes, log lines, saved keys, data files.
std::string FirstDifference(const RunEntry& entry, const RunOutcome& outcome);

/// The one failure line: the run, the last scene reached and the difference.
std::string FailureMessage(const std::string& run, const std::vector<std::string>& seen,
                           const std::string& difference);

} // namespace play
