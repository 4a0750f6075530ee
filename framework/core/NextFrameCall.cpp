#include "framework/core/NextFrameCall.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/Utils.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace KWB {

namespace {
// One buffer per posting thread, so posts from different threads never wait on each other: a post locks
// only its own thread's buffer, which the dispatcher takes once a frame. A buffer outlives its thread until
// the dispatcher has taken what it holds.
// Held for a push or a swap only, so a short spin beats sleeping in the kernel.
class SpinLock {
public:
    void lock() {
        for (int spins = 0; m_flag.test_and_set(std::memory_order_acquire); ++spins) {
            if (spins > 64) std::this_thread::yield();
        }
    }
    void unlock() { m_flag.clear(std::memory_order_release); }

private:
    std::atomic_flag m_flag = ATOMIC_FLAG_INIT;
};

struct Buffer {
    SpinLock lock;
    std::vector<NextFrameCall::Action> actions;
    std::atomic<bool> orphaned{false};
};

struct Queue {
    std::mutex buffersLock; // the list of buffers
    std::vector<std::shared_ptr<Buffer>> buffers;
    std::recursive_mutex
        oneTimeLock; // one check-and-add at a time (re-entrant: the agent check runs under it)
    std::vector<NextFrameCall::Action> running; // main thread only
    std::atomic<bool> pending{false};
    std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};
};
Queue& Q() {
    static Queue q;
    return q;
}

struct ThreadBuffer {
    std::shared_ptr<Buffer> buffer;
    ~ThreadBuffer() {
        if (buffer) buffer->orphaned.store(true);
    }
};

Buffer& MyBuffer() {
    thread_local ThreadBuffer mine;
    if (!mine.buffer) {
        mine.buffer = std::make_shared<Buffer>();
        Queue& q = Q();
        std::lock_guard<std::mutex> guard(q.buffersLock);
        q.buffers.push_back(mine.buffer);
    }
    return *mine.buffer;
}

void Push(NextFrameCall::Action&& action) {
    Buffer& b = MyBuffer();
    {
        std::lock_guard<SpinLock> guard(b.lock);
        b.actions.push_back(std::move(action));
    }
    // Written only when clear, so posting threads do not fight over the flag's cache line. A post after the
    // dispatcher took this buffer sees the flag it cleared before (the buffer lock orders the two).
    auto& pending = Q().pending;
    if (!pending.load(std::memory_order_relaxed)) pending.store(true, std::memory_order_release);
}

/// Calls `fn` on every buffer's actions, each under its lock.
template <class Fn> void ForEachBuffer(Fn&& fn) {
    Queue& q = Q();
    std::lock_guard<std::mutex> guard(q.buffersLock);
    for (auto& b : q.buffers) {
        std::lock_guard<SpinLock> g(b->lock);
        fn(b->actions);
    }
}

bool Waiting(const NextFrameCall::Action& action) {
    bool found = false;
    ForEachBuffer([&](std::vector<NextFrameCall::Action>& actions) {
        found = found || std::find(actions.begin(), actions.end(), action) != actions.end();
    });
    return found;
}

const bool s_reset = engine::StaticReset::Register([] {
    Queue& q = Q();
    std::lock_guard<std::recursive_mutex> oneTime(q.oneTimeLock);
    ForEachBuffer([](std::vector<NextFrameCall::Action>& actions) { actions.clear(); });
    q.running.clear();
    q.pending.store(false);
});

void SavePrefsNow() {
    engine::PlayerPrefs::Save();
}
} // namespace

void NextFrameCall::BindMainThread() {
    Q().mainThread.store(std::this_thread::get_id());
}

bool NextFrameCall::IsMainThread() {
    return Q().mainThread.load() == std::this_thread::get_id();
}

void NextFrameCall::CheckAgentGuarded() {
    // Engine objects are touched on the main thread only; other threads rely on the dispatcher made at
    // start-up.
    if (!IsMainThread()) return;
    try {
        CheckAgent();
    } catch (const std::exception& e) {
        Utils::LogException(e, "NextFrameCall");
    }
}

void NextFrameCall::Add(Action action) {
    if (!action) {
        engine::Log::Error("NextFrameCall Add empty Action");
        return;
    }
    Push(std::move(action));
    CheckAgentGuarded();
}

void NextFrameCall::AddOneTimeCall(Action action) {
    if (!action) {
        engine::Log::Error("NextFrameCall Add empty Action");
        return;
    }
    std::lock_guard<std::recursive_mutex> guard(Q().oneTimeLock);
    if (Waiting(action)) return;
    Push(std::move(action));
    CheckAgentGuarded();
}

bool NextFrameCall::Contains(const Action& action) {
    std::lock_guard<std::recursive_mutex> guard(Q().oneTimeLock);
    return Waiting(action);
}

void NextFrameCall::SavePrefs() {
    AddOneTimeCall(Action(&SavePrefsNow));
}

void NextFrameCall::StaticAwake() {
    AwakeStatic::Done(typeid(NextFrameCall));
    CheckAgent();
}

std::size_t NextFrameCall::pendingCount() {
    std::size_t n = 0;
    ForEachBuffer([&](std::vector<Action>& actions) { n += actions.size(); });
    return n;
}

void NextFrameCall::Update() {
    Queue& q = Q();
    if (!q.pending.exchange(false, std::memory_order_acq_rel)) return;
    {
        // Taken in one step for the one-time check; what is posted from here on waits for the next frame.
        std::lock_guard<std::recursive_mutex> oneTime(q.oneTimeLock);
        std::lock_guard<std::mutex> guard(q.buffersLock);
        for (auto& b : q.buffers) {
            std::lock_guard<SpinLock> g(b->lock);
            if (q.running.empty())
                q.running.swap(b->actions);
            else
                std::move(b->actions.begin(), b->actions.end(), std::back_inserter(q.running));
            b->actions.clear();
        }
        std::erase_if(q.buffers, [](const std::shared_ptr<Buffer>& b) {
            return b->orphaned.load() && b->actions.empty();
        });
    }
    for (std::size_t i = 0; i < q.running.size(); ++i) {
        try {
            q.running[i]();
        } catch (const std::exception& e) {
            Utils::LogException(e, "NextFramecall");
        } catch (...) {
            Utils::LogException(std::current_exception(), "NextFramecall");
        }
    }
    q.running.clear();
}

} // namespace KWB
