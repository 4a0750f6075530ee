#pragma once
// A 3D sphere of `radius` around `center`; the radius follows the largest absolute scale of its object.
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

} // namespace engine
