#pragma once
// The receiver of the figures' animation events; its steps do nothing.
#include "engine/core/Behaviour.h"

class CloseAnimationEvent : public engine::Behaviour {
public:
    void SetIdleState() {}
    void SetMoovingState() {}
};
