/*
 * Describes the circle as one shape, with its centre mapped through the pose and its radius scaled
 * apart.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::radius(float r) {
    m_radius = r;
    MarkShapeDirty();
}

bool CircleCollider2D::MakeShapes(const ColliderPose2D& pose, std::vector<ShapeDesc2D>& out,
                                  std::string& why) const {
    if (!(m_radius > 0)) {
        why = "radius must be positive";
        return false;
    }
    ShapeDesc2D d;
    d.kind = ShapeDesc2D::Kind::Circle;
    d.center = pose.Map(offset());
    // A radius of 0.5 under scale (2, -3) becomes 1.5.
    d.radius = m_radius * pose.radiusScale();
    out.push_back(std::move(d));
    return true;
}

} // namespace engine
