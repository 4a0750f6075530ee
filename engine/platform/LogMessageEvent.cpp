/*
 * Keeps one sink registered with Log while there are listeners and passes its lines on to them.
 * onLog hands a main-thread line straight to raise and queues a line from another thread until
 * DispatchPending takes it. One mutex guards the listeners, the queue, the thread id and the sink
 * id. It is released before listeners or Log are called, because onLog locks it too and it is not
 * recursive.
 */
#include "engine/platform/LogMessageEvent.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {
struct Line {
    std::string text, stack;
    LogType type;
};
struct State {
    std::mutex mutex;
    std::vector<std::pair<int, LogMessageEvent::Listener>> listeners;
    std::vector<Line> queued;
    std::thread::id mainThread;
    int sinkId = 0;
    int nextId = 1;
};
State& state() {
    static State s;
    return s;
}
// Kept per thread, so lines from other threads are still queued while listeners run on the main
// thread.
thread_local bool t_raising = false;

LogType typeOf(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return LogType::Warning;
    case LogLevel::Error:
        return LogType::Error;
    case LogLevel::Exception:
        return LogType::Exception;
    default:
        return LogType::Log;
    }
}

void raise(const Line& line) {
    // Listeners run from a copy, so they may call Add or Remove; one removed while a line is being
    // raised can still receive that line.
    std::vector<LogMessageEvent::Listener> copy;
    {
        std::lock_guard lock(state().mutex);
        for (auto& [id, l] : state().listeners)
            copy.push_back(l);
    }
    t_raising = true;
    for (auto& l : copy) {
        try {
            l(line.text, line.stack, line.type);
        } catch (...) {
            // A failing listener must not break logging.
        }
    }
    t_raising = false;
}

void onLog(const LogEntry& e) {
    if (t_raising) return;
    auto& s = state();
    Line line{e.text, e.stack, typeOf(e.level)};
    {
        std::lock_guard lock(s.mutex);
        if (std::this_thread::get_id() != s.mainThread) {
            // Once 1000 lines wait, further ones are dropped, which bounds the memory used between
            // dispatches.
            if (s.queued.size() < 1000) s.queued.push_back(std::move(line));
            return;
        }
    }
    raise(line);
}

const bool s_reset = StaticReset::Register([] {
    auto& s = state();
    int sink;
    {
        std::lock_guard lock(s.mutex);
        s.listeners.clear();
        s.queued.clear();
        sink = s.sinkId;
        s.sinkId = 0;
        // An empty id lets the next Add claim its own thread as the main one.
        s.mainThread = {};
    }
    if (sink) Log::RemoveSink(sink);
});
} // namespace

int LogMessageEvent::Add(Listener listener) {
    (void)s_reset;
    auto& s = state();
    bool needSink;
    int id;
    {
        std::lock_guard lock(s.mutex);
        // A thread already chosen by SetMainThread is kept.
        if (s.mainThread == std::thread::id{}) s.mainThread = std::this_thread::get_id();
        id = s.nextId++;
        s.listeners.emplace_back(id, std::move(listener));
        needSink = s.sinkId == 0;
    }
    if (needSink) {
        int sink = Log::AddSink(onLog);
        std::lock_guard lock(s.mutex);
        s.sinkId = sink;
    }
    return id;
}

void LogMessageEvent::Remove(int id) {
    auto& s = state();
    int sink = 0;
    {
        std::lock_guard lock(s.mutex);
        std::erase_if(s.listeners, [id](auto& p) { return p.first == id; });
        if (s.listeners.empty()) {
            sink = s.sinkId;
            s.sinkId = 0;
        }
    }
    if (sink) Log::RemoveSink(sink);
}

void LogMessageEvent::DispatchPending() {
    std::vector<Line> lines;
    {
        std::lock_guard lock(state().mutex);
        // Swapping empties the queue in one step; lines queued while these are raised wait for the
        // next call.
        lines.swap(state().queued);
    }
    for (auto& l : lines)
        raise(l);
}

void LogMessageEvent::SetMainThread() {
    std::lock_guard lock(state().mutex);
    state().mainThread = std::this_thread::get_id();
}

} // namespace engine
