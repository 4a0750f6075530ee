#pragma once
// Screen <-> world conversions through the main camera, set by the rendering module (physics and input sit
// below it). Screen points are pixels with y up from the bottom-left corner. Until a hook is set, the
// features that need it do nothing (OnMouseDown) or fall back as documented at their use.
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <optional>

namespace engine {

class CameraHooks {
public:
    /// The main camera's ray through a screen point (empty when there is no camera).
    static std::function<std::optional<Ray>(Vector2 screen)> ScreenRayProvider;
    /// The main camera's world point (x, y) under a screen point.
    static std::function<Vector2(Vector2 screen)> ScreenToWorld2D;
    /// The screen point of a world point (x, y).
    static std::function<Vector2(Vector2 world)> WorldToScreen2D;
    /// The world point at `screen.z` units in front of the main camera (optional; see ScreenToWorldPoint).
    static std::function<Vector3(Vector3 screen)> ScreenToWorld3D;

    /// The world point `depth` units in front of the camera under a screen point: ScreenToWorld3D when set,
    /// else along the ray, else ScreenToWorld2D with z = depth, else the screen point itself.
    static Vector3 ScreenToWorldPoint(Vector2 screen, float depth);
    /// The ray through a screen point, if a camera answers.
    static std::optional<Ray> ScreenPointToRay(Vector2 screen);
    /// WorldToScreen2D, or the point itself when unset.
    static Vector2 WorldToScreen(Vector2 world);
    static void Reset();
};

} // namespace engine
