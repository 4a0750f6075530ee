#pragma once
// A full-screen blocker that reports itself: locked while enabled, and each click on it.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventInterfaces.h"

namespace KWB {

class CanvasBlocker : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    using Callback = engine::Delegate<void(bool)>;
    using ActionCallback = engine::Delegate<void()>;

    static engine::Event<bool> OnCanvasLocked;
    static engine::Event<> OnClick;

    void OnPointerClick(engine::PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace KWB
