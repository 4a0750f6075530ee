#include "engine/platform/QualitySettings.h"

#include "engine/core/StaticReset.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string> g_names;
int g_level = 0;
bool g_expensive = true;
const bool g_reset = StaticReset::Register([] {
    g_names.clear();
    g_level = 0;
    g_expensive = true;
});

int clampLevel(int i) {
    return g_names.empty() ? 0 : std::clamp(i, 0, static_cast<int>(g_names.size()) - 1);
}
} // namespace

void QualitySettings::SetNames(std::vector<std::string> names) {
    (void)g_reset;
    g_names = std::move(names);
    g_level = clampLevel(g_level);
}

const std::vector<std::string>& QualitySettings::names() {
    return g_names;
}
int QualitySettings::GetQualityLevel() {
    return g_level;
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    g_level = clampLevel(index);
    g_expensive = applyExpensiveChanges;
}

bool QualitySettings::lastAppliedExpensiveChanges() {
    return g_expensive;
}

} // namespace engine
