#pragma once
// A click source whose click is a plain event of the pointer data.
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "framework/ui/PointerClickBase.h"

namespace KWB {

class PointerClickHandler : public PointerClickBase {
public:
    using ClickAction = engine::Delegate<void(engine::PointerEventData*)>;

    /// Listeners, called in the order added.
    engine::Event<engine::PointerEventData*> click;

    /// Adds a listener and answers this component, so calls chain.
    PointerClickHandler* OnClick(ClickAction listener);
    void Click(engine::PointerEventData* eventData = nullptr) override;
};

} // namespace KWB
