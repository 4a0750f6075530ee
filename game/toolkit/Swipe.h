#pragma once
// Reads the primary pointer (the mouse, or the first finger) every frame and raises static events: at most
// one swipe per press, decided from the drag's angle in screen pixels, the press and the release, and a
// click (or a double click within 0.3 s of game time of the previous click) when the pointer comes up within
// 0.1 world units of where it went down. Every Swipe of the scene raises the same events.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Fennrow {

class Swipe : public engine::Behaviour {
public:
    using DoSwipe = engine::Delegate<void()>;
    using DoSwipePos = engine::Delegate<void(engine::Vector3)>;

    static engine::Event<> OnSwipeUp, OnSwipeDown, OnSwipeLeft, OnSwipeRight;
    static engine::Event<engine::Vector3> OnSwipeMouseDown, OnSwipeMouseUP;
    static engine::Event<engine::Vector3> OnMouseClickUp, OnMouseDoubleClick;

    /// Where the pointer went down (screen pixels).
    engine::Vector2 currentPos;
    /// A press is in progress and no swipe has been recognised for it yet.
    bool activeInput = false;
    /// Seconds of game time since the last click (or since the component started).
    float clickTimer = 0;

    static void Right();
    static void Up();
    static void Down();
    static void Left();
    /// atan(dy / dx) in degrees, from -90 to 90 (±90 for a vertical line, 0 for no movement).
    static float GetAngle(engine::Vector2 from, engine::Vector2 to);
    static float RadToDegree(float radians);
    /// One frame of the recogniser.
    void DirectionAngleInput();

    void Update() override;
};

} // namespace Fennrow
