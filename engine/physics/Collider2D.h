#pragma once
// Base of the 2D colliders. A collider joins the nearest active Rigidbody2D on its object or a parent;
// without one it sits on a static body of its own at its object's pose. Shapes follow the offset, the
// object's pose relative to the body and its world scale; they are rebuilt before the next step or query
// after a change. A shape Box2D cannot take (zero or negative size, a degenerate polygon) is logged once with
// the object's path and left out of the simulation.
// Triggers between colliders without bodies: a body-less trigger moved by code or a tween reports the static
// colliders it meets (the Parts move such triggers), but two body-less colliders that neither code nor tween
// has moved since they were built never report each other, so scenery laid over a trigger does not fire when
// a scene loads. A change of the object's layer or of `enabled` takes effect from the next step.
#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Rigidbody2D;
struct ColliderSlot2D;

/// One convex piece of a collider in body space (what Box2D is given).
struct ShapeDesc2D {
    enum class Kind { Circle, Polygon, Edge };
    Kind kind = Kind::Circle;
    Vector2 center;              ///< circles
    float radius = 0;            ///< circles
    std::vector<Vector2> points; ///< polygon vertices (any order, convex or not) or the two edge ends
};

/// Maps a point of the collider's object space (offset included) into body space.
struct ColliderPose2D {
    Vector2 position; ///< the object's origin in body space
    float angle = 0;  ///< radians, relative to the body
    Vector2 scale{1, 1};

    /// A point of the collider's object space in body space.
    Vector2 Map(Vector2 local) const;
    /// Largest absolute scale (circle radii).
    float radiusScale() const;
};

class Collider2D : public Behaviour {
public:
    Collider2D();
    ~Collider2D() override;

    /// Whether the collider reports overlaps instead of colliding.
    bool isTrigger() const { return m_isTrigger; }
    /// Switches between trigger and solid at once (also at run time).
    void isTrigger(bool t);
    /// Shift of the shape from the object's origin (local units).
    Vector2 offset() const { return m_offset; }
    void offset(Vector2 o);
    /// Rough density for auto mass (unused while the body's mass is set directly).
    float density() const { return m_density; }
    void density(float d) { m_density = d; }

    /// The Rigidbody2D the collider is attached to, or null when it sits on a static body.
    Rigidbody2D* attachedRigidbody() const;
    /// Whether a world point lies inside the collider (false while it is not simulated).
    bool OverlapPoint(Vector2 point) const;
    /// Whether this collider touches `other` after the last step.
    bool IsTouching(const Collider2D* other) const;
    /// World bounds of the shapes (empty at the object's position while not simulated).
    Bounds bounds() const;
    /// True when the current shape was refused (bad size or polygon).
    bool shapeRefused() const;

    /// Serial number, unique for the life of the process.
    std::uint32_t serial() const { return m_serial; }

    /// Builds the collider's pieces for `pose`; false with a reason when the shape is unusable.
    virtual bool MakeShapes(const ColliderPose2D& pose, std::vector<ShapeDesc2D>& out,
                            std::string& why) const = 0;

    /// The world's record of the collider while it takes part, else null (for engine/physics).
    ColliderSlot2D* slot() const;

protected:
    void OnEngineActivated() override;
    void OnEngineDeactivated() override;
    /// Schedules a rebuild of the shapes before the next step or query.
    void MarkShapeDirty();

private:
    void leaveWorld();

    bool m_isTrigger = false;
    Vector2 m_offset;
    float m_density = 1;
    std::uint32_t m_serial;
    ColliderSlot2D* m_slot = nullptr; ///< owned by the world of generation m_slotGeneration
    std::uint32_t m_slotGeneration = 0;
};

} // namespace engine
