#pragma once
// A four-way min-heap of timed waits: shallow, with each node's children in one cache line.
#include <cstdint>
#include <vector>

namespace engine {

struct TimerEntry {
    double due;
    std::uint32_t ticket; // the wait's ticket: unique, and in order of waiting
    std::uint32_t slot;   // the run's slot
};

class TimerHeap {
public:
    bool empty() const { return m_v.empty(); }
    std::size_t size() const { return m_v.size(); }
    const TimerEntry& top() const { return m_v.front(); }
    void clear() { m_v.clear(); }

    void push(TimerEntry e) {
        std::size_t i = m_v.size();
        m_v.push_back(e);
        while (i > 0) {
            std::size_t parent = (i - 1) / 4;
            if (!before(e, m_v[parent])) break;
            m_v[i] = m_v[parent];
            i = parent;
        }
        m_v[i] = e;
    }

    void pop() {
        TimerEntry last = m_v.back();
        m_v.pop_back();
        if (!m_v.empty()) siftDown(0, last);
    }

    /// Keeps the entries `keep` answers true for.
    template <class Keep> void filter(Keep&& keep) {
        std::erase_if(m_v, [&](const TimerEntry& e) { return !keep(e); });
        for (std::size_t i = m_v.size() / 4 + 1; i-- > 0;)
            if (i < m_v.size()) siftDown(i, m_v[i]);
    }

private:
    static bool before(const TimerEntry& a, const TimerEntry& b) {
        return a.due < b.due || (a.due == b.due && a.ticket < b.ticket);
    }
    void siftDown(std::size_t i, TimerEntry e) {
        std::size_t n = m_v.size();
        while (true) {
            std::size_t first = i * 4 + 1;
            if (first >= n) break;
            std::size_t best = first;
            std::size_t end = first + 4 < n ? first + 4 : n;
            for (std::size_t c = first + 1; c < end; ++c)
                best = before(m_v[c], m_v[best]) ? c : best;
            if (!before(m_v[best], e)) break;
            m_v[i] = m_v[best];
            i = best;
        }
        m_v[i] = e;
    }

    std::vector<TimerEntry> m_v;
};

} // namespace engine
