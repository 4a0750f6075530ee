#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsWorld2D.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
std::atomic<std::uint32_t> s_nextSerial{1};
}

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
    if (m_registered) PhysicsWorld2D::Get().RemoveCollider(this);
}

void Collider2D::OnEngineActivated() {
    PhysicsWorld2D::Get().AddCollider(this);
}

void Collider2D::OnEngineDeactivated() {
    PhysicsWorld2D::Get().RemoveCollider(this);
}

void Collider2D::MarkShapeDirty() {
    m_refusalLogged = false;
    if (m_registered && m_worldGeneration == PhysicsWorld2D::Get().generation())
        PhysicsWorld2D::Get().MarkDirty(this);
}

void Collider2D::isTrigger(bool t) {
    if (m_isTrigger == t) return;
    m_isTrigger = t;
    if (m_registered && m_worldGeneration == PhysicsWorld2D::Get().generation())
        for (b2Fixture* f : m_fixtures)
            f->SetSensor(t);
}

void Collider2D::offset(Vector2 o) {
    m_offset = o;
    MarkShapeDirty();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (m_registered && m_worldGeneration == PhysicsWorld2D::Get().generation() && !m_dirty)
        return m_rigidbody;
    // Not built yet: the body it will join.
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    auto& w = PhysicsWorld2D::Get();
    if (w.autoSyncTransforms) w.Sync();
    if (!m_registered || m_worldGeneration != w.generation() || !m_body || !m_body->IsEnabled()) return false;
    for (b2Fixture* f : m_fixtures)
        if (f->TestPoint(b2Vec2(point.x, point.y))) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    return other && m_registered && PhysicsWorld2D::Get().contacts().Touching(this, other);
}

Bounds Collider2D::bounds() const {
    auto& w = PhysicsWorld2D::Get();
    if (w.autoSyncTransforms) w.Sync();
    Bounds b;
    Vector3 p = transform()->position();
    b.center = p;
    if (!m_registered || m_worldGeneration != w.generation() || m_fixtures.empty()) return b;
    b2AABB box;
    m_fixtures.front()->GetShape()->ComputeAABB(&box, m_body->GetTransform(), 0);
    for (b2Fixture* f : m_fixtures) {
        b2AABB one;
        f->GetShape()->ComputeAABB(&one, m_body->GetTransform(), 0);
        box.Combine(one);
    }
    b2Vec2 lo = box.lowerBound, hi = box.upperBound;
    b.SetMinMax({lo.x, lo.y, p.z}, {hi.x, hi.y, p.z});
    return b;
}

} // namespace engine
