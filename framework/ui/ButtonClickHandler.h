#pragma once
// Base of components on a button widget: at creation it listens to the button's click, runs the object's
// animator in unscaled time (buttons animate while the game is paused) and, when `center_pivot`, moves the
// pivot to the centre without moving the widget.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace KWB {

class ButtonClickHandler : public engine::Behaviour {
public:
    bool center_pivot = true;

    virtual void OnButtonClick() = 0;
    engine::Button* button() const { return m_button.get(); }
    engine::RectTransform* rectTransform() const { return m_rect.get(); }

protected:
    /// The creation step. @warning Derived classes that override it must call this one.
    void Awake() override;

private:
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::RectTransform> m_rect;
};

} // namespace KWB
