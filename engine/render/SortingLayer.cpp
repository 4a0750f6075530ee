/*
 * Keeps the draw order of sorting layers as a list of names, where a list set in code hides the
 * project's. SetLayers and a static reset raise a generation number, so an index cached from
 * IndexOf can be checked for staleness without a new search.
 */
#include "engine/render/SortingLayer.h"

#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/StaticReset.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string> s_layers; // set in code; empty: the project's list
unsigned s_generation = 1;
const bool s_reset = StaticReset::Register([] {
    s_layers.clear();
    ++s_generation;
});
} // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    (void)s_reset;
    // A list of "UI" alone becomes "Default", "UI", so "UI" gets index 1. A "Default" already in
    // the list keeps its place.
    if (!names.empty() && std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    s_layers = std::move(names);
    ++s_generation;
}

const std::vector<std::string>& SortingLayer::layers() {
    return s_layers.empty() ? ProjectSettings::sortingLayers() : s_layers;
}

int SortingLayer::IndexOf(std::string_view name) {
    const auto& list = layers();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    if (!name.empty())
        Log::WarningOnce("sorting-layer:" + std::string(name),
                         "Unknown sorting layer '" + std::string(name) + "'; drawn as Default");
    // An empty name comes here without a warning. In the list "Back", "Default" the answer is 1,
    // not 0.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == "Default") return static_cast<int>(i);
    return 0;
}

bool SortingLayer::Exists(std::string_view name) {
    const auto& list = layers();
    return std::find(list.begin(), list.end(), name) != list.end();
}

unsigned SortingLayer::generation() {
    return s_generation;
}

} // namespace engine
