/*
 * Keeps a Box2D world matched to the engine's Rigidbody2D and Collider2D objects. Registered
 * colliders get a slot that is marked dirty and later built into fixtures, either on the nearest
 * active body at or above them or on a static body of their own. Sync pushes changed transforms
 * and then rebuilds dirty slots. Step runs Sync, applies forces and move targets, steps Box2D,
 * writes poses back to the transforms and passes the gathered touches to the contact tracker. The
 * last known poses on bodies and slots separate moves made by other code from the simulation's
 * own.
 */
#include "engine/physics/detail/PhysicsWorld2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/ShapeFactory2D.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

std::unique_ptr<PhysicsWorld2D> s_world;
// Keeps counting across Reset, so each world gets its own number and a body can tell that its
// b2Body pointer belongs to an earlier world. It starts at 1 because CurrentGeneration uses 0 for
// no world.
std::uint32_t s_nextGeneration = 1;

/// Rotation about z in degrees of a world rotation.
float zAngle(const Quaternion& q) {
    // These are the x and y of the rotated x axis, so tilt about other axes is projected away. For
    // z = w = 0.7071 they come to 0 and 1, which gives 90 degrees. Results lie within -180 to 180.
    float xx = 1 - 2 * (q.y * q.y + q.z * q.z);
    float yy = 2 * (q.x * q.y + q.w * q.z);
    return std::atan2(yy, xx) * Mathf::Rad2Deg;
}

Vector2 rotate(Vector2 v, float rad) {
    float c = std::cos(rad), s = std::sin(rad);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// The tolerance is absolute up to magnitude 1 and relative above it: values around 1000 may differ
// by 0.01.
bool near(float a, float b) {
    return std::fabs(a - b) <= 1e-5f * std::max(1.f, std::max(std::fabs(a), std::fabs(b)));
}

bool samePose(const ColliderPose2D& a, const ColliderPose2D& b) {
    return near(a.position.x, b.position.x) && near(a.position.y, b.position.y) && near(a.angle, b.angle) &&
           near(a.scale.x, b.scale.x) && near(a.scale.y, b.scale.y);
}

std::string typeNameOf(const Component* c) {
    if (const TypeInfo* t = TypeRegistry::Of(c)) return t->name;
    return "Collider2D";
}

b2BodyType toB2(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Dynamic:
        return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    }
    return b2_dynamicBody;
}

} // namespace

// Returns the z angle of q in degrees and remembers it on the body, so an unchanged rotation skips
// the trigonometry. Comparing bits rather than values lets a NaN match itself and keeps 0 and -0
// apart, so the cached angle is reused only for identical input.
float PhysicsWorld2D::BodyAngle(Rigidbody2D* rb, const Quaternion& q) {
    const Quaternion& m = rb->m_angleOf;
    if (std::bit_cast<std::uint32_t>(q.x) == std::bit_cast<std::uint32_t>(m.x) &&
        std::bit_cast<std::uint32_t>(q.y) == std::bit_cast<std::uint32_t>(m.y) &&
        std::bit_cast<std::uint32_t>(q.z) == std::bit_cast<std::uint32_t>(m.z) &&
        std::bit_cast<std::uint32_t>(q.w) == std::bit_cast<std::uint32_t>(m.w) && rb->m_angleKnown)
        return rb->m_angle;
    rb->m_angleOf = q;
    rb->m_angle = zAngle(q);
    rb->m_angleKnown = true;
    return rb->m_angle;
}

PhysicsWorld2D::PhysicsWorld2D() : m_world(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    m_generation = s_nextGeneration++;
    // Box2D keeps this pointer rather than a copy, so the filter has to live as long as the world
    // uses it.
    m_world->SetContactFilter(&m_filter);
    gravity = {0, ProjectSettings::gravityY()};
}

PhysicsWorld2D& PhysicsWorld2D::Get() {
    if (!s_world) s_world.reset(new PhysicsWorld2D());
    return *s_world;
}

// Slots and Box2D bodies die with the world. Bodies that still hold pointers into it are
// recognised by their generation.
void PhysicsWorld2D::Reset() {
    s_world.reset();
}

std::uint32_t PhysicsWorld2D::CurrentGeneration() {
    return s_world ? s_world->m_generation : 0;
}

bool PhysicsWorld2D::LayersCollide(int a, int b) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (ProjectSettings::CollisionMask(a) >> b) & 1u;
}

// Box2D asks this when a pair forms or has been flagged by Refilter. It reads the current layers
// of the objects, so an existing contact notices a layer change only after a Refilter.
bool PhysicsWorld2D::Filter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    Collider2D* ca = ColliderOf(a);
    Collider2D* cb = ColliderOf(b);
    if (!ca || !cb) return true;
    return LayersCollide(ca->gameObject()->layer(), cb->gameObject()->layer());
}

// ---- Registration ----------------------------------------------------------------------------------------

void PhysicsWorld2D::AddBody(Rigidbody2D* rb) {
    Transform* t = rb->transform();
    Vector3 p = t->position();
    float angle = zAngle(t->rotation());
    b2BodyDef def;
    def.type = toB2(rb->m_type);
    def.position.Set(p.x, p.y);
    def.angle = angle * Mathf::Deg2Rad;
    def.linearVelocity.Set(rb->m_velocity.x, rb->m_velocity.y);
    def.angularVelocity = rb->m_angularVelocity * Mathf::Deg2Rad;
    def.linearDamping = rb->m_drag;
    def.angularDamping = rb->m_angularDrag;
    def.gravityScale = rb->m_gravityScale;
    def.fixedRotation = rb->m_freezeRotation;
    def.bullet = rb->m_detection == CollisionDetectionMode2D::Continuous;
    def.enabled = rb->m_simulated;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(rb);
    rb->m_body = m_world->CreateBody(&def);
    rb->m_worldGeneration = m_generation;
    rb->m_active = true;
    // Recording the starting pose keeps the next Sync from taking it for a move.
    rb->m_lastPosition = p;
    rb->m_lastAngle = angle;
    rb->m_colliders.clear();
    rb->m_index = m_bodies.size();
    m_bodies.push_back(rb);
    rb->ApplyMass();
    // Colliders on this object and below may so far hang on a static body of their own or on a
    // body further up. Marking them dirty makes Build choose their owner again.
    for (Collider2D* c : rb->gameObject()->GetComponentsInChildren<Collider2D>())
        if (ColliderSlot2D* s = c->slot()) MarkDirty(s);
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D* rb) {
    rb->m_active = false;
    // The b2Body went away with an earlier world, so the pointers are dropped without being
    // followed.
    if (!rb->m_body || rb->m_worldGeneration != m_generation) {
        rb->m_body = nullptr;
        rb->m_colliders.clear();
        return;
    }
    // The velocities are saved, the angular one in degrees, so that a later AddBody starts the new
    // b2Body with them.
    b2Vec2 v = rb->m_body->GetLinearVelocity();
    rb->m_velocity = {v.x, v.y};
    rb->m_angularVelocity = rb->m_body->GetAngularVelocity() * Mathf::Rad2Deg;
    // Iterates over a copy because Detach erases from rb->m_colliders. Detaching before
    // DestroyBody also keeps the slots from listing fixtures that Box2D has freed.
    for (Collider2D* c : std::vector<Collider2D*>(rb->m_colliders))
        if (ColliderSlot2D* s = c->slot()) {
            Detach(*s);
            MarkDirty(s);
        }
    m_world->DestroyBody(rb->m_body);
    rb->m_body = nullptr;
    std::size_t i = rb->m_index;
    if (i < m_bodies.size() && m_bodies[i] == rb) {
        // Removal moves the last body into the gap and corrects its index, so it takes constant
        // time but does not keep the order of m_bodies.
        m_bodies[i] = m_bodies.back();
        m_bodies[i]->m_index = i;
        m_bodies.pop_back();
    }
}

// Only registers the collider; its fixtures appear at the next Sync. Slots are allocated one by
// one, so the returned pointer and the user data in the fixtures stay valid when m_colliders grows
// or is reordered.
ColliderSlot2D* PhysicsWorld2D::AddCollider(Collider2D* c) {
    auto slot = std::make_unique<ColliderSlot2D>();
    ColliderSlot2D* s = slot.get();
    s->collider = c;
    s->index = m_colliders.size();
    m_colliders.push_back(std::move(slot));
    MarkDirty(s);
    return s;
}

// The slot must leave Box2D, the dirty list and the contact tracker before it is freed, or a later
// Sync or step would follow a dangling pointer.
void PhysicsWorld2D::RemoveCollider(ColliderSlot2D* s) {
    Detach(*s);
    if (s->dirty) std::erase(m_dirty, s);
    m_contacts.Remove(s->collider);
    std::size_t i = s->index;
    if (i < m_colliders.size() && m_colliders[i].get() == s) {
        std::swap(m_colliders[i], m_colliders.back());
        m_colliders[i]->index = i;
        m_colliders.pop_back(); // frees the slot
    }
}

void PhysicsWorld2D::MarkDirty(ColliderSlot2D* s) {
    // The flag keeps a slot from being queued twice.
    if (s->dirty) return;
    s->dirty = true;
    m_dirty.push_back(s);
}

// Returns a slot to its unbuilt state. Calling it on a bare slot changes nothing, so Build and
// RemoveCollider can call it unconditionally.
void PhysicsWorld2D::Detach(ColliderSlot2D& s) {
    if (s.body) {
        // Destroying a body also frees its fixtures. On a shared body only this slot's fixtures
        // may go, as other colliders can have theirs there.
        if (s.ownsBody) {
            m_world->DestroyBody(s.body);
        } else {
            for (b2Fixture* f : s.fixtures)
                s.body->DestroyFixture(f);
        }
    }
    if (Rigidbody2D* rb = s.rigidbody) {
        std::erase(rb->m_colliders, s.collider);
        // Runs after the fixtures and the list entry are gone, so the mass is worked out without
        // this collider.
        if (rb->m_body) rb->ApplyMass();
    }
    s.fixtures.clear();
    s.body = nullptr;
    s.ownsBody = false;
    s.rigidbody = nullptr;
}

// ---- Building --------------------------------------------------------------------------------------------

void PhysicsWorld2D::Build(ColliderSlot2D& s) {
    // Starting from a bare slot means a shape that is refused below leaves no old fixtures in the
    // world.
    Detach(s);
    Collider2D* c = s.collider;
    Rigidbody2D* rb = nullptr;
    // Walks up from the collider's own object and stops at the first body that is active in this
    // world.
    for (Transform* t = c->transform(); t && !rb; t = t->parent())
        for (Rigidbody2D* r : t->gameObject()->GetComponents<Rigidbody2D>())
            if (r->m_active && r->m_body && r->m_worldGeneration == m_generation) {
                rb = r;
                break;
            }
    Transform* t = c->transform();
    Vector3 wp = t->position();
    float wa = zAngle(t->rotation());
    Vector3 ls = t->lossyScale();
    ColliderPose2D pose;
    pose.scale = {ls.x, ls.y};
    // A collider on the body's own object keeps a zero offset. A child's pose is expressed in the
    // body's frame: with the body at (2,0) turned 90 degrees and the child at (2,3), the offset
    // (0,3) turns back to (3,0).
    if (rb && rb->gameObject() != c->gameObject()) {
        b2Vec2 bp = rb->m_body->GetPosition();
        float ba = rb->m_body->GetAngle();
        pose.position = rotate(Vector2{wp.x - bp.x, wp.y - bp.y}, -ba);
        pose.angle = wa * Mathf::Deg2Rad - ba;
    }
    // Stored even if the shape is refused, because PushPose compares against this scale to decide
    // on another try.
    s.builtPose = pose;
    std::vector<ShapeDesc2D> pieces;
    std::vector<std::unique_ptr<b2Shape>> shapes;
    std::string why;
    bool ok = c->MakeShapes(pose, pieces, why) && ShapeFactory2D::Convert(pieces, shapes, why);
    s.refused = !ok;
    if (!ok) {
        // Warns once per slot, although a refused shape may be tried many times.
        if (!s.refusalLogged) {
            s.refusalLogged = true;
            Log::Warning(typeNameOf(c) + " on '" + c->gameObject()->path() + "': " + why +
                         "; left out of the simulation");
        }
        return;
    }
    b2Body* body = nullptr;
    if (rb) {
        body = rb->m_body;
    } else {
        // Without a Rigidbody2D the collider gets a static body at its own pose, so the shapes
        // need only the scale baked in.
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(wp.x, wp.y);
        def.angle = wa * Mathf::Deg2Rad;
        body = m_world->CreateBody(&def);
        s.ownsBody = true;
        s.lastPosition = wp;
        s.lastAngle = wa;
    }
    s.body = body;
    s.rigidbody = rb;
    for (auto& shape : shapes) {
        b2FixtureDef fd;
        fd.shape = shape.get();
        // Edges enclose no area and so carry no mass.
        fd.density = shape->GetType() == b2Shape::e_edge ? 0.f : 1.f;
        fd.friction = 0.4f;
        fd.restitution = 0;
        fd.isSensor = c->isTrigger();
        // The user data is the slot, not the collider; OverlapPass casts it back to that type.
        fd.userData.pointer = reinterpret_cast<std::uintptr_t>(&s);
        s.fixtures.push_back(body->CreateFixture(&fd));
    }
    s.layer = c->gameObject()->layer();
    if (rb) {
        rb->m_colliders.push_back(c);
        // Creating a fixture with density makes Box2D recompute the body's mass, so ApplyMass has
        // to come after the loop.
        rb->ApplyMass();
    }
}

// ---- Sync ------------------------------------------------------------------------------------------------

void PhysicsWorld2D::PushPose(Rigidbody2D* rb) {
    Transform* t = rb->transform();
    Vector3 p = t->position();
    float a = BodyAngle(rb, t->rotation());
    // Exact comparison works because WriteBack stores the values the transform will give back, so
    // the simulation's own movement is not pushed again. Box2D knows no z, but WriteBack needs the
    // current one.
    if (p.x == rb->m_lastPosition.x && p.y == rb->m_lastPosition.y && a == rb->m_lastAngle) {
        rb->m_lastPosition.z = p.z;
        return;
    }
    rb->m_lastPosition = p;
    rb->m_lastAngle = a;
    rb->m_body->SetTransform(b2Vec2(p.x, p.y), a * Mathf::Deg2Rad);
    // SetTransform does not wake a sleeping body, which would then hang where it was put.
    if (rb->m_type != RigidbodyType2D::Static) rb->m_body->SetAwake(true);
}

void PhysicsWorld2D::PushPose(ColliderSlot2D& s) {
    Collider2D* c = s.collider;
    if (s.refused) {
        // A refused shape is tried again when its scale changes (the size setters mark it dirty).
        Vector3 ls = c->transform()->lossyScale();
        if (!near(ls.x, s.builtPose.scale.x) || !near(ls.y, s.builtPose.scale.y)) MarkDirty(&s);
        return;
    }
    // Not built yet; the slot is waiting in the dirty list.
    if (!s.body) return;
    // A layer change takes effect from this step: Box2D filters again, ending contacts now ignored.
    if (const int layer = c->gameObject()->layer(); layer != s.layer) {
        s.layer = layer;
        for (b2Fixture* f : s.fixtures)
            f->Refilter();
    }
    Transform* t = c->transform();
    // A static body of its own can simply be moved. Only a change of scale needs new fixtures.
    if (s.ownsBody) {
        Vector3 p = t->position();
        float a = zAngle(t->rotation());
        if (p.x != s.lastPosition.x || p.y != s.lastPosition.y || a != s.lastAngle) {
            // Lets OverlapPass report this collider against other scenery. Detach leaves the flag
            // alone, so it outlasts a rebuild.
            s.movedByCode = true;
            s.lastPosition = p;
            s.lastAngle = a;
            s.body->SetTransform(b2Vec2(p.x, p.y), a * Mathf::Deg2Rad);
        }
        Vector3 ls = t->lossyScale();
        if (!near(ls.x, s.builtPose.scale.x) || !near(ls.y, s.builtPose.scale.y)) MarkDirty(&s);
        return;
    }
    Rigidbody2D* rb = s.rigidbody;
    Vector3 ls = t->lossyScale();
    ColliderPose2D pose;
    pose.scale = {ls.x, ls.y};
    // For a collider on the body's own object the offset stays zero, so only its scale can cause a
    // rebuild.
    if (rb && rb->gameObject() != c->gameObject()) {
        Vector3 wp = t->position();
        float wa = zAngle(t->rotation()) * Mathf::Deg2Rad;
        b2Vec2 bp = s.body->GetPosition();
        float ba = s.body->GetAngle();
        pose.position = rotate(Vector2{wp.x - bp.x, wp.y - bp.y}, -ba);
        pose.angle = wa - ba;
        // Angles near ±pi compare through their difference.
        float d = std::remainder(pose.angle - s.builtPose.angle, 2 * Mathf::PI);
        // Angles of 3.14159 and -3.14159 differ by almost a full turn, yet their remainder is
        // about 0.000005. Taking over the built angle then avoids a needless rebuild.
        if (std::fabs(d) < 1e-5f) pose.angle = s.builtPose.angle;
    }
    if (!samePose(pose, s.builtPose)) MarkDirty(&s);
}

void PhysicsWorld2D::Sync() {
    // Bodies first (children poses are measured against them), then colliders, then the rebuilds.
    for (Rigidbody2D* rb : m_bodies)
        PushPose(rb);
    for (auto& s : m_colliders)
        PushPose(*s);
    while (!m_dirty.empty()) {
        std::vector<ColliderSlot2D*> work;
        // Swapping the list out lets Build queue further slots without changing the vector being
        // walked; they are handled in the next round.
        work.swap(m_dirty);
        for (ColliderSlot2D* s : work) {
            if (!s->dirty) continue;
            // Cleared before Build, so a MarkDirty during the build queues the slot again instead
            // of being lost.
            s->dirty = false;
            Build(*s);
        }
    }
}

void PhysicsWorld2D::WriteBack(Rigidbody2D* rb) {
    b2Body* b = rb->m_body;
    // Box2D does not move static or disabled bodies, so their transforms stay in charge.
    if (b->GetType() == b2_staticBody || !b->IsEnabled()) return;
    const b2Vec2& p = b->GetPosition();
    float a = b->GetAngle() * Mathf::Rad2Deg;
    bool moved = p.x != rb->m_lastPosition.x || p.y != rb->m_lastPosition.y;
    bool turned = a != rb->m_lastAngle;
    if (!moved && !turned) return;
    Transform* t = rb->transform();
    const bool root = t->parent() == nullptr;
    if (moved) t->position(Vector3(p.x, p.y, rb->m_lastPosition.z));
    if (turned) {
        // Box2D's angle can grow past 360 while the stored one stays within 180 either way, so the
        // shortest difference is used: from 5 to 370 is a turn of 5. Multiplying in only that turn
        // about z preserves tilt about the other axes.
        float delta = Mathf::DeltaAngle(rb->m_lastAngle, a);
        t->rotation(Quaternion::AngleAxis(delta, Vector3::forward()) * t->rotation());
    }
    // Under a parent, the conversion to local space and back can change the last digits. Storing
    // what the transform reports keeps the next PushPose from seeing a move that nobody made.
    if (root) {
        rb->m_lastPosition = Vector3(p.x, p.y, rb->m_lastPosition.z);
        rb->m_lastAngle = turned ? BodyAngle(rb, t->rotation()) : rb->m_lastAngle;
    } else {
        rb->m_lastPosition = t->position();
        rb->m_lastAngle = BodyAngle(rb, t->rotation());
    }
}

// ---- Step ------------------------------------------------------------------------------------------------

void PhysicsWorld2D::Step(float dt) {
    if (m_stepping) {
        Log::WarningOnce("Physics2D.Simulate.nested",
                         "Physics2D: a step was asked for inside a step; ignored");
        return;
    }
    // Zero, negative and NaN steps do nothing, and pending forces and move targets wait for the
    // next real step.
    if (!(dt > 0)) return;
    m_stepping = true;
    m_world->SetGravity(b2Vec2(gravity.x, gravity.y));
    // Has to come before the loop below, which measures move targets from the body's current pose.
    Sync();
    for (Rigidbody2D* rb : m_bodies) {
        b2Body* b = rb->m_body;
        if (rb->m_force.x != 0 || rb->m_force.y != 0)
            b->ApplyForceToCenter(b2Vec2(rb->m_force.x, rb->m_force.y), true);
        if (rb->m_torque != 0) b->ApplyTorque(rb->m_torque, true);
        // A move target is reached through velocity, so the body still meets obstacles on the way:
        // 0.1 units in a step of 0.02 seconds needs a speed of 5. The previous velocity is saved
        // and restored after the step.
        if (rb->m_hasMoveTarget) {
            b2Vec2 v = b->GetLinearVelocity();
            rb->m_savedVelocity = {v.x, v.y};
            b2Vec2 p = b->GetPosition();
            b2Vec2 target(rb->m_moveTarget.x, rb->m_moveTarget.y);
            // Box2D caps a step's travel; a longer move is a jump.
            if (b2Distance(p, target) > 0.9f * b2_maxTranslation) {
                b->SetTransform(target, b->GetAngle());
                // After a jump the remaining distance is zero, and so is the velocity set below.
                p = target;
            }
            b->SetLinearVelocity(b2Vec2((rb->m_moveTarget.x - p.x) / dt, (rb->m_moveTarget.y - p.y) / dt));
            b->SetAwake(true);
        }
        if (rb->m_hasMoveRotation) {
            rb->m_savedAngular = b->GetAngularVelocity();
            // Takes the shorter way round: from 350 to 10 degrees is a turn of 20.
            float d = Mathf::DeltaAngle(b->GetAngle() * Mathf::Rad2Deg, rb->m_moveRotation);
            b->SetAngularVelocity(d * Mathf::Deg2Rad / dt);
            b->SetAwake(true);
        }
    }
    m_world->Step(dt, velocityIterations, positionIterations);
    for (Rigidbody2D* rb : m_bodies) {
        // Forces and torques act for one step and have to be added again for the next.
        rb->m_force = {};
        rb->m_torque = 0;
        if (rb->m_hasMoveTarget) {
            rb->m_hasMoveTarget = false;
            // Without this the body would coast on at the speed used to reach the target. Velocity
            // gained from collisions during the step is discarded too.
            rb->m_body->SetLinearVelocity(b2Vec2(rb->m_savedVelocity.x, rb->m_savedVelocity.y));
        }
        if (rb->m_hasMoveRotation) {
            rb->m_hasMoveRotation = false;
            rb->m_body->SetAngularVelocity(rb->m_savedAngular);
        }
        WriteBack(rb);
    }
    m_touchBuffer.clear();
    CollectTouches(m_touchBuffer);
    OverlapPass(m_touchBuffer);
    // Runs while m_stepping is still set, so a Step requested during the update is refused.
    m_contacts.Update(m_touchBuffer);
    m_stepping = false;
}

void PhysicsWorld2D::CollectTouches(std::vector<ContactTracker2D::Touch>& out) {
    // Only the pair and its contact: points are read by the tracker for the messages it queues.
    for (b2Contact* ct = m_world->GetContactList(); ct; ct = ct->GetNext()) {
        // Bounding boxes that merely overlap also have a contact, so IsTouching is needed.
        // Colliders with several fixtures can add several touches for the same pair.
        if (!ct->IsTouching() || !ct->IsEnabled()) continue;
        b2Fixture* fa = ct->GetFixtureA();
        b2Fixture* fb = ct->GetFixtureB();
        Collider2D* ca = ColliderOf(fa);
        Collider2D* cb = ColliderOf(fb);
        if (!ca || !cb || ca == cb) continue;
        ContactTracker2D::Touch& t = out.emplace_back();
        t.a = ca;
        t.b = cb;
        t.trigger = fa->IsSensor() || fb->IsSensor();
        // Box2D owns the contact and may destroy it when fixtures change, so the pointer is good
        // only for this step's update.
        t.contact = ct;
    }
}

// Box2D creates contacts only if at least one of the two bodies is dynamic. This pass finds the
// remaining trigger pairs, between static and kinematic bodies, by querying the area of each
// trigger.
void PhysicsWorld2D::OverlapPass(std::vector<ContactTracker2D::Touch>& out) {
    struct Query : b2QueryCallback {
        Collider2D* self = nullptr;
        ColliderSlot2D* selfSlot = nullptr;
        b2Fixture* fixture = nullptr;
        std::vector<ContactTracker2D::Touch>* out = nullptr;
        bool ReportFixture(b2Fixture* g) override {
            b2Body* gb = g->GetBody();
            // A dynamic partner already has a contact, which CollectTouches reports.
            if (gb == fixture->GetBody() || gb->GetType() == b2_dynamicBody) return true;
            Collider2D* other = ColliderOf(g);
            if (!other || other == self) return true;
            // Two triggers would find each other twice, so the lower serial reports: of 3 and 7,
            // the pair is added when 3 is self.
            if (other->isTrigger() && other->serial() < self->serial())
                return true; // the other side reports it
            // Area queries do not go through the contact filter, so the layers are checked here.
            if (!LayersCollide(self->gameObject()->layer(), other->gameObject()->layer())) return true;
            // Scenery: two colliders without bodies meet only once code has moved one of them.
            auto* otherSlot = reinterpret_cast<ColliderSlot2D*>(g->GetUserData().pointer);
            if (selfSlot->ownsBody && otherSlot && otherSlot->ownsBody && !selfSlot->movedByCode &&
                !otherSlot->movedByCode)
                return true;
            // The query compares bounding boxes only; this tests the real shapes.
            if (!b2TestOverlap(fixture->GetShape(), 0, g->GetShape(), 0, fixture->GetBody()->GetTransform(),
                               gb->GetTransform()))
                return true;
            ContactTracker2D::Touch& t = out->emplace_back();
            t.a = self;
            t.b = other;
            t.trigger = true;
            return true;
        }
    } q;
    q.out = &out;
    for (auto& s : m_colliders) {
        // A disabled body has no broad-phase proxies, so GetAABB below would have nothing to read.
        if (!s->collider->isTrigger() || !s->body || s->body->GetType() == b2_dynamicBody ||
            !s->body->IsEnabled())
            continue;
        q.self = s->collider;
        q.selfSlot = s.get();
        for (b2Fixture* f : s->fixtures) {
            q.fixture = f;
            m_world->QueryAABB(&q, f->GetAABB(0));
        }
    }
}

} // namespace engine

namespace engine {
namespace {
// The variable exists for its initialiser, which registers the reset during static initialisation.
const bool s_resetRegistered = StaticReset::Register([] { PhysicsWorld2D::Reset(); });
}
} // namespace engine
