#pragma once
// A circle of `radius` around the offset; the radius follows the larger of the object's x and y scales.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    /// Radius in local units.
    float radius() const { return m_radius; }
    /// A zero or negative radius takes the collider out of the simulation.
    void radius(float r);
    bool MakeShapes(const ColliderPose2D& pose, std::vector<ShapeDesc2D>& out,
                    std::string& why) const override;

private:
    float m_radius = 0.5f;
};

} // namespace engine
