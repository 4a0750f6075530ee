/*
 * Keeps the settings of a 2D body in plain members and mirrors them into a Box2D body while one
 * exists. Setters store the value first and then pass it on if body() returns a pointer; getters
 * of motion and pose prefer the live body and fall back to the stored value or the transform.
 * Continuous forces and move targets are only recorded here for the next step, while impulses act
 * at once. Changes that make Box2D recompute its mass data are followed by ApplyMass, which
 * restores the chosen mass and centre.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/PhysicsWorld2D.h"

#include <cmath>

namespace engine {

Rigidbody2D::Rigidbody2D() = default;

// The world is only asked to drop this body while m_active is set, so destroying a component that
// is not active does not touch the world.
Rigidbody2D::~Rigidbody2D() {
    if (m_active) PhysicsWorld2D::Get().RemoveBody(this);
}

// A stored pointer counts only if it was made in the current world generation. After the
// generation changes, m_body may dangle, so go through this method and never use m_body directly;
// null sends callers to their stored values.
b2Body* Rigidbody2D::body() const {
    return m_body && m_worldGeneration == PhysicsWorld2D::Get().generation() ? m_body : nullptr;
}

void Rigidbody2D::OnEngineActivated() {
    PhysicsWorld2D::Get().AddBody(this);
}

void Rigidbody2D::OnEngineDeactivated() {
    PhysicsWorld2D::Get().RemoveBody(this);
}

// Gives the body exactly m_mass while its inertia still follows the shapes. A 2 by 1 box at
// density 1 weighs 2; for a set mass of 6 the density becomes 6 / 2 = 3, and the second
// ResetMassData yields mass 6 with inertia scaled alike. Edges have no area and are passed over.
void Rigidbody2D::ApplyMass() {
    b2Body* b = body();
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Fixtures carry density 1, so the shapes' own mass is their area; scale the densities to the set mass.
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
        if (f->GetShape()->GetType() != b2Shape::e_edge) f->SetDensity(1);
    b->ResetMassData();
    float area = b->GetMass();
    if (area > 0) {
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            if (f->GetShape()->GetType() != b2Shape::e_edge) f->SetDensity(m_mass / area);
        b->ResetMassData();
    }
    b2MassData md;
    b->GetMassData(&md);
    // With no shapes, or edges alone, there is no area to scale, so the mass is set directly as a
    // point at the body's origin with no inertia.
    if (area <= 0) {
        md.mass = m_mass;
        md.center.SetZero();
        md.I = 0;
    }
    // Box2D reports inertia about the body origin, not the mass centre. With mass 2, inertia 0.5,
    // the old centre at the origin and the new one at (1, 0), ic is 0.5, shift is 2 and md.I
    // becomes 2.5.
    if (m_customCenter) {
        // Move the inertia from the computed centre to the chosen one. Without shapes (or with rotation
        // frozen) there is none to move, and Box2D takes only a positive inertia about the centre.
        float ic = md.I - md.mass * md.center.LengthSquared();
        md.center.Set(m_center.x, m_center.y);
        const float shift = md.mass * md.center.LengthSquared();
        md.I = ic > 0 ? ic + shift : 0;
        // Box2D takes the shift back off in float: an inertia tiny beside it (a shape shrunk to almost
        // nothing far from the centre) would come back zero or negative, so it keeps a small positive part.
        if (md.I > 0 && md.I - shift <= shift * 1e-6f) md.I = shift * (1 + 1e-5f);
    }
    b->SetMassData(&md);
}

void Rigidbody2D::bodyType(RigidbodyType2D t) {
    if (m_type == t) return;
    m_type = t;
    if (b2Body* b = body()) {
        b->SetType(t == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                   : t == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                     : b2_staticBody);
        // SetType recomputes mass data from the fixtures, which would lose a custom centre or the
        // point mass, so this has to come after it.
        ApplyMass();
        b->SetAwake(t != RigidbodyType2D::Static);
    }
}

Vector2 Rigidbody2D::velocity() const {
    if (b2Body* b = body()) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return m_velocity;
}

void Rigidbody2D::velocity(Vector2 v) {
    m_velocity = v;
    if (b2Body* b = body()) b->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const {
    if (b2Body* b = body()) return b->GetAngularVelocity() * Mathf::Rad2Deg;
    return m_angularVelocity;
}

void Rigidbody2D::angularVelocity(float deg) {
    m_angularVelocity = deg;
    if (b2Body* b = body()) b->SetAngularVelocity(deg * Mathf::Deg2Rad);
}

void Rigidbody2D::mass(float m) {
    // The floor keeps later divisions by m_mass finite. NaN fails the comparison too and ends up
    // as 0.0001.
    m_mass = m > 0.0001f ? m : 0.0001f;
    ApplyMass();
}

void Rigidbody2D::gravityScale(float g) {
    m_gravityScale = g;
    if (b2Body* b = body()) {
        b->SetGravityScale(g);
        // A sleeping body is not integrated, so without waking it a new gravity scale would show
        // no effect until something else disturbed it.
        b->SetAwake(true);
    }
}

void Rigidbody2D::drag(float d) {
    m_drag = d < 0 ? 0 : d;
    if (b2Body* b = body()) b->SetLinearDamping(m_drag);
}

void Rigidbody2D::angularDrag(float d) {
    m_angularDrag = d < 0 ? 0 : d;
    if (b2Body* b = body()) b->SetAngularDamping(m_angularDrag);
}

void Rigidbody2D::freezeRotation(bool f) {
    m_freezeRotation = f;
    if (b2Body* b = body()) {
        b->SetFixedRotation(f);
        // A change of the fixed rotation flag makes Box2D reset the mass data, so the custom
        // values are put back afterwards.
        ApplyMass();
    }
}

void Rigidbody2D::simulated(bool s) {
    m_simulated = s;
    if (b2Body* b = body()) b->SetEnabled(s);
}

void Rigidbody2D::collisionDetectionMode(CollisionDetectionMode2D m) {
    m_detection = m;
    if (b2Body* b = body()) b->SetBullet(m == CollisionDetectionMode2D::Continuous);
}

Vector2 Rigidbody2D::centerOfMass() const {
    if (b2Body* b = body()) return {b->GetLocalCenter().x, b->GetLocalCenter().y};
    return m_center;
}

void Rigidbody2D::centerOfMass(Vector2 local) {
    m_customCenter = true;
    m_center = local;
    ApplyMass();
}

void Rigidbody2D::ResetCenterOfMass() {
    m_customCenter = false;
    m_center = {};
    ApplyMass();
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    if (b2Body* b = body()) return {b->GetWorldCenter().x, b->GetWorldCenter().y};
    Vector3 p = transform()->position();
    return Vector2{p.x, p.y} + m_center;
}

Vector2 Rigidbody2D::position() const {
    if (b2Body* b = body()) return {b->GetPosition().x, b->GetPosition().y};
    Vector3 p = transform()->position();
    return {p.x, p.y};
}

void Rigidbody2D::position(Vector2 p) {
    Vector3 cur = transform()->position();
    // The transform keeps its z, as the 2D body knows nothing of depth. Transform and body are
    // written together so that they agree straight away.
    transform()->position(Vector3(p.x, p.y, cur.z));
    if (b2Body* b = body()) {
        b->SetTransform(b2Vec2(p.x, p.y), b->GetAngle());
        m_lastPosition = transform()->position();
    }
}

float Rigidbody2D::rotation() const {
    if (b2Body* b = body()) return b->GetAngle() * Mathf::Rad2Deg;
    return transform()->eulerAngles().z;
}

void Rigidbody2D::rotation(float deg) {
    Vector3 e = transform()->eulerAngles();
    transform()->rotation(Quaternion::Euler(e.x, e.y, deg));
    if (b2Body* b = body()) {
        b->SetTransform(b->GetPosition(), deg * Mathf::Deg2Rad);
        m_lastAngle = deg;
    }
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (m_type != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Force) {
        m_force += force;
        return;
    }
    if (b2Body* b = body())
        b->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    else
        m_velocity += force / m_mass;
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 p, ForceMode2D mode) {
    if (m_type != RigidbodyType2D::Dynamic) return;
    Vector2 r = p - worldCenterOfMass();
    // The z part of the cross product of arm and force: an arm of (2, 0) and a force of (0, 3)
    // give a torque of 6, counter-clockwise.
    float torque = r.x * force.y - r.y * force.x;
    if (mode == ForceMode2D::Force) {
        m_force += force;
        m_torque += torque;
        return;
    }
    if (b2Body* b = body())
        b->ApplyLinearImpulse(b2Vec2(force.x, force.y), b2Vec2(p.x, p.y), true);
    else
        m_velocity += force / m_mass;
}

void Rigidbody2D::AddRelativeForce(Vector2 f, ForceMode2D mode) {
    // Rotates the vector by the body's angle, keeping its length: at 90 degrees a local (1, 0)
    // becomes a world (0, 1).
    float a = rotation() * Mathf::Deg2Rad;
    float c = std::cos(a), s = std::sin(a);
    AddForce({c * f.x - s * f.y, s * f.x + c * f.y}, mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (m_type != RigidbodyType2D::Dynamic || m_freezeRotation) return;
    if (mode == ForceMode2D::Force) {
        m_torque += torque;
        return;
    }
    if (b2Body* b = body()) b->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::MovePosition(Vector2 p) {
    // A static body has no velocity to carry it to a target, so it is placed at once. For the
    // other types a second call before the target is used replaces the first.
    if (m_type == RigidbodyType2D::Static) {
        position(p);
        return;
    }
    m_hasMoveTarget = true;
    m_moveTarget = p;
}

void Rigidbody2D::MoveRotation(float deg) {
    if (m_type == RigidbodyType2D::Static) {
        rotation(deg);
        return;
    }
    m_hasMoveRotation = true;
    m_moveRotation = deg;
}

bool Rigidbody2D::IsSleeping() const {
    b2Body* b = body();
    // Without a live body the answer is false, so IsAwake then reports true.
    return b ? !b->IsAwake() : false;
}

void Rigidbody2D::WakeUp() {
    if (b2Body* b = body()) b->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (b2Body* b = body()) b->SetAwake(false);
}

} // namespace engine
