/*
 * Holds the outlines of a polygon collider and turns them into polygon descriptions for the
 * physics world. Changes to the paths end in MarkShapeDirty, and MakeShapes later maps the points
 * through the pose it is given.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>

namespace engine {

void PolygonCollider2D::points(std::vector<Vector2> p) {
    m_paths.front() = std::move(p);
    MarkShapeDirty();
}

void PolygonCollider2D::pathCount(int n) {
    // At least one path has to remain, because the points setter writes to the front one.
    m_paths.resize(static_cast<std::size_t>(n < 1 ? 1 : n));
    MarkShapeDirty();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int i) const {
    if (i < 0 || i >= pathCount()) return {};
    return m_paths[static_cast<std::size_t>(i)];
}

void PolygonCollider2D::SetPath(int i, std::vector<Vector2> p) {
    if (i < 0) return;
    // Paths created to fill a gap are empty, and MakeShapes skips them.
    if (i >= pathCount()) m_paths.resize(static_cast<std::size_t>(i) + 1);
    m_paths[static_cast<std::size_t>(i)] = std::move(p);
    MarkShapeDirty();
}

bool PolygonCollider2D::MakeShapes(const ColliderPose2D& pose, std::vector<ShapeDesc2D>& out,
                                   std::string& why) const {
    const bool mirrored = (pose.scale.x < 0) != (pose.scale.y < 0);
    for (const auto& path : m_paths) {
        if (path.empty() && m_paths.size() > 1) continue;
        if (path.size() < 3) {
            why = "polygon needs at least three points";
            return false;
        }
        ShapeDesc2D d;
        d.kind = ShapeDesc2D::Kind::Polygon;
        for (Vector2 p : path)
            d.points.push_back(pose.Map(p + offset()));
        // Mirroring on one axis reverses the winding, so the order is turned back. A scale of
        // (-1,-1) is a half turn and keeps it.
        if (mirrored) std::reverse(d.points.begin(), d.points.end());
        out.push_back(std::move(d));
    }
    return true;
}

} // namespace engine
