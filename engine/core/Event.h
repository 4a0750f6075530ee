#pragma once
// A plain multicast event. Raised on a snapshot of its handlers, in the order they were added; a handler that
// throws stops the rest of that raise (the exception reaches the raiser). Handlers whose engine object has
// been destroyed are skipped and dropped. Remove takes away the last handler equal to the one given.
#include "engine/core/Delegate.h"

#include <algorithm>
#include <vector>

namespace engine {

template <class... A> class Event {
public:
    using Handler = Delegate<void(A...)>;

    void Add(Handler h) {
        if (h) m_handlers.push_back(std::move(h));
    }
    /// Removes the last handler equal to `h`; returns whether one was found.
    bool Remove(const Handler& h) {
        for (auto it = m_handlers.rbegin(); it != m_handlers.rend(); ++it)
            if (*it == h) {
                m_handlers.erase(std::next(it).base());
                return true;
            }
        return false;
    }
    Event& operator+=(Handler h) {
        Add(std::move(h));
        return *this;
    }
    Event& operator-=(const Handler& h) {
        Remove(h);
        return *this;
    }
    bool Contains(const Handler& h) const {
        return std::find(m_handlers.begin(), m_handlers.end(), h) != m_handlers.end();
    }
    void Clear() { m_handlers.clear(); }
    bool empty() const { return m_handlers.empty(); }
    std::size_t count() const { return m_handlers.size(); }

    /// Calls every handler of a snapshot taken now.
    void Raise(A... a) {
        std::erase_if(m_handlers, [](const Handler& h) { return !h.targetAlive(); });
        auto snapshot = m_handlers;
        for (auto& h : snapshot)
            if (h.targetAlive()) h(a...);
    }
    void operator()(A... a) { Raise(a...); }

private:
    std::vector<Handler> m_handlers;
};

} // namespace engine
