/*
 * Stores each transform's placement relative to its parent and works out the world values on
 * demand. The world getters walk up the parents and cache the result under a bit of m_cached,
 * which invalidate drops together with the cached values below. World setters convert into the
 * parent's space and hand over to the local setters. SetParent keeps child lists and scene roots
 * in step, and changes to the tree's shape or order raise the hierarchy version.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {
std::uint64_t s_hierarchyVersion = 0;
} // namespace

std::uint64_t Transform::hierarchyVersion() {
    return s_hierarchyVersion;
}

void Transform::hierarchyChanged() {
    ++s_hierarchyVersion;
}

// m_childCached says whether anything below may hold cached values. A child with neither flag set
// is skipped with its whole subtree, so a transform that caches must have the flag set on all its
// ancestors.
void Transform::invalidate() {
    m_cached = 0;
    if (!m_childCached) return;
    m_childCached = false;
    for (auto* c : m_children)
        if (c->m_cached || c->m_childCached) c->invalidate();
}

Vector3 Transform::position() const {
    if (!m_parent) return m_localPosition;
    if (!(m_cached & kPosition)) {
        m_worldPosition = m_parent->TransformPoint(m_localPosition);
        keep(kPosition);
    }
    return m_worldPosition;
}

void Transform::position(Vector3 p) {
    localPosition(m_parent ? m_parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    if (!m_parent) return m_localRotation;
    if (!(m_cached & kRotation)) {
        m_worldRotation = (m_parent->rotation() * m_localRotation).normalized();
        keep(kRotation);
    }
    return m_worldRotation;
}

void Transform::rotation(Quaternion q) {
    localRotation(m_parent ? Quaternion::Inverse(m_parent->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    if (!m_parent) return m_localScale;
    if (!(m_cached & kScale)) {
        // Multiplies per axis and ignores rotation, so under a rotated parent with uneven scale
        // the result is only an approximation.
        m_worldScale = Vector3::Scale(m_parent->lossyScale(), m_localScale);
        keep(kScale);
    }
    return m_worldScale;
}

void Transform::WorldFrame(Vector3& origin, Vector3& unitX, Vector3& unitY) const {
    // The results are points, not directions: the scaled x axis is unitX - origin. Roots use this
    // cache too, unlike the getters above.
    if (!(m_cached & kFrame)) {
        m_frame[0] = TransformPoint({0, 0, 0});
        m_frame[1] = TransformPoint({1, 0, 0});
        m_frame[2] = TransformPoint({0, 1, 0});
        keep(kFrame);
    }
    origin = m_frame[0];
    unitX = m_frame[1];
    unitY = m_frame[2];
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotation, then offset: scale 2, no rotation and position (1, 0, 0) take (3, 0,
    // 0) to (7, 0, 0), and InverseTransformPoint goes back by (7 - 1) / 2 = 3.
    Vector3 p = m_localRotation * Vector3::Scale(m_localScale, local) + m_localPosition;
    return m_parent ? m_parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = m_parent ? m_parent->InverseTransformPoint(world) : world;
    p = Quaternion::Inverse(m_localRotation) * (p - m_localPosition);
    // An axis with scale 0 has no inverse and gives 0.
    auto div = [](float a, float s) { return s != 0 ? a / s : 0.f; };
    return {div(p.x, m_localScale.x), div(p.y, m_localScale.y), div(p.z, m_localScale.z)};
}

void Transform::Translate(Vector3 d, bool worldSpace) {
    position(position() + (worldSpace ? d : TransformDirection(d)));
}

void Transform::Rotate(Vector3 euler, bool worldSpace) {
    Quaternion q = Quaternion::Euler(euler);
    if (worldSpace)
        rotation(q * rotation());
    else
        localRotation(m_localRotation * q);
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 f = target - position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation stays.
    if (f.sqrMagnitude() < 1e-12f) return;
    rotation(Quaternion::LookRotation(f, worldUp));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->m_parent)
        t = t->m_parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform child out of bounds: " + std::to_string(index) + " of " +
                   std::to_string(childCount()) + " on " + gameObject()->path());
        return nullptr;
    }
    return m_children[static_cast<std::size_t>(index)];
}

// Walks one name per level, so Arm/Hand looks for Hand below the first child called Arm and does
// not try a second Arm. An empty path answers this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto* c : cur->m_children)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (m_parent) {
        auto& v = m_parent->m_children;
        return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
    }
    if (auto* s = Lifecycle::FindScene(gameObject()->scene().handle())) {
        auto& v = s->roots;
        return static_cast<int>(std::find(v.begin(), v.end(), gameObject()) - v.begin());
    }
    return 0;
}

namespace {
template <class T> void moveTo(std::vector<T*>& v, T* item, int index) {
    auto it = std::find(v.begin(), v.end(), item);
    if (it == v.end()) return;
    v.erase(it);
    // The index applies to the list without the item: moving A to 2 in A, B, C gives B, C, A, and
    // 9 is clamped to the same place.
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, item);
}
} // namespace

void Transform::SetSiblingIndex(int index) {
    hierarchyChanged();
    if (m_parent)
        moveTo(m_parent->m_children, this, index);
    else if (auto* s = Lifecycle::FindScene(gameObject()->scene().handle()))
        moveTo(s->roots, gameObject(), index);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == m_parent) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent would make " + gameObject()->path() + " its own ancestor");
        return;
    }
    GameObject* g = gameObject();
    // Read before the links change, because afterwards the same getters would go through the new
    // parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    if (m_parent)
        std::erase(m_parent->m_children, this);
    else
        Lifecycle::RemoveRoot(g);
    m_parent = newParent;
    hierarchyChanged();
    if (newParent) {
        newParent->m_children.push_back(this);
        Lifecycle::SetSceneRecursive(g, newParent->gameObject()->m_sceneHandle);
        g->m_template = newParent->gameObject()->m_template;
    } else {
        // A root without a scene goes to the active one, while a template is placed under handle
        // 0.
        int scene = g->m_sceneHandle ? g->m_sceneHandle : Lifecycle::activeScene;
        if (g->m_template) scene = 0;
        Lifecycle::PlaceRoot(g, scene);
    }
    if (worldPositionStays) {
        position(wp);
        rotation(wr);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 becomes 3; a zero parent scale leaves the
        // world value as it is.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
    }
    changed();
    Lifecycle::Refresh(g);
}

void Transform::DetachChildren() {
    // A copy, since SetParent removes each child from m_children.
    auto kids = m_children;
    for (auto* c : kids)
        c->SetParent(nullptr, true);
}

} // namespace engine
