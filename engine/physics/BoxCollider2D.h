#pragma once
// A rectangle of `size` around the offset, turned and scaled with its object.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    /// Width and height in local units.
    Vector2 size() const { return m_size; }
    /// Sets the full width and height; a zero or negative size takes the collider out of the simulation.
    void size(Vector2 s);
    bool MakeShapes(const ColliderPose2D& pose, std::vector<ShapeDesc2D>& out,
                    std::string& why) const override;

private:
    Vector2 m_size{1, 1};
};

} // namespace engine
