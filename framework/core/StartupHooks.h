#pragma once
// The framework's start-up hooks: static functions run once per run in one of two phases, in the order of the
// registration list (framework/RegisterTypes.cpp; the list is emptied on every engine start). The executable
// runs phase BeforeFirstScene before it loads the first scene and AfterFirstScene once that scene's objects
// exist. The settings asset is read before the first hook, so every hook sees the project's start-up switch.
// Each hook is guarded: the skip signal and any other error are logged as one line and the next hook runs.
#include <functional>
#include <string>
#include <vector>

namespace KWB {

class StartupHooks {
public:
    enum class Phase { BeforeFirstScene, AfterFirstScene };
    struct Hook {
        Phase phase;
        std::string name;
        std::function<void()> fn;
    };

    /// Adds a hook to the end of the list (the registration list and tests).
    static void Add(Phase phase, std::string name, std::function<void()> fn);
    /// Runs every hook of the phase, once per run; a second call for the same phase does nothing.
    static void RunPhase(Phase phase);
    static const std::vector<Hook>& hooks();
    /// Whether the phase has run in this run.
    static bool ran(Phase phase);
};

} // namespace KWB
