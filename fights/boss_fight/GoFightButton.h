#pragma once
// A scene button that opens the fight of the current monster; only the first seven monsters have one here,
// the others' fights are reached through the city levels' result panels.
#include "engine/core/Behaviour.h"

class GoFightButton : public engine::Behaviour {
public:
    void Action();
};
