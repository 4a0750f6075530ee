#pragma once
// A finger of the finger-event layer (FingerEvents): where it is, where it was last frame and where it went
// down, in screen pixels (y up), with world positions through the main camera (CameraHooks).
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::gestures {

class Finger {
public:
    /// The touch's finger id (0 for the mouse).
    int index = 0;
    Vector2 screenPosition;
    Vector2 lastScreenPosition;
    Vector2 startScreenPosition;
    /// Seconds (unscaled) since the finger went down.
    float age = 0;
    /// False in the finger-up event.
    bool set = true;
    /// Made from the mouse.
    bool fromMouse = false;

    /// Movement since last frame in pixels.
    Vector2 screenDelta() const { return screenPosition - lastScreenPosition; }
    /// The world point `distance` units in front of the main camera under the finger.
    Vector3 GetWorldPosition(float distance) const;
    /// The same for last frame's position.
    Vector3 GetLastWorldPosition(float distance) const;
    /// The same for the position where the finger went down.
    Vector3 GetStartWorldPosition(float distance) const;
    /// The main camera's ray through the finger (a ray along +z from the screen point without a camera).
    Ray GetRay() const;
};

} // namespace engine::gestures
