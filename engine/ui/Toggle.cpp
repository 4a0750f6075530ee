/*
 * Keeps an on/off state, shows it through a graphic's alpha and coordinates changes with an
 * optional group. m_group is the chosen group, while m_registeredIn records where the toggle is
 * actually listed, which happens only while it is enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

#include <algorithm>

namespace engine {

Toggle::~Toggle() {
    // The group holds raw pointers, so the toggle must be removed before it goes.
    if (ToggleGroup* g = m_registeredIn.get()) g->UnregisterToggle(this);
}

void Toggle::group(Ref<ToggleGroup> g) {
    if (ToggleGroup* old = m_registeredIn.get()) old->UnregisterToggle(this);
    m_registeredIn.reset();
    m_group = g;
    if (ToggleGroup* ng = m_group.get(); ng && isActiveAndEnabled()) {
        ng->RegisterToggle(this);
        m_registeredIn = m_group;
        if (m_isOn) ng->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = m_group.get()) {
        g->RegisterToggle(this);
        m_registeredIn = m_group;
    }
    showState();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = m_registeredIn.get()) g->UnregisterToggle(this);
    m_registeredIn.reset();
    Selectable::OnDisable();
}

void Toggle::set(bool v, bool notify) {
    if (m_isOn == v) return;
    ToggleGroup* g = m_group.get();
    // The refusal covers only notifying changes; SetIsOnWithoutNotify can turn off the last toggle
    // that is on.
    if (!v && g && g->isActiveAndEnabled() && !g->allowSwitchOff() && isActiveAndEnabled() && notify) {
        // Another toggle of the group must be on for this one to go off.
        bool other = false;
        for (Toggle* t : g->toggles())
            other = other || (t != this && t->m_isOn);
        if (!other) return;
    }
    m_isOn = v;
    // The others go off before this toggle's own event, so its listeners already see the group
    // settled.
    if (v && g && g->isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    showState();
    if (notify) m_onValueChanged.Invoke(m_isOn);
}

void Toggle::showState() {
    if (Graphic* gr = m_graphic.get()) gr->canvasRendererAlpha(m_isOn ? 1.f : 0.f);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    isOn(!m_isOn);
}

} // namespace engine
