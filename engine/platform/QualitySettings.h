#pragma once
// Named quality levels; the names come from project data.
#include <string>
#include <vector>

namespace engine {

class QualitySettings {
public:
    /// Sets the level names; the current level is clamped into the new range.
    static void SetNames(std::vector<std::string> names);
    /// The level names in order.
    static const std::vector<std::string>& names();
    /// The current level index (0 without names).
    static int GetQualityLevel();
    /// Sets the level (clamped to the known levels). `applyExpensiveChanges` is recorded for the
    /// renderer; the desktop renderer has no expensive settings to switch.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    /// Whether the last SetQualityLevel asked for the expensive changes.
    static bool lastAppliedExpensiveChanges();
};

} // namespace engine
