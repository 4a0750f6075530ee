/*
 * Forwards presses and releases to its two event lists, checking separately for each that the
 * trigger is active and that a Selectable beside it is interactable.
 */
#include "engine/ui/PressReleaseTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine {

bool PressReleaseTrigger::allowed() const {
    if (!isActiveAndEnabled()) return false;
    auto* s = gameObject()->GetComponent<Selectable>();
    return !s || s->IsInteractable();
}

void PressReleaseTrigger::OnPointerDown(PointerEventData&) {
    if (allowed()) m_onPointerDown.Invoke();
}

void PressReleaseTrigger::OnPointerUp(PointerEventData&) {
    if (allowed()) m_onPointerUp.Invoke();
}

} // namespace engine
