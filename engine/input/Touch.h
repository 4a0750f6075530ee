#pragma once
// One finger on the screen in the current frame (positions in pixels, y up from the bottom-left).
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    /// Where the finger was at the previous frame (zero on Began).
    Vector2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    /// Made from the mouse (Input::simulateTouchWithMouse) rather than a real finger.
    bool fromMouse = false;
};

} // namespace engine
