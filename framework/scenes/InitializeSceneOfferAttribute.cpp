/*
 * Keeps one entry per marked type, keyed by its type index, and hands the entries out in the type
 * registry's order. The map itself has no dependable order, so Marked walks the registry and only
 * looks entries up here.
 */
#include "framework/scenes/InitializeSceneOfferAttribute.h"

#include "engine/core/StaticReset.h"

#include <unordered_map>

namespace KWB::SceneManagement {

namespace {
std::unordered_map<std::type_index, InitializeSceneOfferAttribute::Entry> s_entries;
const bool s_reset = engine::StaticReset::Register([] { s_entries.clear(); });
} // namespace

void InitializeSceneOfferAttribute::put(std::type_index type, Entry e) {
    // Marking the same type again replaces its entry.
    s_entries[type] = std::move(e);
}

std::vector<InitializeSceneOfferAttribute::Entry> InitializeSceneOfferAttribute::Marked() {
    std::vector<Entry> out;
    for (const engine::TypeInfo* t : engine::TypeRegistry::Marked(attribute)) {
        auto it = s_entries.find(t->type);
        // A type marked in the registry but without an entry here is skipped.
        if (it != s_entries.end()) out.push_back(it->second);
    }
    return out;
}

} // namespace KWB::SceneManagement
