#pragma once
// Lets a scene object take part in the stack of ordered views: it registers while enabled, and the stack
// switches it on and off. A switch made by the stack does not register or unregister it again.
#include "engine/core/Behaviour.h"
#include "engine/ui/EventList.h"
#include "framework/core/IOrderedView.h"

namespace KWB {

class OrderedGameObject : public engine::Behaviour, public IOrderedView {
public:
    int order = 0;
    bool ignoreNext = false;
    engine::EventList<> OnShown;
    engine::EventList<> OnHide;

    void OnVisibilityChanged(bool visible) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace KWB
