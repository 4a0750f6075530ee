/*
 * Keeps the named mixer groups in one mutex-guarded list, which Find and Define search by exact
 * name. A static reset empties the list, but a group held elsewhere lives on outside it.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/core/StaticReset.h"

#include <mutex>

namespace engine {

namespace {
struct Registry {
    std::mutex mutex;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups;
};
Registry& registry() {
    static Registry r;
    static const bool registered = StaticReset::Register([] {
        std::lock_guard lock(r.mutex);
        r.groups.clear();
    });
    (void)registered;
    return r;
}
} // namespace

std::shared_ptr<AudioMixerGroup> AudioMixerGroup::Find(std::string_view name) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    for (auto& g : r.groups)
        if (g->name() == name) return g;
    return nullptr;
}

// Search and insertion share one lock, so two threads defining the same name get the same group.
std::shared_ptr<AudioMixerGroup> AudioMixerGroup::Define(std::string_view name) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    for (auto& g : r.groups)
        if (g->name() == name) return g;
    r.groups.push_back(std::make_shared<AudioMixerGroup>(std::string(name)));
    return r.groups.back();
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixerGroup::All() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // Returns a copy, so callers can walk it without the lock.
    return r.groups;
}

} // namespace engine
