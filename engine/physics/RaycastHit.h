#pragma once
// Result of a 3D ray query.
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Transform* transform = nullptr;

    /// Whether something was hit.
    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine
