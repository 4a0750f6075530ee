/*
 * Casts rays against the registered 3D colliders by testing each in turn. Both Raycast forms build
 * on RaycastAll, so layer filtering and ordering live there.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

ActiveList<Collider> s_colliders;
const bool s_reset = StaticReset::Register([] { s_colliders.Clear(); });

} // namespace

ActiveList<Collider>& Physics::activeColliders() {
    return s_colliders;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::int32_t layerMask) {
    std::vector<RaycastHit> out;
    // A ray with practically no direction hits nothing.
    if (ray.direction.sqrMagnitude() < 1e-12f) return out;
    Ray r(ray.origin, ray.direction);
    for (Collider* c : s_colliders.items()) {
        // The unsigned cast makes the shift bring in zeros. The default mask has bit 2 clear, so
        // layer 2 is skipped.
        if (!((static_cast<std::uint32_t>(layerMask) >> c->gameObject()->layer()) & 1u)) continue;
        RaycastHit h;
        if (c->Raycast(r, maxDistance, h)) out.push_back(h);
    }
    // Stable, so colliders at equal distance keep their list order.
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::int32_t layerMask) {
    auto all = RaycastAll(ray, maxDistance, layerMask);
    if (all.empty()) {
        // A miss also overwrites `hit`, leaving no result of an earlier cast.
        hit = RaycastHit{};
        return false;
    }
    hit = all.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, std::int32_t layerMask) {
    RaycastHit h;
    return Raycast(ray, h, maxDistance, layerMask);
}

} // namespace engine
