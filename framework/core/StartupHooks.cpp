/*
 * Keeps a list of named functions and runs those of one phase, in the order they were added, at
 * most once until the static reset. Add fills the list, and RunPhase marks the phase done, copies
 * its hooks and calls each one guarded.
 */
#include "framework/core/StartupHooks.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "framework/core/KWBSettings.h"

namespace KWB {

namespace {
std::vector<StartupHooks::Hook> s_hooks;
// Indexed by the numeric value of Phase, so a new phase needs another slot here and in the reset.
bool s_ran[2] = {false, false};
const bool s_reset = engine::StaticReset::Register([] {
    s_hooks.clear();
    s_ran[0] = s_ran[1] = false;
});

const char* PhaseText(StartupHooks::Phase p) {
    return p == StartupHooks::Phase::BeforeFirstScene ? "before the first scene" : "after the first scene";
}
} // namespace

void StartupHooks::Add(Phase phase, std::string name, std::function<void()> fn) {
    s_hooks.push_back({phase, std::move(name), std::move(fn)});
}

const std::vector<StartupHooks::Hook>& StartupHooks::hooks() {
    return s_hooks;
}

bool StartupHooks::ran(Phase phase) {
    return s_ran[static_cast<int>(phase)];
}

void StartupHooks::RunPhase(Phase phase) {
    bool& done = s_ran[static_cast<int>(phase)];
    if (done) return;
    // Set before the hooks run, so a hook that calls RunPhase for its own phase returns at once
    // instead of running the list again.
    done = true;
    const bool debug = KWBSettings::settings().scene_loader_debug;
    // A copy, because a hook may call Add, and growing s_hooks would invalidate a loop over it. A
    // hook added to this phase meanwhile is not run.
    std::vector<Hook> list;
    for (const Hook& h : s_hooks)
        if (h.phase == phase) list.push_back(h);
    if (debug)
        engine::Log::Info("KWB ► Start-up hooks " + std::string(PhaseText(phase)) + ": " +
                          std::to_string(list.size()));
    for (const Hook& h : list) {
        if (debug) engine::Log::Info("KWB ► Start-up hook " + h.name + " (" + PhaseText(phase) + ")");
        try {
            h.fn();
        } catch (const std::exception& e) {
            engine::Log::Exception(e, h.name);
        } catch (...) {
            engine::Log::Error(h.name + " failed with an unknown error");
        }
    }
}

} // namespace KWB
