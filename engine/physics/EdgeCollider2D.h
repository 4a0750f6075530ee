#pragma once
// A line through its points in object space (two-sided segments). Segments shorter than Box2D's slop are
// dropped; with no segment left the collider is out of the simulation (one log line).
#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    /// The line's points in local units.
    const std::vector<Vector2>& points() const { return m_points; }
    void points(std::vector<Vector2> p);
    /// A copy of the points (the first path).
    std::vector<Vector2> GetPoints() const { return points(); }
    /// Number of points.
    int pointCount() const { return static_cast<int>(m_points.size()); }
    /// Number of segments.
    int edgeCount() const { return m_points.size() < 2 ? 0 : static_cast<int>(m_points.size()) - 1; }
    bool MakeShapes(const ColliderPose2D& pose, std::vector<ShapeDesc2D>& out,
                    std::string& why) const override;

private:
    std::vector<Vector2> m_points{{-0.5f, 0}, {0.5f, 0}};
};

} // namespace engine
