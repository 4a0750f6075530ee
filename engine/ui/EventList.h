#pragma once
// An event with two kinds of listeners: persistent calls from scene data (a target component, a registered
// method name and an optional constant argument, called through TypeRegistry::CallMethod) and runtime
// listeners added in code. Invoke calls the persistent calls first, then the runtime listeners.
// Scene data: {"calls": [{"target": {"ref": "Obj", "component": "Type"}, "method": "Name", "argument": 1}]}
// or the list of calls alone. A call without "argument" passes the event's own first value when it has one.
#include "engine/core/Delegate.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

#include <string>
#include <vector>

namespace engine {

/// One binding from scene data.
struct PersistentCall {
    Ref<Component> target;
    std::string method;
    Argument argument;
    bool hasArgument = false;
};

namespace detail {
Argument ToArgument(bool v);
Argument ToArgument(int v);
Argument ToArgument(float v);
Argument ToArgument(const std::string& v);
template <class T> Argument ToArgument(const T&) {
    return {};
}
void ReadPersistentCalls(const nlohmann::json& j, std::vector<PersistentCall>& calls, LoadContext& ctx);
void InvokePersistent(const PersistentCall& call, const Argument& eventValue);
} // namespace detail

template <class... A> class EventList {
public:
    using Listener = Delegate<void(A...)>;

    /// Adds a runtime listener (duplicates allowed, called in order of addition).
    void AddListener(Listener l) {
        if (l) m_listeners.push_back(std::move(l));
    }
    /// Removes the last runtime listener equal to `l`.
    void RemoveListener(const Listener& l) {
        for (auto it = m_listeners.rbegin(); it != m_listeners.rend(); ++it)
            if (*it == l) {
                m_listeners.erase(std::next(it).base());
                return;
            }
    }
    /// Drops every runtime listener (persistent calls stay).
    void RemoveAllListeners() { m_listeners.clear(); }
    /// Calls the persistent calls, then a snapshot of the runtime listeners.
    void Invoke(A... a) {
        Argument value;
        if constexpr (sizeof...(A) > 0) value = firstArgument(a...);
        auto calls = m_calls;
        for (auto& c : calls)
            detail::InvokePersistent(c, value);
        std::erase_if(m_listeners, [](const Listener& l) { return !l.targetAlive(); });
        auto snapshot = m_listeners;
        for (auto& l : snapshot)
            if (l.targetAlive()) l(a...);
    }
    int GetPersistentEventCount() const { return static_cast<int>(m_calls.size()); }
    std::size_t listenerCount() const { return m_listeners.size(); }
    std::vector<PersistentCall>& persistentCalls() { return m_calls; }
    const std::vector<PersistentCall>& persistentCalls() const { return m_calls; }
    /// Adds a persistent call in code (as scene data would).
    void AddPersistentCall(Component* target, std::string method, Argument arg = {}) {
        PersistentCall c;
        c.target = Ref<Component>(target);
        c.method = std::move(method);
        c.hasArgument = arg.index() != 0;
        c.argument = std::move(arg);
        m_calls.push_back(std::move(c));
    }

private:
    template <class F, class... R> static Argument firstArgument(const F& f, const R&...) {
        return detail::ToArgument(f);
    }
    std::vector<PersistentCall> m_calls;
    std::vector<Listener> m_listeners;
};

template <class... A> struct FieldCodec<EventList<A...>> {
    static void Read(const nlohmann::json& j, EventList<A...>& v, LoadContext& ctx) {
        detail::ReadPersistentCalls(j, v.persistentCalls(), ctx);
    }
    /// Copies persistent calls (targets remapped into the copy); runtime listeners are not copied.
    static void Copy(const EventList<A...>& src, EventList<A...>& dst, CloneContext& ctx) {
        dst.persistentCalls() = src.persistentCalls();
        for (auto& c : dst.persistentCalls())
            if (c.target.alive()) c.target = Ref<Component>(ctx.Remap(c.target.get()));
        for (auto& c : dst.persistentCalls())
            if (auto* r = std::get_if<Ref<Object>>(&c.argument); r && r->alive())
                c.argument = Ref<Object>(ctx.Remap(r->get()));
    }
};

} // namespace engine
