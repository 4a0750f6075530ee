/*
 * Ties a collider to its slot in the PhysicsWorld2D. Activation adds the slot, deactivation or
 * destruction removes it, shape setters mark it dirty, and queries read its fixtures. The slot is
 * reached through slot(), which answers null once the world's generation has changed, so a stale
 * pointer is not followed.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/ColliderSlot2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsWorld2D.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
std::atomic<std::uint32_t> s_nextSerial{1};
}

// Scales, then turns, then moves: (1, 0) with scale 2, a quarter turn and position (5, 0) ends at
// (5, 2).
Vector2 ColliderPose2D::Map(Vector2 local) const {
    Vector2 s{local.x * scale.x, local.y * scale.y};
    float c = std::cos(angle), n = std::sin(angle);
    return {position.x + c * s.x - n * s.y, position.y + n * s.x + c * s.y};
}

float ColliderPose2D::radiusScale() const {
    return std::max(std::fabs(scale.x), std::fabs(scale.y));
}

Collider2D::Collider2D() : m_serial(s_nextSerial++) {}

Collider2D::~Collider2D() {
    leaveWorld();
}

ColliderSlot2D* Collider2D::slot() const {
    return m_slot && m_slotGeneration == PhysicsWorld2D::CurrentGeneration() ? m_slot : nullptr;
}

void Collider2D::leaveWorld() {
    if (ColliderSlot2D* s = slot()) PhysicsWorld2D::Get().RemoveCollider(s);
    m_slot = nullptr;
}

void Collider2D::OnEngineActivated() {
    // A repeated activation must not add a second slot.
    if (slot()) return;
    PhysicsWorld2D& w = PhysicsWorld2D::Get();
    m_slot = w.AddCollider(this);
    m_slotGeneration = w.generation();
}

void Collider2D::OnEngineDeactivated() {
    leaveWorld();
}

void Collider2D::MarkShapeDirty() {
    if (ColliderSlot2D* s = slot()) {
        s->refusalLogged = false;
        PhysicsWorld2D::Get().MarkDirty(s);
    }
}

bool Collider2D::shapeRefused() const {
    ColliderSlot2D* s = slot();
    return s && s->refused;
}

void Collider2D::isTrigger(bool t) {
    if (m_isTrigger == t) return;
    m_isTrigger = t;
    // Existing fixtures are switched in place, without marking the shape dirty; without a slot
    // only the member changes.
    if (ColliderSlot2D* s = slot())
        for (b2Fixture* f : s->fixtures)
            f->SetSensor(t);
}

void Collider2D::offset(Vector2 o) {
    m_offset = o;
    MarkShapeDirty();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // A dirty slot may still name the old body, so it is trusted only when up to date; otherwise
    // the search starts at the collider's own object and climbs.
    if (ColliderSlot2D* s = slot(); s && !s->dirty) return s->rigidbody;
    // Not built yet: the body it will join.
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    auto& w = PhysicsWorld2D::Get();
    // Syncing comes first, as it may change the fixtures read below.
    if (w.autoSyncTransforms) w.Sync();
    ColliderSlot2D* s = slot();
    if (!s || !s->body || !s->body->IsEnabled()) return false;
    for (b2Fixture* f : s->fixtures)
        if (f->TestPoint(b2Vec2(point.x, point.y))) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    return other && slot() && PhysicsWorld2D::Get().contacts().Touching(this, other);
}

Bounds Collider2D::bounds() const {
    auto& w = PhysicsWorld2D::Get();
    if (w.autoSyncTransforms) w.Sync();
    Bounds b;
    Vector3 p = transform()->position();
    b.center = p;
    ColliderSlot2D* s = slot();
    // Without fixtures the answer is centred on the object's position.
    if (!s || s->fixtures.empty()) return b;
    b2AABB box;
    // b2AABB starts uninitialized, so the first fixture has to seed the box before Combine can
    // widen it.
    s->fixtures.front()->GetShape()->ComputeAABB(&box, s->body->GetTransform(), 0);
    for (b2Fixture* f : s->fixtures) {
        b2AABB one;
        f->GetShape()->ComputeAABB(&one, s->body->GetTransform(), 0);
        box.Combine(one);
    }
    b2Vec2 lo = box.lowerBound, hi = box.upperBound;
    b.SetMinMax({lo.x, lo.y, p.z}, {hi.x, hi.y, p.z});
    return b;
}

} // namespace engine
