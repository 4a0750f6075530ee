#pragma once
// The engine's 2D world over Box2D: bodies and colliders register here while they take part; changed
// transforms are pushed to bodies before each step and bodies written back after it; contacts go through
// ContactTracker2D. Internal to engine/physics; game code uses Physics2D, Rigidbody2D and the colliders.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ColliderSlot2D.h"
#include "engine/physics/detail/ContactTracker2D.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld2D {
public:
    /// The world (made on first use after each reset).
    static PhysicsWorld2D& Get();
    /// Drops the world (statics reset); registered components see the new generation and forget it.
    static void Reset();

    /// The Box2D world.
    b2World& world() { return *m_world; }
    /// Number of this world; registrations of an older world are stale.
    std::uint32_t generation() const { return m_generation; }
    /// The generation of the world that exists now (0 when there is none); does not make one.
    static std::uint32_t CurrentGeneration();
    ContactTracker2D& contacts() { return m_contacts; }

    void AddBody(Rigidbody2D* rb);
    void RemoveBody(Rigidbody2D* rb);
    /// Registers a collider; the slot lives until RemoveCollider or the world's reset.
    ColliderSlot2D* AddCollider(Collider2D* c);
    /// Takes the collider out of the simulation and frees its slot.
    void RemoveCollider(ColliderSlot2D* s);
    /// Rebuilds the collider's shapes before the next step or query.
    void MarkDirty(ColliderSlot2D* s);

    /// Builds dirty colliders and pushes moved transforms to bodies.
    void Sync();
    /// One step: sync, forces, Box2D, write-back, overlap pass, hooks.
    void Step(float dt);

    /// Whether layers a and b may touch (project matrix).
    static bool LayersCollide(int a, int b);

    Vector2 gravity{0, -9.81f};
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    bool autoSyncTransforms = true;
    int velocityIterations = 8;
    int positionIterations = 3;

private:
    PhysicsWorld2D();
    void Detach(ColliderSlot2D& s);
    void Build(ColliderSlot2D& s);
    void PushPose(Rigidbody2D* rb);
    void PushPose(ColliderSlot2D& s);
    void WriteBack(Rigidbody2D* rb);
    /// The z angle (degrees) of the body's world rotation `q`, remembered for the last rotation asked.
    static float BodyAngle(Rigidbody2D* rb, const Quaternion& q);
    void CollectTouches(std::vector<ContactTracker2D::Touch>& out);
    void OverlapPass(std::vector<ContactTracker2D::Touch>& out);

    class Filter : public b2ContactFilter {
    public:
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    };

    std::unique_ptr<b2World> m_world;
    Filter m_filter;
    ContactTracker2D m_contacts;
    std::uint32_t m_generation = 0;
    std::vector<Rigidbody2D*> m_bodies;
    std::vector<std::unique_ptr<ColliderSlot2D>> m_colliders;
    std::vector<ColliderSlot2D*> m_dirty;
    std::vector<ContactTracker2D::Touch> m_touchBuffer;
    bool m_stepping = false;
};

/// Slot of the collider stored in a fixture's user data.
inline ColliderSlot2D* SlotOf(const b2Fixture* f) {
    return reinterpret_cast<ColliderSlot2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
/// Collider of a fixture.
inline Collider2D* ColliderOf(const b2Fixture* f) {
    ColliderSlot2D* s = SlotOf(f);
    return s ? s->collider : nullptr;
}

} // namespace engine
