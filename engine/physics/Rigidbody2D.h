#pragma once
// A 2D body simulated by Box2D. Colliders on its object and on children (without a nearer body) join it.
// Properties can be set before the body exists; they are applied when it is made. Forces added with
// ForceMode2D::Force are gathered until the next step and then cleared; impulses change the velocity at once.
// Angles are in degrees, angular velocity in degrees per second. One unit is one metre.
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };

ENGINE_ENUM_NAMES(RigidbodyType2D, {RigidbodyType2D::Dynamic, "Dynamic"},
                  {RigidbodyType2D::Kinematic, "Kinematic"}, {RigidbodyType2D::Static, "Static"});
ENGINE_ENUM_NAMES(ForceMode2D, {ForceMode2D::Force, "Force"}, {ForceMode2D::Impulse, "Impulse"});
ENGINE_ENUM_NAMES(CollisionDetectionMode2D, {CollisionDetectionMode2D::Discrete, "Discrete"},
                  {CollisionDetectionMode2D::Continuous, "Continuous"});

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return m_type; }
    /// Switches the body type at run time (the mass is kept).
    void bodyType(RigidbodyType2D t);
    bool isKinematic() const { return m_type == RigidbodyType2D::Kinematic; }
    void isKinematic(bool k) { bodyType(k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

    Vector2 velocity() const;
    void velocity(Vector2 v);
    /// Degrees per second.
    float angularVelocity() const;
    void angularVelocity(float degPerSecond);
    float mass() const { return m_mass; }
    /// Sets the mass (values <= 0 become 0.0001); the inertia follows the shapes.
    void mass(float m);
    float gravityScale() const { return m_gravityScale; }
    void gravityScale(float g);
    /// Linear damping.
    float drag() const { return m_drag; }
    void drag(float d);
    float angularDrag() const { return m_angularDrag; }
    void angularDrag(float d);
    bool freezeRotation() const { return m_freezeRotation; }
    void freezeRotation(bool f);
    /// Whether the body takes part in the simulation and in queries.
    bool simulated() const { return m_simulated; }
    void simulated(bool s);
    CollisionDetectionMode2D collisionDetectionMode() const { return m_detection; }
    void collisionDetectionMode(CollisionDetectionMode2D m);
    /// Centre of mass in the body's local space.
    Vector2 centerOfMass() const;
    /// Sets the centre of mass (local); it then stays until ResetCenterOfMass.
    void centerOfMass(Vector2 local);
    void ResetCenterOfMass();
    Vector2 worldCenterOfMass() const;

    /// World position and rotation (degrees) of the body.
    Vector2 position() const;
    void position(Vector2 p);
    float rotation() const;
    void rotation(float deg);

    /// Adds a force (gathered until the next step) or an impulse (applied at once).
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    /// The same at a world point, which adds torque.
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    /// A force in the body's local axes.
    void AddRelativeForce(Vector2 localForce, ForceMode2D mode = ForceMode2D::Force);
    /// Torque in newton-metres (Force) or an angular impulse (Impulse).
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    /// Moves the body to `p` over the next step (through its velocity, so contacts respond).
    void MovePosition(Vector2 p);
    /// Turns the body to `deg` over the next step.
    void MoveRotation(float deg);

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();
    void Sleep();
    /// Colliders attached to this body now.
    std::vector<Collider2D*> attachedColliders() const { return m_colliders; }
    int attachedColliderCount() const { return static_cast<int>(m_colliders.size()); }

protected:
    void OnEngineActivated() override;
    void OnEngineDeactivated() override;

private:
    friend class PhysicsWorld2D;
    friend class Collider2D;
    void ApplyMass();
    b2Body* body() const;

    RigidbodyType2D m_type = RigidbodyType2D::Dynamic;
    float m_mass = 1;
    float m_gravityScale = 1;
    float m_drag = 0;
    float m_angularDrag = 0.05f;
    bool m_freezeRotation = false;
    bool m_simulated = true;
    CollisionDetectionMode2D m_detection = CollisionDetectionMode2D::Discrete;
    bool m_customCenter = false;
    Vector2 m_center;
    Vector2 m_velocity; ///< while there is no body
    float m_angularVelocity = 0;
    // Gathered until the next step.
    Vector2 m_force;
    float m_torque = 0;
    bool m_hasMoveTarget = false;
    Vector2 m_moveTarget;
    bool m_hasMoveRotation = false;
    float m_moveRotation = 0;
    Vector2 m_savedVelocity;
    float m_savedAngular = 0;
    // Owned by PhysicsWorld2D.
    b2Body* m_body = nullptr;
    std::uint32_t m_worldGeneration = 0;
    bool m_active = false;
    Vector3 m_lastPosition;
    float m_lastAngle = 0;
    std::vector<Collider2D*> m_colliders;
    std::size_t m_index = 0;
    // Memo of the z angle of the last world rotation read (saves an atan2 per body per step).
    Quaternion m_angleOf;
    float m_angle = 0;
    bool m_angleKnown = false;
};

} // namespace engine
