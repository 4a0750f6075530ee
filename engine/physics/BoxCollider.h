#pragma once
// A 3D box of `size` around `center` in object space, turned and scaled with its object.
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

} // namespace engine
