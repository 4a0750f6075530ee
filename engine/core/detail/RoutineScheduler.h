#pragma once
// Runs routines and timed calls for the frame loop (engine only; other layers use Behaviour and Coroutine).
// Each pass touches only the routines due in it: one list per wait kind (next frame, fixed step, end of
// frame, polled waits) and one timer wheel per clock for timed waits. A handle is a slot and a serial, so
// finding a run is one index; a stopped run leaves a stale entry that its list skips and compacts away.
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Behaviour;

class RoutineScheduler {
public:
    /// Starts a run hosted by `owner` and runs its first step now. The handle of a run that ended in that
    /// step is no longer running.
    static std::uint64_t Start(Behaviour* owner, Routine routine, std::string name);
    static void Stop(std::uint64_t id);
    static void StopByName(Behaviour* owner, std::string_view name);
    /// Stops the owner's runs, and only those, in start order.
    static void StopAllFor(Behaviour* owner);
    static bool IsRunning(std::uint64_t id);

    /// Frame-loop passes (with no run alive, a pass costs no call).
    static void RunFramePass() {
        if (live) runFramePass();
    }
    static void RunFixedPass() {
        if (live) runFixedPass();
    }
    static void RunEndOfFramePass() {
        if (live) runEndOfFramePass();
    }

    /// Timed calls by name.
    static void AddInvoke(Behaviour* owner, std::string name, std::function<void()> fn, double delay,
                          double rate);
    /// Cancels the owner's calls of that name (all when empty).
    static void CancelInvokes(Behaviour* owner, std::string_view name);
    static bool IsInvoking(const Behaviour* owner, std::string_view name);
    static void RunInvokes() {
        if (invokesQueued) runInvokes();
    }

    static std::size_t runCount() { return live; }
    static void Reset();

    /// Runs alive, and whether a timed call waits: kept by the scheduler, read by the passes above.
    static inline std::size_t live = 0;
    static inline bool invokesQueued = false;

private:
    static void runFramePass();
    static void runFixedPass();
    static void runEndOfFramePass();
    static void runInvokes();
};

} // namespace engine
