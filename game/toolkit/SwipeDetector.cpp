/*
 * Listens to the shared TouchManager while enabled and sorts each finished swipe by direction into
 * one of two static events, so subscribers need no detector instance. Subscriptions follow
 * enabling and disabling, and destruction removes them too.
 */
#include "game/toolkit/SwipeDetector.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/input/TouchManager.h"

#include <string>

using engine::gestures::Gesture;
using engine::gestures::SwipeDirection;
using engine::gestures::TouchManager;
using Handler = engine::Delegate<void(const Gesture&)>;

engine::Event<> SwipeDetector::Up;
engine::Event<> SwipeDetector::Down;

namespace {

// The two events are static and outlive each detector, so this hands StaticReset a callback that
// empties both of their handler lists.
const bool kReset = engine::StaticReset::Register([] {
    SwipeDetector::Up.Clear();
    SwipeDetector::Down.Clear();
});

} // namespace

void SwipeDetector::Start() {
    TouchManager::doubleTapByTime(true);
    TouchManager::doubleTapTime(0.3f);
    TouchManager::swipeTolerance(0.85f);
}

void SwipeDetector::OnEnable() {
    TouchManager::OnSwipeStart += Handler(this, &SwipeDetector::OnSwipeStart);
    TouchManager::OnSwipeEnd += Handler(this, &SwipeDetector::OnSwipeEnd);
}

void SwipeDetector::OnDisable() {
    Unsubscribe();
}

void SwipeDetector::OnDestroy() {
    Unsubscribe();
}

// Builds the same object and method pairs that OnEnable added, since removal has to match them.
// OnDisable and OnDestroy both come here, so it can run twice for one detector.
void SwipeDetector::Unsubscribe() {
    TouchManager::OnSwipeStart -= Handler(this, &SwipeDetector::OnSwipeStart);
    TouchManager::OnSwipeEnd -= Handler(this, &SwipeDetector::OnSwipeEnd);
}

void SwipeDetector::OnSwipeStart(const Gesture&) {}

void SwipeDetector::OnSwipeEnd(const Gesture& gesture) {
    engine::Log::Info(std::string("Swipe in  ") + engine::EnumName(gesture.swipe));
    switch (gesture.swipe) {
    case SwipeDirection::Up:
    case SwipeDirection::UpLeft:
    case SwipeDirection::UpRight:
        Up.Raise();
        break;
    case SwipeDirection::Down:
    case SwipeDirection::DownLeft:
    case SwipeDirection::DownRight:
        Down.Raise();
        break;
    // Other directions have been logged above but raise nothing.
    default:
        break;
    }
}
