#pragma once
// What a collision hook receives. As in the engine the game was written for, `collider` is the OTHER collider
// (the one hit) and `otherCollider` is the receiver's own; `gameObject`, `transform` and `rigidbody` belong
// to the other side. The record is valid during the hook only.
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vector2 point;
    /// Points from the other collider towards the receiver.
    Vector2 normal;
    float separation = 0;
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
};

class Collision2D {
public:
    Collider2D* collider = nullptr;      ///< the other collider
    Collider2D* otherCollider = nullptr; ///< the receiver's collider
    Rigidbody2D* rigidbody = nullptr;    ///< the other collider's body (null when static)
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* gameObject = nullptr; ///< the other collider's object
    Transform* transform = nullptr;
    /// Velocity of the other body relative to the receiver's.
    Vector2 relativeVelocity;
    std::vector<ContactPoint2D> contacts;
    bool enabled = true;

    /// Number of contact points.
    int contactCount() const { return static_cast<int>(contacts.size()); }
    /// The contact at `i` (a default contact when out of range).
    ContactPoint2D GetContact(int i) const {
        return i >= 0 && i < contactCount() ? contacts[static_cast<std::size_t>(i)] : ContactPoint2D{};
    }
};

} // namespace engine
