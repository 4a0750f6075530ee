#pragma once
// A touch-trail demonstration: a line from the object to the finger and a trail that follows it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/Gesture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

class SampleScript : public engine::Behaviour {
public:
    engine::Ref<engine::LineRenderer> linerenderer;
    engine::Ref<engine::TrailRenderer> trailrenderer;

    /// Swipes and touch starts: the line's end and the trail go to the finger.
    void MoveTouch(const engine::gestures::Gesture& gesture);
    void MoveSwipe(const engine::gestures::Gesture& gesture);
    /// A touch end: the line's end goes back to the origin, the trail to the finger.
    void TouchUp(const engine::gestures::Gesture& gesture);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vector3 WorldPoint(const engine::gestures::Gesture& gesture) const;
    void FollowWithTrail(engine::Vector3 point);
};
