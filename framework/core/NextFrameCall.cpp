#include "framework/core/NextFrameCall.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/Utils.h"

#include <algorithm>

namespace KWB {

namespace {
struct Queue {
    std::recursive_mutex lock; // re-entrant: the agent check of AddOneTimeCall runs under it
    std::vector<NextFrameCall::Action> queue;
    std::vector<NextFrameCall::Action> buffer; // main thread only
    std::atomic<bool> pending{false};
    std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};
    Queue() {
        queue.reserve(8);
        buffer.reserve(8);
    }
};
Queue& Q() {
    static Queue q;
    return q;
}
const bool s_reset = engine::StaticReset::Register([] {
    Queue& q = Q();
    std::lock_guard<std::recursive_mutex> guard(q.lock);
    q.queue.clear();
    q.buffer.clear();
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
    Queue& q = Q();
    {
        std::lock_guard<std::recursive_mutex> guard(q.lock);
        q.queue.push_back(std::move(action));
        q.pending.store(true);
    }
    CheckAgentGuarded();
}

void NextFrameCall::AddOneTimeCall(Action action) {
    if (!action) {
        engine::Log::Error("NextFrameCall Add empty Action");
        return;
    }
    Queue& q = Q();
    std::lock_guard<std::recursive_mutex> guard(q.lock);
    if (std::find(q.queue.begin(), q.queue.end(), action) != q.queue.end()) return;
    q.queue.push_back(std::move(action));
    q.pending.store(true);
    CheckAgentGuarded();
}

bool NextFrameCall::Contains(const Action& action) {
    Queue& q = Q();
    std::lock_guard<std::recursive_mutex> guard(q.lock);
    return std::find(q.queue.begin(), q.queue.end(), action) != q.queue.end();
}

void NextFrameCall::SavePrefs() {
    AddOneTimeCall(Action(&SavePrefsNow));
}

void NextFrameCall::StaticAwake() {
    AwakeStatic::Done(typeid(NextFrameCall));
    CheckAgent();
}

std::size_t NextFrameCall::pendingCount() {
    Queue& q = Q();
    std::lock_guard<std::recursive_mutex> guard(q.lock);
    return q.queue.size();
}

void NextFrameCall::Update() {
    Queue& q = Q();
    if (!q.pending.load()) return;
    {
        std::lock_guard<std::recursive_mutex> guard(q.lock);
        if (q.queue.empty()) return;
        for (auto& a : q.queue)
            q.buffer.push_back(std::move(a));
        q.queue.clear();
        q.pending.store(false);
    }
    for (std::size_t i = 0; i < q.buffer.size(); ++i) {
        try {
            q.buffer[i]();
        } catch (const std::exception& e) {
            Utils::LogException(e, "NextFramecall");
        } catch (...) {
            Utils::LogException(std::current_exception(), "NextFramecall");
        }
    }
    q.buffer.clear();
}

} // namespace KWB
