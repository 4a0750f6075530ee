#pragma once
// Calls that run on the main thread at the next frame. The only framework structure other threads may touch:
// Add and AddOneTimeCall may be called from any thread. Each posting thread has its own queue, which the
// dispatcher takes once a frame without a lock on the posting side, so posts from several threads do not
// contend; actions of one thread run in the order posted; a flag tells the dispatcher whether anything was
// posted. The dispatcher (an agent on the
// service container) is made on the main thread at start-up or by the first main-thread post; posts from
// other threads only enqueue. Actions posted while the dispatch runs go to the next frame's dispatch, never
// the same pass.
#include "engine/core/Delegate.h"
#include "framework/core/AgentObject.h"

#include <atomic>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace KWB {

class NextFrameCall : public AgentObject<NextFrameCall> {
public:
    using Action = engine::Delegate<void()>;

    /// Queues the action for the next dispatch (the same action may be queued several times). Any thread.
    static void Add(Action action);
    /// Queues the action unless an equal one (same target and method) is waiting. Any thread.
    static void AddOneTimeCall(Action action);
    /// Whether an equal action is waiting. Any thread.
    static bool Contains(const Action& action);
    /// One player-preference save at the next dispatch, however often it is asked for before it.
    static void SavePrefs();
    /// Start-up hook: makes the dispatcher on the main thread before other threads can post.
    static void StaticAwake();

    /// Marks the calling thread as the main thread (done at every engine start).
    static void BindMainThread();
    static bool IsMainThread();
    /// Number of queued actions (tests and diagnostics).
    static std::size_t pendingCount();

    void Update() override;

private:
    static void CheckAgentGuarded();
};

} // namespace KWB
