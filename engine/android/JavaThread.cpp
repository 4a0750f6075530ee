/*
 * Keeps posted work in a list under one mutex and lets a single worker thread take whichever item
 * is due first. The worker holds Core through a shared pointer of its own, so Core can outlive the
 * JavaThread that made it. Posting, finishing an item and stopping all signal one condition
 * variable, on which both the worker and Drain wait; each waiter then checks its own condition
 * again.
 */
#include "engine/android/JavaThread.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace engine::android {

struct JavaThread::Core {
    struct Item {
        std::chrono::steady_clock::time_point due;
        std::uint64_t seq;
        std::function<void()> work;
    };
    std::string name;
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<Item> items;
    std::uint64_t nextSeq = 0;
    // True while an item has left the list but is still executing; without it Drain would return
    // in the middle of the last item.
    bool running = false;
    bool stop = false;

    void run() {
        std::unique_lock lock(mutex);
        while (!stop) {
            if (items.empty()) {
                cv.wait(lock);
                continue;
            }
            // The earliest due time wins and seq breaks ties, so two posts with the same due time
            // run in posting order.
            auto next = std::min_element(items.begin(), items.end(), [](const Item& a, const Item& b) {
                return a.due != b.due ? a.due < b.due : a.seq < b.seq;
            });
            if (next->due > std::chrono::steady_clock::now()) {
                // A copy: posts made while waiting may move the items.
                const auto due = next->due;
                cv.wait_until(lock, due);
                continue;
            }
            Item item = std::move(*next);
            items.erase(next);
            running = true;
            // Work runs unlocked, so it can call Post itself and other threads can post meanwhile.
            lock.unlock();
            try {
                item.work();
            } catch (const std::exception& e) {
                Log::Exception(e, name + ":");
            } catch (...) {
                Log::Error(name + ": unknown exception");
            }
            item.work = nullptr; // release captures before taking the lock again
            lock.lock();
            running = false;
            cv.notify_all();
        }
    }
};

JavaThread::JavaThread(std::string name) : m_core(std::make_shared<Core>()) {
    m_core->name = std::move(name);
    m_thread = std::thread([core = m_core] { core->run(); });
}

JavaThread::~JavaThread() {
    std::vector<Core::Item> dropped;
    {
        std::lock_guard lock(m_core->mutex);
        m_core->stop = true;
        // Swapped out so that the captures of dropped work are destroyed after the lock is
        // released: their destructors may run arbitrary code.
        dropped.swap(m_core->items);
    }
    m_core->cv.notify_all();
    if (!m_thread.joinable()) return;
    // A thread cannot join itself, hence the separate path for destruction from its own work.
    if (isCurrent())
        m_thread.detach(); // the thread keeps its share of Core and ends after this item
    else
        m_thread.join();
}

void JavaThread::Post(std::function<void()> work, std::chrono::milliseconds delay) {
    {
        std::lock_guard lock(m_core->mutex);
        m_core->items.push_back(
            {std::chrono::steady_clock::now() + delay, m_core->nextSeq++, std::move(work)});
    }
    m_core->cv.notify_all();
}

void JavaThread::Drain() {
    std::unique_lock lock(m_core->mutex);
    m_core->cv.wait(lock, [&] { return m_core->stop || (m_core->items.empty() && !m_core->running); });
}

bool JavaThread::isCurrent() const {
    return std::this_thread::get_id() == m_thread.get_id();
}

} // namespace engine::android
