/*
 * Builds both swipe forms on the in-place step. The position form leaves everything to
 * StationaryPrimitive::CreateTweens, while the interval form replaces its timing tween with one
 * that moves the finger from start to end. swipeType, set by the constructor, picks the path in
 * both AnimationName and CreateTweens.
 */
#include "framework/tutorial/Swipe.h"

#include "engine/animation/TransformTweens.h"

#include <cmath>

namespace {
// In the interval form the tween itself moves the finger, so Pause has to stop it too.
constexpr KWB_Tutorials::StationaryPrimitive::Kind kSwipeKind{
    KWB_Tutorials::StationaryPrimitive::ParentMode::Follow, true};
}

Swipe::Swipe(engine::Vector3 swipePosition, KWB_Tutorials::Directions direction)
    : PrimitiveChain(swipePosition, kSwipeKind), swipeDirection(direction), swipeType(SwipeType::Position) {}

Swipe::Swipe(const engine::Transform* swipeTransform, KWB_Tutorials::Directions direction)
    : PrimitiveChain(swipeTransform, kSwipeKind), swipeDirection(direction), swipeType(SwipeType::Position) {}

Swipe::Swipe(engine::Vector3 start, engine::Vector3 end)
    : PrimitiveChain(start, kSwipeKind), startPosition(start), endPosition(end),
      swipeType(SwipeType::Interval) {}

// Both positions are read once here; moving the objects later does not change the swipe.
Swipe::Swipe(const engine::Transform* start, const engine::Transform* end)
    : Swipe(KWB_Tutorials::PositionOf(start, "Swipe"), KWB_Tutorials::PositionOf(end, "Swipe")) {}

std::string Swipe::AnimationName() const {
    if (swipeType == SwipeType::Position) return "Swipe_" + engine::EnumName(swipeDirection);
    // The longer axis of the move decides; a tie counts as sideways.
    if (std::fabs(startPosition.y - endPosition.y) <= std::fabs(startPosition.x - endPosition.x))
        return startPosition.x <= endPosition.x ? "Swipe_Right_Stationary" : "Swipe_Left_Stationary";
    // From (0,0) to (1,-4) the height difference 4 exceeds 1 and 0 <= -4 fails, giving
    // "Swipe_Down_Stationary". A move of zero length never gets here: it counts as right.
    return startPosition.y <= endPosition.y ? "Swipe_Up_Stationary" : "Swipe_Down_Stationary";
}

void Swipe::CreateTweens() {
    if (swipeType == SwipeType::Position) {
        StationaryPrimitive::CreateTweens();
        return;
    }
    Kill();
    Animate(AnimationName(), "", true);
    PlaceFinger(startPosition);
    // Without a finger a timing tween takes over, so the step's events still arrive and it can
    // complete.
    if (engine::Transform* t = fingerTransform())
        tween = engine::tween::Move(t, endPosition, CycleLength());
    else
        tween = KWB_Tutorials::DummyTween(CycleLength());
    tParams().ApplyTo(tween);
}
