#pragma once
// Base of components on a toggle widget: at creation it listens to the toggle's value change, runs the
// object's animator in unscaled time and, when `center_pivot`, centres the pivot without moving the widget.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace KWB {

class ToggleButton : public engine::Behaviour {
public:
    bool center_pivot = true;

    virtual void OnValueChanged(bool val) = 0;
    /// Sets the toggle's state (a change calls OnValueChanged).
    void SetToggle(bool param);
    engine::Toggle* toggle() const { return m_toggle.get(); }
    engine::RectTransform* rectTransform() const { return m_rect.get(); }

protected:
    /// The creation step (overridable).
    void Awake() override;
    engine::Ref<engine::Toggle> m_toggle;
    engine::Ref<engine::RectTransform> m_rect;
};

} // namespace KWB
