#pragma once
// Turns its transform towards `target` every frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class LookAtTest : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;

    void Update() override {
        if (target.alive()) transform()->LookAt(target->position());
    }
};
