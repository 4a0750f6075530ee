/*
 * Tracks hover and press state for a control and tints its target graphic to match. Pointer
 * handlers update the flags and then call applyTransition, which picks the colour afresh from the
 * current state.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Selectable::interactable(bool v) {
    m_interactable = v;
    applyTransition();
}

bool Selectable::IsInteractable() const {
    return m_interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::Awake() {
    if (!m_targetGraphic.isSet())
        if (Graphic* g = GetComponent<Graphic>()) m_targetGraphic = Ref<Graphic>(g);
}

void Selectable::OnDisable() {
    // Both flags are cleared so that a control disabled in mid-press does not come back looking
    // pressed or hovered.
    m_inside = m_down = false;
    applyTransition();
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    m_down = true;
    Select();
    applyTransition();
}
void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without an interactable check, so a press also ends if the control was switched off
    // meanwhile.
    m_down = false;
    applyTransition();
}
void Selectable::OnPointerEnter(PointerEventData&) {
    m_inside = true;
    applyTransition();
}
void Selectable::OnPointerExit(PointerEventData&) {
    m_inside = false;
    applyTransition();
}

// Disabled wins over pressed, and pressed over highlighted.
void Selectable::applyTransition() {
    Graphic* g = m_targetGraphic.get();
    if (!g || m_transition != SelectableTransition::ColorTint) return;
    Color c = m_colors.normalColor;
    if (!IsInteractable())
        c = m_colors.disabledColor;
    else if (m_down)
        c = m_colors.pressedColor;
    else if (m_inside)
        c = m_colors.highlightedColor;
    g->tint(c * m_colors.colorMultiplier);
}

} // namespace engine
