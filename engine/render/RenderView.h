#pragma once
// One camera's drawing pass: the device and the mapping from world x/y to device pixels.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class Camera;

struct RenderView {
    RenderDevice* device = nullptr;
    const Camera* camera = nullptr;
    /// device = (m[0] x + m[1] y + m[2], m[3] x + m[4] y + m[5]) for world x, y.
    float m[6] = {1, 0, 0, 0, 1, 0};
    /// Device pixels per world unit (for widths and sizes).
    float pixelsPerUnit = 1;
    /// The global light level lit renderers are multiplied by.
    Color ambient = Color::white();

    Vector2 ToDevice(Vector2 w) const {
        return {m[0] * w.x + m[1] * w.y + m[2], m[3] * w.x + m[4] * w.y + m[5]};
    }
    /// The view of `camera` on `device`.
    static RenderView For(const Camera& camera, RenderDevice& device);
};

} // namespace engine
