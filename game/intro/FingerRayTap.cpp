/*
 * Ties the finger-down subscription to the enabled state and tests one ray per press; a collider
 * standing in front of this object swallows the tap.
 */
#include "game/intro/FingerRayTap.h"

#include "engine/input/FingerEvents.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

void FingerRayTap::OnEnable() {
    engine::gestures::FingerEvents::OnFingerDown.Add({this, &FingerRayTap::OnFingerDown});
}

void FingerRayTap::OnDisable() {
    engine::gestures::FingerEvents::OnFingerDown.Remove({this, &FingerRayTap::OnFingerDown});
}

// The default layers; a subclass overrides this to test others.
std::int32_t FingerRayTap::RayMask() const {
    return engine::Physics::DefaultRaycastLayers;
}

void FingerRayTap::OnFingerDown(engine::gestures::Finger& finger) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(finger.GetRay(), hit, engine::Physics::Infinity, RayMask())) return;
    if (hit.collider && hit.collider->gameObject() == gameObject()) OnRayTapped();
}
