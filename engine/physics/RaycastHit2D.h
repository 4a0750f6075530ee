#pragma once
// Result of a 2D query. Tests true when something was hit.
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    /// Fraction of the cast length at the hit.
    float fraction = 0;
    Transform* transform = nullptr;
    Rigidbody2D* rigidbody = nullptr;

    /// Whether something was hit.
    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine
