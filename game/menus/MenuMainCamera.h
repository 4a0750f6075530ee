#pragma once
// The menu camera: when it starts, its object's world y moves to 0 over 3 seconds.
#include "engine/core/Behaviour.h"

class MenuMainCamera : public engine::Behaviour {
public:
    void Start() override;
};
