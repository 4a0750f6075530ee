#pragma once
// The 3D queries: rays against the enabled 3D colliders (BoxCollider, SphereCollider) with 32-bit layer
// masks.
#include "engine/core/ActiveList.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Collider;

class Physics {
public:
    static constexpr std::int32_t AllLayers = -1;
    /// Every layer but "Ignore Raycast" (2).
    static constexpr std::int32_t DefaultRaycastLayers = ~(1 << 2);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// The nearest collider hit by `ray` within `maxDistance` on `layerMask`; fills `hit`.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        std::int32_t layerMask = DefaultRaycastLayers);
    /// Whether `ray` hits a collider within `maxDistance` on `layerMask`.
    static bool Raycast(const Ray& ray, float maxDistance = Infinity,
                        std::int32_t layerMask = DefaultRaycastLayers);
    /// Every collider hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              std::int32_t layerMask = DefaultRaycastLayers);

    /// The colliders taking part now (engine use).
    static ActiveList<Collider>& activeColliders();
};

} // namespace engine
