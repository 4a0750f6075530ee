/*
 * Builds the two shared drawing helpers on the virtual DrawGeometry: FillRect makes a quad without
 * a texture and DrawQuad turns it into two triangles, so a device has to supply only DrawGeometry.
 */
#include "engine/render/RenderDevice.h"

#include <algorithm>

namespace engine {

void RenderDevice::DrawQuad(const Texture2D* texture, const Vector2 corners[4], const Vector2 uvs[4],
                            Color color, BlendMode blend) {
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    RenderVertex v[4];
    auto fill = [&](Color c) {
        std::uint8_t r = ToByte(c.r), g = ToByte(c.g), b = ToByte(c.b), a = ToByte(c.a);
        for (int i = 0; i < 4; ++i) {
            v[i].position = corners[i];
            v[i].uv = uvs[i];
            v[i].r = r;
            v[i].g = g;
            v[i].b = b;
            v[i].a = a;
        }
    };
    fill(color);
    DrawGeometry(texture, v, 4, kIndices, 6, blend);
    if (color.r > 1.f || color.g > 1.f || color.b > 1.f) {
        // Vertex bytes stop at 1, so the rest goes into a second pass. Red 1.5 draws 255 first,
        // then adds 0.5 as 128; anything above 2 is lost.
        Color extra(std::max(color.r - 1.f, 0.f), std::max(color.g - 1.f, 0.f), std::max(color.b - 1.f, 0.f),
                    color.a);
        fill(extra);
        DrawGeometry(texture, v, 4, kIndices, 6, BlendMode::Additive);
    }
}

void RenderDevice::FillRect(Rect area, Color color, BlendMode blend) {
    // Device y points down, so yMax is the bottom edge and comes first.
    const Vector2 corners[4] = {{area.xMin(), area.yMax()},
                                {area.xMax(), area.yMax()},
                                {area.xMax(), area.yMin()},
                                {area.xMin(), area.yMin()}};
    const Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    DrawQuad(nullptr, corners, uvs, color, blend);
}

} // namespace engine
