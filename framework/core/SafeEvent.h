#pragma once
// An exception-safe multicast event. Handlers run in the order they were added, without duplicates (equal
// delegates: same target and method). A handler that throws is logged ("SafeEvent ...") and dropped; the
// others run on. Handlers removed during a raise are not called; a handler added during a raise runs in the
// same pass unless it was added while the entry that was last at that moment ran. Entries stay in place until
// no raise walks the list, so a handler may add or remove any handler (itself included) while the event runs.
#include "engine/core/Delegate.h"
#include "framework/core/Utils.h"

#include <exception>
#include <list>
#include <memory>

namespace KWB {

template <class Sig> class SafeEvent;

template <class... A> class SafeEvent<void(A...)> {
public:
    using Handler = engine::Delegate<void(A...)>;

    SafeEvent() : m_list(std::make_shared<List>()) {}
    SafeEvent(const SafeEvent&) = delete;
    SafeEvent& operator=(const SafeEvent&) = delete;

    /// Appends the handler unless an equal one is listed; an empty handler changes nothing.
    SafeEvent& operator+=(Handler h) {
        Add(std::move(h));
        return *this;
    }
    /// Removes the first equal handler.
    SafeEvent& operator-=(const Handler& h) {
        Remove(h);
        return *this;
    }
    bool Add(Handler h) {
        if (!h || Contains(h)) return false;
        m_list->nodes.push_back(Node{std::move(h), false});
        return true;
    }
    bool Remove(const Handler& h) {
        if (!h) return false;
        for (auto it = m_list->nodes.begin(); it != m_list->nodes.end(); ++it)
            if (!it->removed && it->handler == h) {
                drop(*m_list, it);
                return true;
            }
        return false;
    }
    bool Contains(const Handler& h) const {
        for (const Node& n : m_list->nodes)
            if (!n.removed && n.handler == h) return true;
        return false;
    }
    /// True when at least one handler is listed.
    explicit operator bool() const { return Count() > 0; }
    int Count() const {
        int c = 0;
        for (const Node& n : m_list->nodes)
            c += n.removed ? 0 : 1;
        return c;
    }
    void Clear() {
        for (auto it = m_list->nodes.begin(); it != m_list->nodes.end();) {
            auto next = std::next(it);
            drop(*m_list, it);
            it = next;
        }
    }

    /// Calls every handler in order; see the header comment for changes made during the call.
    void Invoke(A... args) {
        std::shared_ptr<List> list = m_list;
        ++list->walking;
        for (auto it = list->nodes.begin(); it != list->nodes.end();) {
            auto next = std::next(it);
            if (!it->removed) {
                if (!it->handler.callable()) {
                    drop(*list, it);
                } else {
                    try {
                        it->handler(args...);
                    } catch (const std::exception& e) {
                        Utils::LogException(e, "SafeEvent");
                        drop(*list, it);
                    } catch (...) {
                        Utils::LogException(std::current_exception(), "SafeEvent");
                        drop(*list, it);
                    }
                }
            }
            it = next;
        }
        if (--list->walking == 0) sweep(*list);
    }
    void operator()(A... args) { Invoke(args...); }

    /// Calls every handler once and empties the event; handlers added meanwhile go to the new list and wait.
    void InvokeAndClear(A... args) {
        if (Count() == 0) return;
        std::shared_ptr<List> old = std::exchange(m_list, std::make_shared<List>());
        ++old->walking;
        for (auto it = old->nodes.begin(); it != old->nodes.end(); ++it) {
            if (it->removed || !it->handler.callable()) continue;
            try {
                it->handler(args...);
            } catch (const std::exception& e) {
                Utils::LogException(e, "SafeEvent");
            } catch (...) {
                Utils::LogException(std::current_exception(), "SafeEvent");
            }
        }
        --old->walking;
        for (Node& n : old->nodes)
            n.removed = true;
        if (old->walking == 0) old->nodes.clear();
    }

private:
    struct Node {
        Handler handler;
        bool removed;
    };
    struct List {
        std::list<Node> nodes;
        int walking = 0;
    };
    static void drop(List& l, typename std::list<Node>::iterator it) {
        if (l.walking > 0)
            it->removed = true;
        else
            l.nodes.erase(it);
    }
    static void sweep(List& l) {
        l.nodes.remove_if([](const Node& n) { return n.removed; });
    }

    std::shared_ptr<List> m_list;
};

} // namespace KWB
