#pragma once
// Items handed to worker threads: each is passed to one call of the work function on one of up to
// `maxThreads` threads, started as the queue needs them. The destructor forgets what is queued and joins.
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

template <class T> class WorkerQueue {
public:
    WorkerQueue(std::function<void(T&)> work, std::size_t maxThreads)
        : m_work(std::move(work)), m_most(std::max<std::size_t>(1, maxThreads)) {}
    ~WorkerQueue() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
            m_queue.clear();
        }
        m_wake.notify_all();
        for (auto& t : m_threads)
            t.join();
    }
    WorkerQueue(const WorkerQueue&) = delete;
    WorkerQueue& operator=(const WorkerQueue&) = delete;

    /// One fewer than the cores, at least one and at most four.
    static std::size_t DefaultThreads() {
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        return std::min<std::size_t>(4, cores - 1);
    }

    void Add(T item) {
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(std::move(item));
            if (m_threads.size() < m_most && m_threads.size() < m_queue.size() + std::size_t(m_busy))
                m_threads.emplace_back([this] { run(); });
        }
        m_wake.notify_one();
    }
    /// Waits until the queue is empty and no item is being worked on.
    void Wait() {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_queue.empty() && m_busy == 0; });
    }
    /// Forgets what is queued and waits for what is under way.
    void Cancel() {
        {
            std::lock_guard lock(m_mutex);
            m_queue.clear();
        }
        Wait();
    }

private:
    void run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_stop) return;
            T item = std::move(m_queue.front());
            m_queue.pop_front();
            ++m_busy;
            lock.unlock();
            m_work(item);
            item = T{}; // released outside the lock
            lock.lock();
            --m_busy;
            if (m_queue.empty() && m_busy == 0) m_idle.notify_all();
        }
    }

    std::function<void(T&)> m_work;
    std::size_t m_most;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<T> m_queue;
    std::vector<std::thread> m_threads;
    int m_busy = 0;
    bool m_stop = false;
};

} // namespace engine
