#pragma once
// A button binding kept for the scenes' data; it does nothing.
#include "engine/core/Behaviour.h"

class C_GoMylt : public engine::Behaviour {
public:
    void Action() {}
};
