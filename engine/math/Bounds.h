#pragma once
// Axis-aligned box given by its centre and half sizes (extents).
#include "engine/math/Vector3.h"

#include <algorithm>

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    /// From the centre and the full size.
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

    /// The full size (twice the extents).
    constexpr Vector3 size() const { return extents * 2.f; }
    /// The lowest corner.
    constexpr Vector3 min() const { return center - extents; }
    /// The highest corner.
    constexpr Vector3 max() const { return center + extents; }
    /// Sets the box from its corners.
    constexpr void SetMinMax(Vector3 lo, Vector3 hi) {
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }
    /// Grows the box to hold `p`.
    constexpr void Encapsulate(Vector3 p) {
        Vector3 lo = min(), hi = max();
        SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                  {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    /// Whether `p` lies inside or on the box.
    constexpr bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    /// Overlap in x and y and z (touching counts).
    constexpr bool Intersects(const Bounds& o) const {
        Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && c.x <= b.x && a.y <= d.y && c.y <= b.y && a.z <= d.z && c.z <= b.z;
    }
};

} // namespace engine
