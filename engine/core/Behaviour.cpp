/*
 * Switches a component on and off and hands its routines and timed calls to RoutineScheduler,
 * which keeps the pending ones. Names are resolved through the TypeRegistry entry of the object's
 * type, so by-name calls reach registered methods and routines only. Starting a routine first
 * passes the activity check; a timed call is bound to a callable when it is requested and runs
 * later.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/detail/RoutineScheduler.h"

namespace engine {

// Before Awake, on an inactive object or once destruction is pending, only the flag changes and no
// lifecycle call is made.
void Behaviour::enabled(bool e) {
    if (m_enabled == e) return;
    // Stored before the lifecycle call, so a hook that reads the flag sees the new value and a
    // nested call with the same value returns at once.
    m_enabled = e;
    GameObject* g = gameObject();
    if (!g || destroyPending() || !g->activeInHierarchy() || !awoken()) return;
    if (e)
        Lifecycle::EnableComponent(this);
    else
        Lifecycle::DisableComponent(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return m_enabled && gameObject() && gameObject()->activeInHierarchy();
}

namespace {
// A behaviour without an object is refused like one on an inactive object; the log then shows "?"
// as the name.
bool canStart(const Behaviour* b) {
    if (b->gameObject() && b->gameObject()->activeInHierarchy()) return true;
    Log::Error("Coroutine couldn't be started because the game object '" +
               (b->gameObject() ? b->gameObject()->name() : std::string("?")) + "' is inactive");
    return false;
}
} // namespace

Coroutine Behaviour::StartCoroutine(Routine routine) {
    if (!canStart(this)) return {};
    return Coroutine(RoutineScheduler::Start(this, std::move(routine), {}));
}

Coroutine Behaviour::StartCoroutine(std::string_view methodName) {
    if (!canStart(this)) return {};
    const TypeInfo* info = TypeRegistry::Of(this);
    auto* fn = info ? info->FindRoutine(methodName) : nullptr;
    if (!fn) {
        Log::WarningOnce("routine:" + std::string(methodName),
                         "Coroutine '" + std::string(methodName) +
                             "' couldn't be started: no such routine on " +
                             (info ? info->name : std::string("an unregistered type")));
        return {};
    }
    // The registered entry builds the routine for this instance, and the name goes along so that
    // StopCoroutine can find it by name.
    return Coroutine(RoutineScheduler::Start(this, (*fn)(this), std::string(methodName)));
}

Coroutine Behaviour::StartCoroutine(std::shared_ptr<IEnumerator> enumerator) {
    if (!enumerator || !canStart(this)) return {};
    return Coroutine(RoutineScheduler::Start(this, RunEnumerator(std::move(enumerator)), {}));
}

void Behaviour::StopCoroutine(Coroutine handle) {
    if (handle) RoutineScheduler::Stop(handle.id());
}
void Behaviour::StopCoroutine(std::string_view methodName) {
    RoutineScheduler::StopByName(this, methodName);
}
void Behaviour::StopAllCoroutines() {
    RoutineScheduler::StopAllFor(this);
}

namespace {
// Plain methods win over routines of the same name. An empty function means neither exists, and
// the callers then schedule nothing.
std::function<void()> methodCall(Behaviour* b, std::string_view name) {
    const TypeInfo* info = TypeRegistry::Of(b);
    if (auto* fn = info ? info->FindMethod(name) : nullptr) {
        auto f = *fn;
        return [f, b] { f(b); };
    }
    if (info && info->FindRoutine(name)) {
        // The closure owns a copy of the name, because the view may be gone when the call falls
        // due.
        std::string n(name);
        return [b, n] {
            // Checked when the call fires: timed calls outlive deactivation, and StartCoroutine
            // would log an error on an inactive object.
            if (b->gameObject()->activeInHierarchy()) b->StartCoroutine(n);
        };
    }
    Log::WarningOnce("invoke:" + std::string(name),
                     "Trying to Invoke method: " + (info ? info->name : std::string("?")) + "." +
                         std::string(name) + " couldn't be called.");
    return {};
}
} // namespace

void Behaviour::Invoke(std::string_view methodName, float delay) {
    // A rate of 0 marks a single call, which is why InvokeRepeating refuses it.
    if (auto fn = methodCall(this, methodName))
        RoutineScheduler::AddInvoke(this, std::string(methodName), fn, delay, 0);
}

void Behaviour::InvokeRepeating(std::string_view methodName, float delay, float rate) {
    if (rate <= 0) {
        Log::Error("InvokeRepeating: the repeat rate of '" + std::string(methodName) +
                   "' must be above zero");
        return;
    }
    if (auto fn = methodCall(this, methodName))
        RoutineScheduler::AddInvoke(this, std::string(methodName), fn, delay, rate);
}

void Behaviour::CancelInvoke() {
    // The empty name stands for every timed call, so the overload taking a name must ignore an
    // empty one.
    RoutineScheduler::CancelInvokes(this, {});
}
void Behaviour::CancelInvoke(std::string_view methodName) {
    if (!methodName.empty()) RoutineScheduler::CancelInvokes(this, methodName);
}
bool Behaviour::IsInvoking() const {
    return RoutineScheduler::IsInvoking(this, {});
}
bool Behaviour::IsInvoking(std::string_view methodName) const {
    return !methodName.empty() && RoutineScheduler::IsInvoking(this, methodName);
}

} // namespace engine
