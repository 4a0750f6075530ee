#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    /// Whether every toggle may be off at once.
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void allowSwitchOff(bool v) { m_allowSwitchOff = v; }

    /// Adds a toggle (Toggle::group does this).
    void RegisterToggle(Toggle* t);
    /// Removes a toggle.
    void UnregisterToggle(Toggle* t);
    /// Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    /// Whether a toggle of the group is on.
    bool AnyTogglesOn() const;
    /// The toggles that are on.
    std::vector<Toggle*> ActiveToggles() const;
    /// Turns every toggle off (even without allowSwitchOff).
    void SetAllTogglesOff(bool sendCallback = true);
    /// With switching off refused and none on, turns the first on; with several on, keeps the first.
    void EnsureValidState();
    /// The registered toggles in order.
    const std::vector<Toggle*>& toggles() const { return m_toggles; }

protected:
    void Start() override { EnsureValidState(); }

private:
    bool m_allowSwitchOff = false;
    std::vector<Toggle*> m_toggles;
};

} // namespace engine
