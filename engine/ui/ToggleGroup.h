#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void allowSwitchOff(bool v) { m_allowSwitchOff = v; }

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    /// Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    /// With switching off refused and none on, turns the first on; with several on, keeps the first.
    void EnsureValidState();
    const std::vector<Toggle*>& toggles() const { return m_toggles; }

protected:
    void Start() override { EnsureValidState(); }

private:
    bool m_allowSwitchOff = false;
    std::vector<Toggle*> m_toggles;
};

} // namespace engine
