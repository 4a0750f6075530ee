#pragma once
// A hint button's binding: logs "Hint BUTTON Pressed" and raises PlayRight.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

class HintButton : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;
    static engine::Event<>& PlayRight();
    void PLay();
};
