#pragma once
// The components a system works on while they are active (cameras, canvases, colliders, animators...):
// each joins when it becomes active and leaves when it stops or is destroyed. Items keep the order in which
// they joined; adding a listed item or removing an absent one does nothing. A walk may add and remove items:
// it skips those removed before their turn and does not visit those added after it began.
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

template <class T> class ActiveList {
public:
    /// Appends `item` unless it is listed already.
    void Add(T* item) {
        if (!item || m_pos.count(item)) return;
        m_pos.emplace(item, m_items.size());
        m_items.push_back(item);
    }
    /// Puts `item` first, moving it there when it is listed.
    /// @warning Not during ForEach.
    void AddFirst(T* item) {
        if (!item) return;
        Remove(item);
        compact();
        m_items.insert(m_items.begin(), item);
        reindex();
    }
    /// Removes `item` when listed; the others keep their order.
    void Remove(T* item) {
        auto it = m_pos.find(item);
        if (it == m_pos.end()) return;
        m_items[it->second] = nullptr;
        m_pos.erase(it);
        ++m_holes;
        if (m_holes * 2 > m_items.size()) compact();
    }
    bool Contains(const T* item) const { return m_pos.count(const_cast<T*>(item)) != 0; }
    std::size_t size() const { return m_pos.size(); }
    bool empty() const { return m_pos.empty(); }
    /// The item that joined first, or null.
    T* front() const {
        for (T* t : m_items)
            if (t) return t;
        return nullptr;
    }
    /// A copy of the listed items in order.
    std::vector<T*> items() const {
        std::vector<T*> out;
        out.reserve(m_pos.size());
        for (T* t : m_items)
            if (t) out.push_back(t);
        return out;
    }
    /// Calls `fn` for each item listed when the walk begins and still listed at its turn.
    template <class F> void ForEach(F&& fn) {
        Walk walk{*this};
        const std::size_t n = m_items.size();
        for (std::size_t i = 0; i < n && i < m_items.size(); ++i)
            if (T* t = m_items[i]) fn(t);
    }
    void Clear() {
        m_items.clear();
        m_pos.clear();
        m_holes = 0;
    }

private:
    struct Walk {
        ActiveList& list;
        explicit Walk(ActiveList& l) : list(l) { ++list.m_walking; }
        ~Walk() {
            if (--list.m_walking == 0 && list.m_holes * 2 > list.m_items.size()) list.compact();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
    };
    void compact() {
        if (m_walking || !m_holes) return;
        std::erase(m_items, nullptr);
        m_holes = 0;
        reindex();
    }
    void reindex() {
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i]) m_pos[m_items[i]] = i;
    }

    std::vector<T*> m_items; ///< in joining order; null where an item left during a walk
    std::unordered_map<T*, std::size_t> m_pos;
    std::size_t m_holes = 0;
    int m_walking = 0;
};

} // namespace engine
