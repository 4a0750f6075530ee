/*
 * Keeps the quality level names, the current index and the last expensive-changes flag in
 * file-level statics; both setters pass the index through one clamp, so it stays a valid position
 * in the names, or 0 without names.
 */
#include "engine/platform/QualitySettings.h"

#include "engine/core/StaticReset.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string> s_names;
int s_level = 0;
bool s_expensive = true;
const bool s_reset = StaticReset::Register([] {
    s_names.clear();
    s_level = 0;
    s_expensive = true;
});

int clampLevel(int i) {
    // With three names, 7 becomes 2 and -1 becomes 0. The empty case is split off because its
    // upper bound would be -1, below the lower bound, which std::clamp does not allow.
    return s_names.empty() ? 0 : std::clamp(i, 0, static_cast<int>(s_names.size()) - 1);
}
} // namespace

void QualitySettings::SetNames(std::vector<std::string> names) {
    (void)s_reset;
    s_names = std::move(names);
    // A shorter list can leave the old index past the end: level 5 of six names becomes 2 when
    // three are set.
    s_level = clampLevel(s_level);
}

const std::vector<std::string>& QualitySettings::names() {
    return s_names;
}
int QualitySettings::GetQualityLevel() {
    return s_level;
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    s_level = clampLevel(index);
    s_expensive = applyExpensiveChanges;
}

bool QualitySettings::lastAppliedExpensiveChanges() {
    return s_expensive;
}

} // namespace engine
