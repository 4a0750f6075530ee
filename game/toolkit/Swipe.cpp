/*
 * Turns the pointer's state into swipe, press, release and click events, one step per frame from
 * Update. A press stores its start point and arms activeInput; while the button is held, the drag
 * from that point is classified until a direction is found, which disarms it. The release is
 * handled separately and decides between click and double click from distance and clickTimer.
 */
#include "game/toolkit/Swipe.h"

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/CameraHooks.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace Fennrow {

engine::Event<> Swipe::OnSwipeUp, Swipe::OnSwipeDown, Swipe::OnSwipeLeft, Swipe::OnSwipeRight;
engine::Event<engine::Vector3> Swipe::OnSwipeMouseDown, Swipe::OnSwipeMouseUP;
engine::Event<engine::Vector3> Swipe::OnMouseClickUp, Swipe::OnMouseDoubleClick;

namespace {

// Static events keep their listeners beyond any one component, so a reset has to drop them all.
const bool kReset = engine::StaticReset::Register([] {
    for (auto* e : {&Swipe::OnSwipeUp, &Swipe::OnSwipeDown, &Swipe::OnSwipeLeft, &Swipe::OnSwipeRight})
        e->Clear();
    for (auto* e : {&Swipe::OnSwipeMouseDown, &Swipe::OnSwipeMouseUP, &Swipe::OnMouseClickUp,
                    &Swipe::OnMouseDoubleClick})
        e->Clear();
});

enum class Dir { None, Right, Up, Down, Left };

/// The angle table: the first matching row decides.
Dir Classify(float dx, float dy, float angle) {
    // The sign of dx is tested first because the angle alone is ambiguous. A drag of (20, 5) has
    // about 14 degrees and is Right; (20, 30) has about 56 and is Up.
    if (dx > 10) {
        if (angle > -45 && angle < 45) return Dir::Right;
        return angle >= 45 ? Dir::Up : Dir::Down;
    }
    // Leftward drags flip the angle's sign: (-20, 30) gives about -56 degrees and is still Up.
    if (dx < -10) {
        if (angle > -45 && angle < 45) return Dir::Left;
        return angle >= 45 ? Dir::Down : Dir::Up;
    }
    if (dy > 10) {
        if (dx > 0) {
            if (angle > 45 && angle <= 90) return Dir::Up;
            if (angle >= -45 && angle <= 45) return Dir::Right;
        } else if (dx < 0) {
            if (angle >= -89 && angle < -45) return Dir::Up;
            if (angle >= -45) return Dir::Left;
        }
    } else if (dy < -10) {
        if (dx > 0) {
            if (angle > -89 && angle < -45) return Dir::Down;
            if (angle >= -45) return Dir::Right;
        } else if (dx < 0) {
            if (angle > 45 && angle < 89) return Dir::Down;
            if (angle <= 45) return Dir::Left;
        }
    }
    // None leaves the press armed, so a longer drag is tested again next frame from the same
    // start.
    return Dir::None;
}

engine::Vector2 Screen2D() {
    const engine::Vector3 p = engine::Input::mousePosition();
    return {p.x, p.y};
}

} // namespace

void Swipe::Right() {
    OnSwipeRight.Raise();
}

void Swipe::Up() {
    OnSwipeUp.Raise();
}

void Swipe::Down() {
    OnSwipeDown.Raise();
}

void Swipe::Left() {
    OnSwipeLeft.Raise();
}

float Swipe::RadToDegree(float radians) {
    return radians * 180.f / engine::Mathf::PI;
}

float Swipe::GetAngle(engine::Vector2 from, engine::Vector2 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    // Handles a vertical line apart, as the division below would be by zero.
    if (dx == 0) return dy > 0 ? 90.f : (dy < 0 ? -90.f : 0.f);
    // Opposite drags share an angle: (10, 10) and (-10, -10) both give 45.
    return RadToDegree(std::atan(dy / dx));
}

void Swipe::Update() {
    DirectionAngleInput();
}

void Swipe::DirectionAngleInput() {
    clickTimer += engine::Time::deltaTime();
    const engine::Vector2 pointer = Screen2D();
    if (engine::Input::GetMouseButtonDown(0)) {
        currentPos = pointer;
        activeInput = true;
        OnSwipeMouseDown.Raise({pointer.x, pointer.y, 0});
    }
    if (engine::Input::GetMouseButton(0) && activeInput) {
        const float dx = pointer.x - currentPos.x, dy = pointer.y - currentPos.y;
        const Dir dir = Classify(dx, dy, GetAngle(currentPos, pointer));
        // Disarmed before the event is raised, so a press yields one swipe at most and handlers
        // already see it finished.
        if (dir != Dir::None) activeInput = false;
        switch (dir) {
        case Dir::Right:
            Right();
            break;
        case Dir::Up:
            Up();
            break;
        case Dir::Down:
            Down();
            break;
        case Dir::Left:
            Left();
            break;
        case Dir::None:
            break;
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        activeInput = false;
        const engine::Vector3 at{pointer.x, pointer.y, 0};
        OnSwipeMouseUP.Raise(at);
        // Both points are converted at release with the same camera state, so camera movement
        // during the press does not count as pointer movement.
        const engine::Vector3 down = engine::CameraHooks::ScreenToWorldPoint(currentPos, 0);
        const engine::Vector3 up = engine::CameraHooks::ScreenToWorldPoint(pointer, 0);
        if (engine::Vector2::Distance({down.x, down.y}, {up.x, up.y}) < 0.1f) {
            // The timer is saved and zeroed before raising. Clicks at 1.0 s and 1.2 s give 0.2 for
            // the second, a double click; a third at 1.4 s is one too.
            const float t = clickTimer;
            clickTimer = 0;
            (t < 0.3f ? OnMouseDoubleClick : OnMouseClickUp).Raise(at);
        }
    }
}

} // namespace Fennrow
