#pragma once
// Turns the touch manager's swipes into two static events, Up (Up, UpLeft, UpRight) and Down (Down,
// DownLeft, DownRight), writing "Swipe in  " and the direction for each swipe. When it starts it sets the
// manager's double tap by time, 0.3 s, and the swipe tolerance 0.85.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/input/Gesture.h"

class SwipeDetector : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;
    static engine::Event<> Up;
    static engine::Event<> Down;

    void OnSwipeStart(const engine::gestures::Gesture& gesture);
    void OnSwipeEnd(const engine::gestures::Gesture& gesture);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
};
