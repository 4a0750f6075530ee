#pragma once
// A component with an enabled flag, routines and timed calls by name.
// Timed calls (Invoke) run on game time, survive deactivation of the object and die with the component.
// A call that must outlive its destroyed object (a splash returned to its pool after the monster is gone)
// is a delayed call of the tween layer (Tweens::DelayedCall), which belongs to no component.
// Routines stop when the object is deactivated or the component destroyed, not when it is only disabled.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string_view>

namespace engine {

class Behaviour : public Component {
public:
    Behaviour() { m_behaviour = true; }

    /// The enabled flag.
    bool enabled() const { return m_enabled; }
    /// Enables or disables; OnEnable / OnDisable run at once when the object is active in the hierarchy.
    void enabled(bool e);
    /// Enabled, on an object active in the hierarchy.
    bool isActiveAndEnabled() const;
    /// Behaviours take part while enabled.
    bool isEnabledForHooks() const override { return m_enabled; }

    /// Starts a routine; its first step runs inside this call. Fails with a log line on an inactive object.
    Coroutine StartCoroutine(Routine routine);
    /// Starts a routine by its registered name (stoppable by that name).
    Coroutine StartCoroutine(std::string_view methodName);
    /// Starts an enumerator as a routine.
    Coroutine StartCoroutine(std::shared_ptr<IEnumerator> enumerator);
    /// Stops one routine (nothing for a finished or foreign one).
    void StopCoroutine(Coroutine handle);
    /// Stops the routines started by this name.
    void StopCoroutine(std::string_view methodName);
    /// Stops every routine started on this behaviour.
    void StopAllCoroutines();

    /// Calls the registered method `methodName` after `delay` seconds of game time (<= 0: at the next pass).
    void Invoke(std::string_view methodName, float delay);
    /// Then every `rate` seconds. A rate of zero or less is refused with a log line.
    void InvokeRepeating(std::string_view methodName, float delay, float rate);
    /// Cancels every timed call of this behaviour.
    void CancelInvoke();
    /// Cancels the timed calls of that method.
    void CancelInvoke(std::string_view methodName);
    /// Whether any timed call is pending.
    bool IsInvoking() const;
    /// Whether a timed call of that method is pending.
    bool IsInvoking(std::string_view methodName) const;

private:
    bool m_enabled = true;
};

} // namespace engine
