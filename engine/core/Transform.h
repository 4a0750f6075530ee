#pragma once
// Position, rotation and scale, local to the parent; world values are derived through the parent chain.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string_view>
#include <vector>

namespace engine {

class Transform : public Component {
public:
    Vector3 localPosition() const { return m_localPosition; }
    void localPosition(Vector3 p) {
        m_localPosition = p;
        changed();
    }
    Quaternion localRotation() const { return m_localRotation; }
    void localRotation(Quaternion q) {
        m_localRotation = q.normalized();
        changed();
    }
    Vector3 localScale() const { return m_localScale; }
    void localScale(Vector3 s) {
        m_localScale = s;
        changed();
    }
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void localEulerAngles(Vector3 e) { localRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void position(Vector3 p);
    Quaternion rotation() const;
    void rotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(Vector3 e) { rotation(Quaternion::Euler(e)); }
    /// World scale, ignoring shear.
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    /// Moves by `d` in local axes (self) or world axes.
    void Translate(Vector3 d, bool worldSpace = false);
    /// Rotates by Euler degrees in local axes (self) or world axes.
    void Rotate(Vector3 euler, bool worldSpace = false);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());

    Transform* parent() const { return m_parent; }
    /// Re-parents; keeps the world pose when `worldPositionStays`. Null makes it a root of its scene.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    void parent(Transform* p) { SetParent(p, true); }
    Transform* root() const;
    int childCount() const { return static_cast<int>(m_children.size()); }
    /// The child at `index`, or null (with a log line) when out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return m_children; }
    /// A descendant by "a/b/c" path of names, or null.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void DetachChildren();

    /// Set on every change of the pose; cleared by its reader.
    bool hasChanged() const { return m_hasChanged; }
    void hasChanged(bool v) { m_hasChanged = v; }

protected:
    void changed() { m_hasChanged = true; }

private:
    friend class GameObject;
    friend class Lifecycle;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale{1, 1, 1};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    bool m_hasChanged = true;
};

} // namespace engine
