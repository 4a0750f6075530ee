#pragma once
// An on/off control. Setting isOn raises onValueChanged at once when the state changes; a click flips it
// (a toggle of a group that does not allow switching off stays on). The graphic (a check mark) shows the
// state.
#include "engine/ui/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

void RegisterUiTypes();

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    friend void RegisterUiTypes();
    ~Toggle() override;
    /// Whether the toggle is on.
    bool isOn() const { return m_isOn; }
    void isOn(bool v) { set(v, true); }
    /// Sets the state without raising onValueChanged.
    void SetIsOnWithoutNotify(bool v) { set(v, false); }
    /// The group it belongs to, or null.
    Ref<ToggleGroup> group() const { return m_group; }
    /// Moves the toggle to another group (null: none).
    void group(Ref<ToggleGroup> g);
    /// The graphic shown while on.
    Ref<Graphic> graphic() const { return m_graphic; }
    void graphic(Ref<Graphic> g) {
        m_graphic = g;
        showState();
    }
    /// Raised with the new state on every change.
    EventList<bool>& onValueChanged() { return m_onValueChanged; }

    /// Flips the state when interactable.
    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EventList<bool> m_onValueChanged;
    friend class ToggleGroup;
    void set(bool v, bool notify);
    void showState();
    bool m_isOn = true;
    Ref<ToggleGroup> m_group;
    Ref<ToggleGroup> m_registeredIn;
    Ref<Graphic> m_graphic;
};

} // namespace engine
