#pragma once
// What the touch-manager layer (TouchManager) reports: one finger's gesture with screen positions (pixels,
// y up), times in unscaled seconds and, for swipes, the direction.
#include "engine/core/EnumNames.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::gestures {

enum class SwipeDirection { None, Left, Right, Up, Down, UpLeft, UpRight, DownLeft, DownRight, Other };

ENGINE_ENUM_NAMES(SwipeDirection, {SwipeDirection::None, "None"}, {SwipeDirection::Left, "Left"},
                  {SwipeDirection::Right, "Right"}, {SwipeDirection::Up, "Up"},
                  {SwipeDirection::Down, "Down"}, {SwipeDirection::UpLeft, "UpLeft"},
                  {SwipeDirection::UpRight, "UpRight"}, {SwipeDirection::DownLeft, "DownLeft"},
                  {SwipeDirection::DownRight, "DownRight"}, {SwipeDirection::Other, "Other"});

class Gesture {
public:
    int fingerIndex = 0;
    int touchCount = 0;
    Vector2 position;
    Vector2 startPosition;
    /// Movement since the previous frame.
    Vector2 deltaPosition;
    /// Seconds since the finger went down.
    float actionTime = 0;
    float deltaTime = 0;
    SwipeDirection swipe = SwipeDirection::None;
    /// From the start to the current position.
    Vector2 swipeVector;
    float swipeLength = 0;

    /// The world point under the gesture `z` units in front of the main camera.
    Vector3 GetTouchToWorldPoint(float z) const;
    /// The direction of a movement vector: the four main directions within `tolerance` (a cosine), then
    /// the diagonals, else Other; None for no movement.
    static SwipeDirection DirectionOf(Vector2 v, float tolerance);
};

} // namespace engine::gestures
