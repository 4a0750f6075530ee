/*
 * Looks up the selectable once in Awake and uses it to decide whether a pointer click reaches
 * Click.
 */
#include "framework/ui/PointerClickBase.h"

namespace KWB {

void PointerClickBase::Awake() {
    m_selectable = engine::Ref<engine::Selectable>(GetComponent<engine::Selectable>());
}

void PointerClickBase::OnPointerClick(engine::PointerEventData& eventData) {
    // An object without a selectable accepts clicks, but one whose selectable has since died does
    // not.
    if (!m_selectable.isSet() || (m_selectable.alive() && m_selectable->IsInteractable())) Click(&eventData);
}

} // namespace KWB
