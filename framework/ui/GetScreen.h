#pragma once
// The world rectangle the game's orthographic camera sees. The camera is found anew on every call: the main
// camera, else the first camera named "Main Camera", else the first camera. Without a camera, or on a screen
// of zero size, one line is logged and every edge answers 0 (the conversions answer the point unchanged).
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace KWB {

class GetScreen {
public:
    static engine::Camera* FindCamera();
    static float left();
    static float right();
    static float bottom();
    static float top();
    static float width();
    static float height();
    /// The bottom-left and top-right corners of `cam`'s view, at the camera's z.
    static engine::Vector3 MinWorld(const engine::Camera* cam);
    static engine::Vector3 MaxWorld(const engine::Camera* cam);
    static engine::Vector3 ScreenToWorldPoint(engine::Vector3 point);
    static engine::Vector2 WorldToScreenPoint(engine::Vector3 point);

    /// The camera's position, orthographic size and aspect; false (logged once) without a usable camera.
    static bool Measure(const engine::Camera* cam, engine::Vector3& c, float& s, float& a);
};

} // namespace KWB
