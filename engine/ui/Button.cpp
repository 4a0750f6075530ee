/*
 * Turns a pointer click into onClick, but only while interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    m_onClick.Invoke();
}

} // namespace engine
