#pragma once
// A polygon given by its points (one or more paths) in object space. Concave paths and paths of more than
// eight points are split into triangles; a path Box2D refuses (too few points, no area, self-crossing)
// takes the collider out of the simulation with one log line.
#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    /// The first path.
    const std::vector<Vector2>& points() const { return m_paths.front(); }
    void points(std::vector<Vector2> p);
    /// A copy of the points (the first path).
    std::vector<Vector2> GetPoints() const { return points(); }
    /// Number of outlines.
    int pathCount() const { return static_cast<int>(m_paths.size()); }
    void pathCount(int n);
    /// Path `i` (an empty list when out of range).
    std::vector<Vector2> GetPath(int i) const;
    /// Replaces path `i` (the list grows when needed).
    void SetPath(int i, std::vector<Vector2> p);
    bool MakeShapes(const ColliderPose2D& pose, std::vector<ShapeDesc2D>& out,
                    std::string& why) const override;

private:
    std::vector<std::vector<Vector2>> m_paths{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
};

} // namespace engine
