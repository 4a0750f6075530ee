#pragma once
// Base of components that react to a pointer click. A click reaches Click only while the widget's selectable
// part on the same object (when there is one) is interactable; other clicks are ignored silently.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"

namespace KWB {

class PointerClickBase : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
    /// The click, with the pointer data (null when called from code).
    virtual void Click(engine::PointerEventData* eventData = nullptr) = 0;
    engine::Selectable* selectable() const { return m_selectable.get(); }

protected:
    /// Finds the selectable part. @warning Derived classes that override Awake must call this one.
    void Awake() override;

private:
    engine::Ref<engine::Selectable> m_selectable;
};

} // namespace KWB
