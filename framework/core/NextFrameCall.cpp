#include "framework/core/NextFrameCall.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/Utils.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

namespace KWB {

namespace {
using Action = NextFrameCall::Action;

// One queue per posting thread: its thread appends, the dispatcher takes, and neither waits for the other
// (no lock on a post). Actions sit in chunks; a chunk's count is published after its action is built, and a
// full chunk is dropped by the dispatcher once the next one is linked. What other threads may read of a
// queue (the one-time checks) is read under the one-time lock, which the dispatcher also holds while it
// takes. A queue outlives its thread until the dispatcher has taken what it holds.
class ThreadQueue {
public:
    ThreadQueue() : m_head(new Chunk), m_tail(m_head) {}
    ~ThreadQueue() {
        Take([](Action&&) {});
        delete m_head;
        delete m_spare.load();
    }
    ThreadQueue(const ThreadQueue&) = delete;
    ThreadQueue& operator=(const ThreadQueue&) = delete;

    /// Its own thread only.
    void Push(Action&& a) {
        if (m_tailCount == Chunk::kSize) {
            Chunk* next = m_spare.exchange(nullptr, std::memory_order_acquire);
            if (next) {
                next->count.store(0, std::memory_order_relaxed);
                next->next.store(nullptr, std::memory_order_relaxed);
            } else {
                next = new Chunk;
            }
            m_tail->next.store(next, std::memory_order_release);
            m_tail = next;
            m_tailCount = 0;
        }
        new (m_tail->at(m_tailCount)) Action(std::move(a));
        m_tail->count.store(++m_tailCount, std::memory_order_release);
    }

    /// The dispatcher (one at a time): hands every published action to `fn`, in order.
    template <class Fn> void Take(Fn&& fn) {
        while (true) {
            std::uint32_t n = m_head->count.load(std::memory_order_acquire);
            for (; m_read < n; ++m_read) {
                Action* a = m_head->at(m_read);
                fn(std::move(*a));
                a->~Action();
            }
            if (m_read < Chunk::kSize) return;
            Chunk* next = m_head->next.load(std::memory_order_acquire);
            if (!next) return;
            delete m_spare.exchange(m_head, std::memory_order_release); // one emptied chunk goes back
            m_head = next;
            m_read = 0;
        }
    }

    /// Under the one-time lock: whether an equal action is waiting.
    bool Contains(const Action& action) const {
        std::uint32_t from = m_read;
        for (const Chunk* c = m_head; c; c = c->next.load(std::memory_order_acquire), from = 0) {
            std::uint32_t n = c->count.load(std::memory_order_acquire);
            for (std::uint32_t i = from; i < n; ++i)
                if (*c->at(i) == action) return true;
        }
        return false;
    }
    std::size_t Size() const {
        std::size_t total = 0;
        std::uint32_t from = m_read;
        for (const Chunk* c = m_head; c; c = c->next.load(std::memory_order_acquire), from = 0)
            total += c->count.load(std::memory_order_acquire) - from;
        return total;
    }
    bool Drained() const {
        return m_read == m_head->count.load(std::memory_order_acquire) && !m_head->next.load();
    }

    std::atomic<bool> orphaned{false};

private:
    struct Chunk {
        static constexpr std::uint32_t kSize = 256;
        std::atomic<std::uint32_t> count{0};
        std::atomic<Chunk*> next{nullptr};
        alignas(64) unsigned char storage[kSize * sizeof(Action)]; // apart from the counts
        Action* at(std::uint32_t i) { return std::launder(reinterpret_cast<Action*>(storage) + i); }
        const Action* at(std::uint32_t i) const {
            return std::launder(reinterpret_cast<const Action*>(storage) + i);
        }
    };
    // The two sides' fields on cache lines of their own, so a post does not wait on the dispatcher's reads.
    alignas(64) Chunk* m_head; // the dispatcher's
    std::uint32_t m_read = 0;
    alignas(64) Chunk* m_tail; // the posting thread's
    std::uint32_t m_tailCount = 0;
    alignas(64) std::atomic<Chunk*> m_spare{nullptr}; // an emptied chunk for the posting thread to reuse
};

struct Queue {
    std::mutex queuesLock; // the list of queues
    std::vector<std::shared_ptr<ThreadQueue>> queues;
    std::recursive_mutex oneTimeLock; // one-time checks and takes (re-entrant: the agent check runs under it)
    std::vector<Action> running;      // main thread only
    std::atomic<bool> pending{false};
    std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};
};
Queue& Q() {
    static Queue q;
    return q;
}

struct ThreadSlot {
    std::shared_ptr<ThreadQueue> queue;
    ~ThreadSlot() {
        if (queue) queue->orphaned.store(true);
    }
};

ThreadQueue& MyQueue() {
    thread_local ThreadSlot mine;
    if (!mine.queue) {
        mine.queue = std::make_shared<ThreadQueue>();
        Queue& q = Q();
        std::lock_guard<std::mutex> guard(q.queuesLock);
        q.queues.push_back(mine.queue);
    }
    return *mine.queue;
}

void Push(Action&& action) {
    MyQueue().Push(std::move(action));
    // The flag is written only when clear, so posting threads do not fight over its cache line. The fence
    // pairs with the dispatcher's: either it sees this action, or this post sees the flag it cleared.
    std::atomic_thread_fence(std::memory_order_seq_cst);
    auto& pending = Q().pending;
    if (!pending.load(std::memory_order_relaxed)) pending.store(true, std::memory_order_relaxed);
}

/// Calls `fn` on every queue (under the list's lock; take the one-time lock first where it is needed).
template <class Fn> void ForEachQueue(Fn&& fn) {
    Queue& q = Q();
    std::lock_guard<std::mutex> guard(q.queuesLock);
    for (auto& t : q.queues)
        fn(*t);
}

bool Waiting(const Action& action) {
    bool found = false;
    ForEachQueue([&](const ThreadQueue& t) { found = found || t.Contains(action); });
    return found;
}

const bool s_reset = engine::StaticReset::Register([] {
    Queue& q = Q();
    std::lock_guard<std::recursive_mutex> oneTime(q.oneTimeLock);
    ForEachQueue([](ThreadQueue& t) { t.Take([](Action&&) {}); });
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
    std::lock_guard<std::recursive_mutex> oneTime(Q().oneTimeLock);
    std::size_t n = 0;
    ForEachQueue([&](const ThreadQueue& t) { n += t.Size(); });
    return n;
}

void NextFrameCall::Update() {
    Queue& q = Q();
    if (!q.pending.exchange(false, std::memory_order_relaxed)) return;
    std::atomic_thread_fence(std::memory_order_seq_cst);
    {
        // What is posted from here on waits for the next frame.
        std::lock_guard<std::recursive_mutex> oneTime(q.oneTimeLock);
        std::lock_guard<std::mutex> guard(q.queuesLock);
        for (auto& t : q.queues)
            t->Take([&](Action&& a) { q.running.push_back(std::move(a)); });
        std::erase_if(q.queues, [](const std::shared_ptr<ThreadQueue>& t) {
            return t->orphaned.load() && t->Drained();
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
