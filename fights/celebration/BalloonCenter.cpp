/*
 * Turns finger presses and contacts into one OnPop event, whose flag tells a tap (false) from an
 * arrival at the top (true). The balloon neither hides nor counts itself; the event's listener
 * does that. While enabled, each balloon tests every finger press for itself.
 */
#include "fights/celebration/BalloonCenter.h"

#include "engine/core/GameObject.h"
#include "engine/input/FingerEvents.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"

void BalloonCenter::Awake() {
    // The body's centre of mass is local to the body; Center gives it in the world.
    if (Center && _rigidbody) {
        const engine::Vector3 local = _rigidbody->transform()->InverseTransformPoint(Center->position());
        _rigidbody->centerOfMass({local.x, local.y});
    }
}

void BalloonCenter::OnEnable() {
    engine::gestures::FingerEvents::OnFingerDown +=
        engine::Delegate<void(engine::gestures::Finger&)>(this, &BalloonCenter::PopBalloon);
}

void BalloonCenter::OnDisable() {
    engine::gestures::FingerEvents::OnFingerDown -=
        engine::Delegate<void(engine::gestures::Finger&)>(this, &BalloonCenter::PopBalloon);
}

void BalloonCenter::PopBalloon(engine::gestures::Finger& finger) {
    const engine::Vector3 at = finger.GetLastWorldPosition(0);
    // A zero direction makes the ray a point test, so the length of 20 adds no reach. One hit
    // comes back, so where balloons overlap, only the one whose collider is returned pops.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({at.x, at.y}, {0, 0}, 20, LayerMask);
    if (!hit || hit.collider->gameObject() != gameObject()) return;
    OnPop.Raise(transform(), false);
}

void BalloonCenter::ReachedTop(engine::GameObject* other) {
    if (other && other->CompareTag("Finish")) OnPop.Raise(transform(), true);
}

void BalloonCenter::OnTriggerEnter2D(engine::Collider2D* other) {
    ReachedTop(other ? other->gameObject() : nullptr);
}

void BalloonCenter::OnCollisionEnter2D(engine::Collision2D& collision) {
    ReachedTop(collision.gameObject);
}
