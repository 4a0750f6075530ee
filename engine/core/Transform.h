#pragma once
// Position, rotation and scale, local to the parent; world values are derived through the parent chain and
// kept until a change to the transform or one of its parents (each computed exactly as the chain gives it).
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Transform : public Component {
public:
    // Transforms stay beside their objects in the heap rather than in rows: they are reached through their
    // objects and parents (waking, tearing down, world values), never walked by type.
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* p, std::size_t size) noexcept { ::operator delete(p, size); }
    /// Position relative to the parent.
    Vector3 localPosition() const { return m_localPosition; }
    void localPosition(Vector3 p) {
        m_localPosition = p;
        changed();
        if (m_laidOut) localPositionSet();
    }
    /// Rotation relative to the parent (normalised when set).
    Quaternion localRotation() const { return m_localRotation; }
    void localRotation(Quaternion q) {
        m_localRotation = q.normalized();
        changed();
    }
    /// Scale relative to the parent.
    Vector3 localScale() const { return m_localScale; }
    void localScale(Vector3 s) {
        m_localScale = s;
        changed();
    }
    /// localRotation as Euler degrees.
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void localEulerAngles(Vector3 e) { localRotation(Quaternion::Euler(e)); }

    /// World position.
    Vector3 position() const;
    void position(Vector3 p);
    /// World rotation.
    Quaternion rotation() const;
    void rotation(Quaternion q);
    /// World rotation as Euler degrees.
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(Vector3 e) { rotation(Quaternion::Euler(e)); }
    /// World scale, ignoring shear.
    Vector3 lossyScale() const;

    /// The local x axis in world space.
    Vector3 right() const { return rotation() * Vector3::right(); }
    /// The local y axis in world space.
    Vector3 up() const { return rotation() * Vector3::up(); }
    /// The local z axis in world space.
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    /// Changes whenever a transform gets another parent or place among its siblings (for systems that keep
    /// lists in tree order).
    static std::uint64_t hierarchyVersion();

    /// A point of local space in world space (scale included).
    Vector3 TransformPoint(Vector3 local) const;
    /// TransformPoint of the local origin and of the unit x and y points, kept until the pose changes (for
    /// drawing).
    void WorldFrame(Vector3& origin, Vector3& unitX, Vector3& unitY) const;
    /// A world point in local space.
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// A local direction in world space (rotation only).
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    /// A world direction in local space (rotation only).
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    /// Moves by `d` in local axes (self) or world axes.
    void Translate(Vector3 d, bool worldSpace = false);
    /// Rotates by Euler degrees in local axes (self) or world axes.
    void Rotate(Vector3 euler, bool worldSpace = false);
    /// Turns the forward axis towards `worldTarget`.
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());

    /// The parent, or null for a root.
    Transform* parent() const { return m_parent; }
    /// Re-parents; keeps the world pose when `worldPositionStays`. Null makes it a root of its scene.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    /// SetParent keeping the world pose.
    void parent(Transform* p) { SetParent(p, true); }
    /// The topmost ancestor (itself for a root).
    Transform* root() const;
    /// Number of direct children.
    int childCount() const { return static_cast<int>(m_children.size()); }
    /// The child at `index`, or null (with a log line) when out of range.
    Transform* GetChild(int index) const;
    /// The direct children in sibling order.
    const std::vector<Transform*>& children() const { return m_children; }
    /// A descendant by "a/b/c" path of names, or null.
    Transform* Find(std::string_view path) const;
    /// Whether `other` is this transform or one of its ancestors.
    bool IsChildOf(const Transform* other) const;
    /// Position among the parent's children (or the scene's roots).
    int GetSiblingIndex() const;
    /// Moves it among its siblings (clamped).
    void SetSiblingIndex(int index);
    /// Moves it before its siblings.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// Moves it after its siblings.
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    /// Makes every child a root, keeping world poses.
    void DetachChildren();

    /// Set on every change of the pose; cleared by its reader.
    bool hasChanged() const { return m_hasChanged; }
    void hasChanged(bool v) { m_hasChanged = v; }

protected:
    void changed() {
        m_hasChanged = true;
        if (m_cached || m_childCached) invalidate();
    }
    /// For transforms whose position layout derives (RectTransform): called after every set of the local
    /// position, so the layout's own values can follow the move.
    virtual void localPositionSet() {}
    /// Marks this transform as one that wants localPositionSet.
    void laidOut(bool on) { m_laidOut = on; }
    /// Sets the local position without calling localPositionSet (for the layout pass itself).
    void placeLocal(Vector3 p) {
        m_localPosition = p;
        changed();
    }

private:
    friend class GameObject;
    friend class Lifecycle;
    enum : std::uint8_t { kPosition = 1, kRotation = 2, kScale = 4, kFrame = 8 };
    /// Forgets the kept world values of this transform and its descendants.
    void invalidate();
    static void hierarchyChanged();
    /// Marks a world value as kept; the parents learn that a descendant keeps one.
    void keep(std::uint8_t what) const {
        if (!m_cached)
            for (const Transform* p = m_parent; p && !p->m_childCached; p = p->m_parent)
                p->m_childCached = true;
        m_cached |= what;
    }

    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale{1, 1, 1};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    bool m_hasChanged = true;
    bool m_laidOut = false;
    mutable std::uint8_t m_cached = 0;  ///< which world values below are kept
    mutable bool m_childCached = false; ///< some descendant may keep world values
    mutable Vector3 m_worldPosition;
    mutable Quaternion m_worldRotation;
    mutable Vector3 m_worldScale;
    mutable Vector3 m_frame[3]; ///< WorldFrame's points
};

} // namespace engine
