#pragma once
// OnMouseDown: a press of mouse button 0 this frame (touches drive the mouse, see Input) on an object's 2D
// or 3D collider sends OnMouseDown to every component of the nearest such object. Runs in
// FrameStage::PointerEvents; needs the camera hooks (CameraHooks), and does nothing until they are set.
// Objects on layer 2 ("Ignore Raycast") get nothing; UI does not block this path.
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

class MouseDownDispatcher {
public:
    /// The object a press at `screen` would reach, or null.
    static GameObject* Pick(Vector2 screen);
    /// Checks this frame's press and delivers (the frame callback).
    static void Run();
};

} // namespace engine
