#pragma once
// Sends an event to the handlers of an object: every enabled component of the object that implements the
// handler interface, in component order.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <exception>
#include <vector>

namespace engine {

class ExecuteEvents {
public:
    /// Whether `g` has an enabled component implementing H.
    template <class H> static bool CanHandle(const GameObject* g) {
        if (!g || !g->activeInHierarchy()) return false;
        for (auto& c : g->components())
            if (dynamic_cast<H*>(c.get()) && c->isEnabledForHooks() && !c->destroyPending()) return true;
        return false;
    }
    /// The first object from `g` up its parents that handles H, or null.
    template <class H> static GameObject* GetEventHandler(GameObject* g) {
        for (GameObject* o = g; o;
             o = o->transform()->parent() ? o->transform()->parent()->gameObject() : nullptr)
            if (CanHandle<H>(o)) return o;
        return nullptr;
    }
    /// Calls `fn(handler)` on the handlers of `g`; whether there was one.
    template <class H, class F> static bool Execute(GameObject* g, F fn) {
        if (!CanHandle<H>(g)) return false;
        std::vector<Ref<Component>> targets;
        for (auto& c : g->components())
            if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
        bool any = false;
        for (auto& t : targets) {
            Component* c = t.get();
            if (!c || !c->isEnabledForHooks() || c->destroyPending()) continue;
            any = true;
            try {
                fn(*dynamic_cast<H*>(c));
            } catch (const std::exception& e) {
                Log::Exception(e, "Event handler:");
            }
        }
        return any;
    }
    /// Execute on the first handler up the hierarchy; answers the object that handled it, or null.
    template <class H, class F> static GameObject* ExecuteHierarchy(GameObject* g, F fn) {
        GameObject* h = GetEventHandler<H>(g);
        if (h) Execute<H>(h, fn);
        return h;
    }
};

} // namespace engine
