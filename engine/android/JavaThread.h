#pragma once
// A thread of the Java side: runs posted work in order, each item no earlier than its delay.
// Stand-ins use it to call proxies the way an SDK calls from its own threads. Destroying it drops
// work not yet run and joins the thread (or lets it end by itself when destroyed from its own work).
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace engine::android {

class JavaThread {
public:
    explicit JavaThread(std::string name);
    ~JavaThread();
    JavaThread(const JavaThread&) = delete;
    JavaThread& operator=(const JavaThread&) = delete;

    /// Runs `work` on the thread after `delay`; an exception it throws is logged.
    void Post(std::function<void()> work, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    /// Blocks until the queue is empty and nothing runs, delayed items included (tests).
    /// @warning Not from the thread itself.
    void Drain();
    /// Whether the calling thread is this thread.
    bool isCurrent() const;

    struct Core;

private:
    std::shared_ptr<Core> m_core;
    std::thread m_thread;
};

} // namespace engine::android
