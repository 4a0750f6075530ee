/*
 * Turns a list of points into one edge piece per neighbouring pair, and has the shapes rebuilt
 * when the points are replaced.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::points(std::vector<Vector2> p) {
    m_points = std::move(p);
    MarkShapeDirty();
}

bool EdgeCollider2D::MakeShapes(const ColliderPose2D& pose, std::vector<ShapeDesc2D>& out,
                                std::string& why) const {
    if (m_points.size() < 2) {
        why = "an edge needs at least two points";
        return false;
    }
    // Three points give two edges; the line is not closed.
    for (std::size_t i = 0; i + 1 < m_points.size(); ++i) {
        ShapeDesc2D d;
        d.kind = ShapeDesc2D::Kind::Edge;
        d.points = {pose.Map(m_points[i] + offset()), pose.Map(m_points[i + 1] + offset())};
        out.push_back(std::move(d));
    }
    // Filled in on success too, in case no segment proves long enough.
    why = "edge has no length";
    return true;
}

} // namespace engine
