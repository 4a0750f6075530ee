/*
 * Solves the ray and sphere quadratic in world space and reports the nearer crossing. `hit` is
 * written only on success.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Transform* t = transform();
    Vector3 c = t->TransformPoint(center);
    Vector3 ls = t->lossyScale();
    float r = radius * std::max({std::fabs(ls.x), std::fabs(ls.y), std::fabs(ls.z)});
    if (!(r > 0)) return false;
    Vector3 d = ray.direction.normalized();
    Vector3 m = ray.origin - c;
    // From (0, 0, -5) along +z at a unit sphere on the origin: b is -5, cc is 24, disc is 1 and
    // the distance is 4.
    float b = Vector3::Dot(m, d), cc = Vector3::Dot(m, m) - r * r;
    if (cc < 0) return false; // starts inside
    float disc = b * b - cc;
    // A positive b means the ray points away from the centre.
    if (b > 0 || disc < 0) return false;
    float dist = -b - std::sqrt(disc);
    if (dist < 0 || dist > maxDistance) return false;
    hit.collider = const_cast<SphereCollider*>(this);
    hit.point = ray.origin + d * dist;
    hit.normal = (hit.point - c).normalized();
    hit.distance = dist;
    hit.transform = const_cast<Transform*>(t);
    return true;
}

} // namespace engine
