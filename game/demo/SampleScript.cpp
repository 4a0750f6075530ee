/*
 * Draws a line from the object's starting place to the finger and lets a trail follow it. While
 * enabled, touch start and swipe both lead to MoveTouch, which turns the gesture into a world
 * point and moves the line's end and the trail there. Either renderer may be absent.
 */
#include "game/demo/SampleScript.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/input/TouchManager.h"
#include "engine/render/Camera.h"
#include "game/flow/GameTweens.h"

using engine::gestures::Gesture;
using engine::gestures::TouchManager;
using Handler = engine::Delegate<void(const Gesture&)>;

void SampleScript::Start() {
    linerenderer = engine::Ref<engine::LineRenderer>(GetComponent<engine::LineRenderer>());
    trailrenderer = engine::Ref<engine::TrailRenderer>(GetComponent<engine::TrailRenderer>());
    if (linerenderer.alive()) {
        // Later touches write point 1, so the line needs at least two points; point 0 stays where
        // the object was at start.
        if (linerenderer->positionCount() < 2) linerenderer->positionCount(2);
        linerenderer->SetPosition(0, transform()->position());
    }
}

void SampleScript::OnEnable() {
    TouchManager::OnSwipe += Handler(this, &SampleScript::MoveTouch);
    TouchManager::OnTouchStart += Handler(this, &SampleScript::MoveSwipe);
    TouchManager::OnTouchEnd += Handler(this, &SampleScript::TouchUp);
}

void SampleScript::OnDisable() {
    // Each handler is rebuilt from the same object and method, which is how the removal finds the
    // one added.
    TouchManager::OnSwipe -= Handler(this, &SampleScript::MoveTouch);
    TouchManager::OnTouchStart -= Handler(this, &SampleScript::MoveSwipe);
    TouchManager::OnTouchEnd -= Handler(this, &SampleScript::TouchUp);
}

engine::Vector3 SampleScript::WorldPoint(const Gesture& gesture) const {
    const engine::Camera* cam = engine::Camera::main();
    // The depth is the z distance from camera to object: object at 0 and camera at -10 give 10.
    const float depth = cam ? transform()->position().z - cam->transform()->position().z : 10.f;
    return gesture.GetTouchToWorldPoint(depth);
}

void SampleScript::FollowWithTrail(engine::Vector3 point) {
    if (trailrenderer.alive()) GameTweens::Join(engine::tween::Move(trailrenderer->transform(), point, 0.2f));
}

void SampleScript::MoveTouch(const Gesture& gesture) {
    const engine::Vector3 p = WorldPoint(gesture);
    if (linerenderer.alive()) linerenderer->SetPosition(1, p);
    FollowWithTrail(p);
}

void SampleScript::MoveSwipe(const Gesture& gesture) {
    MoveTouch(gesture);
}

void SampleScript::TouchUp(const Gesture& gesture) {
    // On release the line's end goes to (0, 0, 0), while the trail still heads for the release
    // point.
    if (linerenderer.alive()) linerenderer->SetPosition(1, {0, 0, 0});
    FollowWithTrail(WorldPoint(gesture));
}
