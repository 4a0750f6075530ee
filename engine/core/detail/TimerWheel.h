#pragma once
// Timed waits by due time: a ring of buckets 1/32 s wide over the next 256 s, and a heap beyond. Queuing is
// a push; a pass visits only the buckets its clock went past, so its cost follows the waits due, not the
// waits stored.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

struct TimerEntry {
    double due;
    std::uint32_t ticket; // the wait's ticket: unique, and in order of waiting
    std::uint32_t slot;   // the run's slot
};

class TimerWheel {
public:
    TimerWheel() : m_ring(kRing) {}

    std::size_t size() const { return m_size; }

    void push(TimerEntry e) {
        std::int64_t b = std::max(bucketOf(e.due), m_next);
        if (b - m_next >= static_cast<std::int64_t>(kRing)) {
            m_far.push_back(e);
            std::push_heap(m_far.begin(), m_far.end(), later);
        } else {
            m_ring[static_cast<std::size_t>(b) % kRing].push_back(e);
        }
        ++m_size;
    }

    /// Moves the entries due by `now` to `out`, earliest first (ties in order of waiting).
    void takeDue(double now, std::vector<TimerEntry>& out) {
        std::size_t from = out.size();
        std::size_t taken = 0;
        std::int64_t last = std::max(bucketOf(now), m_next);
        std::int64_t visits = std::min<std::int64_t>(last - m_next + 1, kRing);
        for (std::int64_t i = 0; i < visits; ++i)
            taken += takeFrom(m_ring[static_cast<std::size_t>(m_next + i) % kRing], now, out);
        m_size -= taken;
        m_next = last;
        while (!m_far.empty() && bucketOf(m_far.front().due) - m_next < static_cast<std::int64_t>(kRing)) {
            std::pop_heap(m_far.begin(), m_far.end(), later);
            TimerEntry e = m_far.back();
            m_far.pop_back();
            --m_size;
            if (e.due <= now)
                out.push_back(e);
            else
                push(e);
        }
        std::sort(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(),
                  [](const TimerEntry& a, const TimerEntry& b) { return later(b, a); });
    }

    /// Keeps the entries `keep` answers true for.
    template <class Keep> void filter(Keep&& keep) {
        auto drop = [&](const TimerEntry& e) { return !keep(e); };
        m_size = 0;
        for (auto& b : m_ring) {
            std::erase_if(b, drop);
            m_size += b.size();
        }
        std::erase_if(m_far, drop);
        std::make_heap(m_far.begin(), m_far.end(), later);
        m_size += m_far.size();
    }

    void clear() {
        for (auto& b : m_ring)
            b.clear();
        m_far.clear();
        m_size = 0;
        m_next = 0;
    }

private:
    static constexpr std::size_t kRing = 8192;
    static constexpr double kPerSecond = 32;

    static std::int64_t bucketOf(double t) {
        double b = std::floor(t * kPerSecond);
        return b < 0 ? 0 : b > 1e15 ? static_cast<std::int64_t>(1e15) : static_cast<std::int64_t>(b);
    }
    static bool later(const TimerEntry& a, const TimerEntry& b) {
        return a.due != b.due ? a.due > b.due : a.ticket > b.ticket;
    }
    static std::size_t takeFrom(std::vector<TimerEntry>& bucket, double now, std::vector<TimerEntry>& out) {
        std::size_t before = bucket.size();
        std::size_t keep = 0;
        for (const TimerEntry& e : bucket) {
            if (e.due <= now)
                out.push_back(e);
            else
                bucket[keep++] = e;
        }
        bucket.resize(keep);
        return before - keep;
    }

    std::vector<std::vector<TimerEntry>> m_ring;
    std::vector<TimerEntry> m_far; // a min-heap by due time
    std::int64_t m_next = 0;       // the first bucket not yet wholly taken
    std::size_t m_size = 0;
};

} // namespace engine
