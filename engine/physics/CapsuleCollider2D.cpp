/*
 * Builds a capsule from two end circles and a rectangle between them, or from one circle when
 * there is no straight part.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider2D::size(Vector2 s) {
    m_size = s;
    MarkShapeDirty();
}

void CapsuleCollider2D::direction(CapsuleDirection2D d) {
    m_direction = d;
    MarkShapeDirty();
}

bool CapsuleCollider2D::MakeShapes(const ColliderPose2D& pose, std::vector<ShapeDesc2D>& out,
                                   std::string& why) const {
    if (!(m_size.x > 0) || !(m_size.y > 0)) {
        why = "size must be positive";
        return false;
    }
    // Work in scaled object space so the ends stay round under non-uniform scale.
    const float sx = std::fabs(pose.scale.x), sy = std::fabs(pose.scale.y);
    const float w = m_size.x * sx, h = m_size.y * sy;
    const bool vertical = m_direction == CapsuleDirection2D::Vertical;
    const float r = (vertical ? w : h) * 0.5f;
    // A vertical 0.5 by 1 capsule at scale 1 has r 0.25 and half 0.25. A vertical one of 2 by 1
    // has r 1, and the max gives half 0, leaving a single circle of radius 1.
    const float half = std::max(0.f, (vertical ? h : w) * 0.5f - r);
    ColliderPose2D unscaled = pose;
    // The magnitudes are already in w, h and c, so only the signs stay; keeping the full scale
    // would apply it twice.
    unscaled.scale = {pose.scale.x < 0 ? -1.f : 1.f, pose.scale.y < 0 ? -1.f : 1.f};
    const Vector2 c{offset().x * sx, offset().y * sy};
    const Vector2 axis = vertical ? Vector2{0, half} : Vector2{half, 0};
    for (Vector2 end : {c + axis, c - axis}) {
        ShapeDesc2D d;
        d.kind = ShapeDesc2D::Kind::Circle;
        d.center = unscaled.Map(end);
        d.radius = r;
        out.push_back(std::move(d));
        // Both ends coincide here, so a second circle would be a duplicate.
        if (half <= 0) break;
    }
    if (half > 0) {
        const Vector2 e = vertical ? Vector2{r, half} : Vector2{half, r};
        ShapeDesc2D d;
        d.kind = ShapeDesc2D::Kind::Polygon;
        d.points = {unscaled.Map({c.x - e.x, c.y - e.y}), unscaled.Map({c.x + e.x, c.y - e.y}),
                    unscaled.Map({c.x + e.x, c.y + e.y}), unscaled.Map({c.x - e.x, c.y + e.y})};
        out.push_back(std::move(d));
    }
    return true;
}

} // namespace engine
