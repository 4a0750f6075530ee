#pragma once
// A pooled street obstacle: once it is 3 units left of the screen it goes back under the pool root and is
// deactivated, which returns it to its pool, its colliders switched on again. Without a pool root it stays.
#include "engine/core/Behaviour.h"

class Box3DController : public engine::Behaviour {
public:
    void FixedUpdate() override;
};
