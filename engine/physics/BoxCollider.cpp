/*
 * Intersects a world ray with a turned and scaled box by moving the ray into object space, where
 * the box is axis-aligned. Raycast passes the local ray to slab, which gives the ray parameter and
 * the face entered, then maps the point back to measure its world distance. The hit is written
 * only on success.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

/// Entry distance of a ray into an axis-aligned box (slab method); false when it misses or starts inside.
bool slab(Vector3 o, Vector3 d, Vector3 lo, Vector3 hi, float& t, int& axis, float& sign) {
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, los[3] = {lo.x, lo.y, lo.z},
                his[3] = {hi.x, hi.y, hi.z};
    axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of planes would divide by zero; it can only hit if it
        // already runs between them.
        if (std::fabs(ds[i]) < 1e-12f) {
            if (os[i] < los[i] || os[i] > his[i]) return false;
            continue;
        }
        // With origin -5, direction 1 and planes at -0.5 and 0.5, entry is at 4.5 and exit at 5.5,
        // and the normal sign is -1, facing the ray.
        float t1 = (los[i] - os[i]) / ds[i], t2 = (his[i] - os[i]) / ds[i];
        float s = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (axis < 0 || tmin < 0) return false;
    t = tmin;
    return true;
}

} // namespace

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Transform* t = transform();
    // Taking absolute sizes keeps lo below hi when a size is negative.
    Vector3 lo = center - Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)) * 0.5f;
    Vector3 hi = center + Vector3(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)) * 0.5f;
    // In object space (scale included) the box is axis-aligned; distances are measured back in world space.
    Vector3 o = t->InverseTransformPoint(ray.origin);
    Vector3 far = t->InverseTransformPoint(ray.origin + ray.direction);
    // Not normalized, so s is a ray parameter and not a distance.
    Vector3 d = far - o;
    float s = 0, sign = -1;
    int axis = 0;
    if (!slab(o, d, lo, hi, s, axis, sign)) return false;
    Vector3 local = o + d * s;
    Vector3 world = t->TransformPoint(local);
    float dist = Vector3::Distance(world, ray.origin);
    if (dist > maxDistance) return false;
    Vector3 n{axis == 0 ? sign : 0.f, axis == 1 ? sign : 0.f, axis == 2 ? sign : 0.f};
    hit.collider = const_cast<BoxCollider*>(this);
    hit.point = world;
    hit.normal = t->TransformDirection(n).normalized();
    hit.distance = dist;
    hit.transform = const_cast<Transform*>(t);
    return true;
}

} // namespace engine
