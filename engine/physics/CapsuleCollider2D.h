#pragma once
// A capsule of `size` (full width and height) around the offset: a box with round ends along `direction`.
#include "engine/core/EnumNames.h"
#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };
ENGINE_ENUM_NAMES(CapsuleDirection2D, {CapsuleDirection2D::Vertical, "Vertical"},
                  {CapsuleDirection2D::Horizontal, "Horizontal"});

class CapsuleCollider2D : public Collider2D {
public:
    /// Width and height in local units.
    Vector2 size() const { return m_size; }
    /// A zero or negative size takes the collider out of the simulation.
    void size(Vector2 s);
    /// The axis the capsule is long along.
    CapsuleDirection2D direction() const { return m_direction; }
    void direction(CapsuleDirection2D d);
    bool MakeShapes(const ColliderPose2D& pose, std::vector<ShapeDesc2D>& out,
                    std::string& why) const override;

private:
    Vector2 m_size{0.5f, 1};
    CapsuleDirection2D m_direction = CapsuleDirection2D::Vertical;
};

} // namespace engine
