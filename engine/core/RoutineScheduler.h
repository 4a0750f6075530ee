#pragma once
// Internal: runs routines and timed calls for the frame loop.
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Behaviour;
class Component;

class RoutineScheduler {
public:
    /// Starts a run hosted by `owner`; runs its first step now. Returns 0 when it ended in that step.
    static int Start(Behaviour* owner, Routine routine, std::string name);
    static void Stop(int id);
    static void StopByName(Behaviour* owner, std::string_view name);
    static void StopAllFor(Behaviour* owner);
    static bool IsRunning(int id);

    /// Frame-loop passes.
    static void RunFramePass();
    static void RunFixedPass();
    static void RunEndOfFramePass();

    /// Timed calls by name.
    static void AddInvoke(Behaviour* owner, std::string name, std::function<void()> fn, double delay,
                          double rate);
    /// Cancels the owner's calls of that name (all when empty).
    static void CancelInvokes(Behaviour* owner, std::string_view name);
    static bool IsInvoking(const Behaviour* owner, std::string_view name);
    static void RunInvokes();

    static std::size_t runCount();
    static void Reset();
};

} // namespace engine
