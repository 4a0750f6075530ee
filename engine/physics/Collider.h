#pragma once
// Base of the 3D colliders. There is no 3D simulation: 3D colliders answer rays only (Physics::Raycast),
// e.g. taps through the camera. A collider takes part while it is enabled and its object is active.
#include "engine/core/Behaviour.h"
#include "engine/math/Ray.h"

namespace engine {

struct RaycastHit;

class Collider : public Behaviour {
public:
    ~Collider() override;
    /// The nearest entry point of `ray` within `maxDistance` (a ray starting inside misses, as back faces
    /// are not hit).
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

protected:
    void OnEngineActivated() override;
    void OnEngineDeactivated() override;
};

} // namespace engine
