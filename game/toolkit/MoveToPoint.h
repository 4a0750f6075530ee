#pragma once
// Answers which object lies at a world point.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

class MoveToPoint : public engine::Behaviour {
public:
    /// The object of the first 2D collider overlapping (x, y) on layer 0 (mask 1), or null.
    static engine::GameObject* CheckPoint(engine::Vector2 point);
};
