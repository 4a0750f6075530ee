/*
 * Describes the box as one four-cornered polygon and reports size changes through MarkShapeDirty.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::size(Vector2 s) {
    m_size = s;
    MarkShapeDirty();
}

bool BoxCollider2D::MakeShapes(const ColliderPose2D& pose, std::vector<ShapeDesc2D>& out,
                               std::string& why) const {
    // Negated comparisons also refuse NaN, which a test for <= 0 would let through.
    if (!(m_size.x > 0) || !(m_size.y > 0)) {
        why = "size must be positive";
        return false;
    }
    Vector2 h = m_size * 0.5f, o = offset();
    ShapeDesc2D d;
    d.kind = ShapeDesc2D::Kind::Polygon;
    // The corners run around the rectangle, so neighbours share an edge.
    d.points = {pose.Map({o.x - h.x, o.y - h.y}), pose.Map({o.x + h.x, o.y - h.y}),
                pose.Map({o.x + h.x, o.y + h.y}), pose.Map({o.x - h.x, o.y + h.y})};
    out.push_back(std::move(d));
    return true;
}

} // namespace engine
