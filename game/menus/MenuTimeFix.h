#pragma once
// A button's binding that sets the game time scale back to 1.
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

class MenuTimeFix : public engine::Behaviour {
public:
    void FixTime() { engine::Time::timeScale(1); }
};
