#pragma once
// Conversions between screen points and RectTransforms.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    /// The point of `rect`'s plane under `screen`, in its local space. `cam` null: a screen-space overlay.
    /// False when no point can be found.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                   const Camera* cam, Vector2& local);
    /// The same in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                   const Camera* cam, Vector3& world);
    /// Whether `screen` falls inside `rect`.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen,
                                             const Camera* cam = nullptr);
    /// Screen pixels (y up) of a world point; the world point itself for a null camera.
    static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 world);
};

} // namespace engine
