/*
 * Holds raw pointers to registered toggles and turns the others off when one goes on. Toggles
 * register and unregister themselves, and their order of registration decides which one
 * EnsureValidState favours.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (t && std::find(m_toggles.begin(), m_toggles.end(), t) == m_toggles.end()) m_toggles.push_back(t);
}
void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase(m_toggles, t);
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    // Iterates a copy because a listener may register or unregister toggles during the loop.
    auto list = m_toggles;
    for (Toggle* t : list)
        if (t != on && t->m_isOn) {
            // Written directly, since Toggle::set could refuse the change or call back into the
            // group.
            t->m_isOn = false;
            t->showState();
            if (sendCallback) t->m_onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_toggles.begin(), m_toggles.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : m_toggles)
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = m_allowSwitchOff;
    // Lifted for the loop; otherwise Toggle::set would refuse to turn off the last one.
    m_allowSwitchOff = true;
    auto list = m_toggles;
    for (Toggle* t : list) {
        if (sendCallback)
            t->isOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    m_allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (!m_allowSwitchOff && !AnyTogglesOn() && !m_toggles.empty()) m_toggles.front()->isOn(true);
    auto on = ActiveToggles();
    if (on.size() > 1) NotifyToggleOn(on.front());
}

} // namespace engine
