/*
 * Turns a sprite's local rectangle into four world corners and draws them as a textured quad.
 * WorldCorners feeds both bounds and Draw, so the box and the picture follow the same pose and
 * flips. Its corner order must match the texture coordinates in Draw, index by index.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderView.h"

namespace engine {

bool SpriteRenderer::WorldCorners(Vector3 out[4]) const {
    if (!m_sprite) return false;
    Transform* t = transform();
    Vector2 lo = m_sprite->localMin(), hi = m_sprite->localMax();
    // Flipping mirrors the quad about the pivot (the object's origin).
    float sx = m_flipX ? -1.f : 1.f, sy = m_flipY ? -1.f : 1.f;
    Vector3 o, px, py;
    t->WorldFrame(o, px, py);
    // px and py are points, so the origin is subtracted to leave the axis directions.
    Vector3 ax = (px - o) * sx;
    Vector3 ay = (py - o) * sy;
    out[0] = o + ax * lo.x + ay * lo.y;
    out[1] = o + ax * hi.x + ay * lo.y;
    out[2] = o + ax * hi.x + ay * hi.y;
    out[3] = o + ax * lo.x + ay * hi.y;
    return true;
}

Bounds SpriteRenderer::bounds() const {
    Vector3 c[4];
    if (!WorldCorners(c)) return Renderer::bounds();
    // Starting at the first corner, not at a default box, keeps the world origin out of the
    // result.
    Bounds b(c[0], {});
    for (int i = 1; i < 4; ++i)
        b.Encapsulate(c[i]);
    return b;
}

void SpriteRenderer::Draw(const RenderView& view) {
    if (!m_sprite || !m_sprite->texture()) return;
    Vector3 c[4];
    WorldCorners(c);
    const Texture2D& tex = *m_sprite->texture();
    Rect r = m_sprite->rect();
    float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
    float u0 = r.x / tw, u1 = (r.x + r.width) / tw;
    // Texture rows run downwards while local y runs upwards, so the bottom corners take v1. In a
    // texture 64 pixels high, a region at y 16 with height 32 gives v0 = 0.25 and v1 = 0.75.
    float v0 = r.y / th, v1 = (r.y + r.height) / th; // v0 top, v1 bottom
    const Vector2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    Vector2 d[4];
    for (int i = 0; i < 4; ++i)
        d[i] = view.ToDevice(c[i]);
    // The alpha of 1 keeps ambient light from changing the sprite's transparency.
    Color col = lit() ? m_color * Color(view.ambient.r, view.ambient.g, view.ambient.b, 1) : m_color;
    view.device->DrawQuad(&tex, d, uv, col);
}

} // namespace engine
