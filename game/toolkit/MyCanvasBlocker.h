#pragma once
// Turns a pointer click on its interface element (or a call of Action) into its OnClick event.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h" // before the event data, which needs the whole type
#include "engine/ui/EventInterfaces.h"

class MyCanvasBlocker : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    using ActionCallback = engine::Delegate<void()>;
    engine::Event<> OnClick;

    void Action();
    void OnPointerClick(engine::PointerEventData& e) override;
};
