#pragma once
// The log-message event: every engine::Log line as (text, stack text, type). Lines written on the
// main thread reach the listeners at once; lines from other threads wait for DispatchPending, which
// the frame loop calls once a frame. Lines logged by a listener itself are not raised again.
#include <functional>
#include <string>

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

class LogMessageEvent {
public:
    using Listener = std::function<void(const std::string& text, const std::string& stack, LogType type)>;

    /// Adds a listener; answers an id for Remove.
    /// @warning Main thread only.
    static int Add(Listener listener);
    /// Removes a handler added by Add.
    static void Remove(int id);
    /// Raises the lines queued from other threads.
    /// @warning Main thread only.
    static void DispatchPending();
    /// Marks the calling thread as the main thread (default: the thread of the first Add).
    static void SetMainThread();
};

} // namespace engine
