/*
 * Draws a sprite as a textured quad, or only part of it for filled images. Draw takes the device
 * corners, optionally shrinks them to the sprite's aspect, then builds vertices whose position and
 * texture coordinates come from the same u and v in 0..1. Cutting the u and v range therefore
 * crops the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

namespace engine {

void Image::fillAmount(float f) {
    // NaN and infinities become 0 first, since clamping by comparison could let NaN through.
    m_fillAmount = Mathf::Clamp01(std::isfinite(f) ? f : 0.f);
}

void Image::SetNativeSize() {
    if (!m_sprite) return;
    if (RectTransform* rt = rectTransform()) {
        // Axis 0 is width and 1 is height; the size is that of the sprite's region, not of its
        // whole texture.
        rt->SetSizeWithCurrentAnchors(0, m_sprite->rect().width);
        rt->SetSizeWithCurrentAnchors(1, m_sprite->rect().height);
    }
}

namespace {
// Bilinear point of the quad (u, v in 0..1 from the bottom-left corner).
Vector2 at(const std::array<Vector2, 4>& c, float u, float v) {
    // Corners run bottom-left, top-left, top-right, bottom-right. Blending them keeps rotated
    // quads correct.
    Vector2 bottom = c[0] + (c[3] - c[0]) * u;
    Vector2 top = c[1] + (c[2] - c[1]) * u;
    return bottom + (top - bottom) * v;
}
} // namespace

void Image::Draw(UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color col = drawColor(ctx);
    if (col.a <= 0) return;
    auto dc = ctx.DeviceCorners(*rt);
    if (m_preserveAspect && m_sprite && m_sprite->rect().height > 0) {
        // Shrink the quad around its centre to the sprite's aspect.
        float w = (dc[3] - dc[0]).magnitude(), h = (dc[1] - dc[0]).magnitude();
        float aspect = m_sprite->rect().width / m_sprite->rect().height;
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        // Too wide: a 200 by 100 quad with aspect 1 gives f = 0.5, so u runs from 0.25 to 0.75.
        if (h > 0 && w / h > aspect) {
            float f = aspect * h / w;
            u0 = 0.5f - f / 2;
            u1 = 0.5f + f / 2;
        } else if (w > 0) {
            // Too tall: a 100 by 200 quad with aspect 1 gives f = 0.5, so v runs from 0.25 to
            // 0.75.
            float f = w / aspect / h;
            v0 = 0.5f - f / 2;
            v1 = 0.5f + f / 2;
        }
        dc = {at(dc, u0, v0), at(dc, u0, v1), at(dc, u1, v1), at(dc, u1, v0)};
    }
    const Texture2D* tex = m_sprite ? m_sprite->texture().get() : nullptr;
    // Texture coordinates of the sprite's region: u0 left, u1 right, v0 bottom, v1 top (texture rows from the
    // top).
    float tu0 = 0, tu1 = 1, tv0 = 1, tv1 = 0;
    if (tex && tex->width() > 0 && tex->height() > 0) {
        Rect r = m_sprite->rect();
        tu0 = r.x / tex->width();
        tu1 = r.xMax() / tex->width();
        // Rows count down from the top, so the region's y is its top edge: y 64 and height 64 in a
        // texture 256 high give 0.25 for the top and 0.5 for the bottom.
        tv1 = r.y / tex->height();
        tv0 = r.yMax() / tex->height();
    }
    auto uvAt = [&](float u, float v) { return Vector2{tu0 + (tu1 - tu0) * u, tv0 + (tv1 - tv0) * v}; };
    RenderDevice& dev = *ctx.device;
    auto vert = [&](float u, float v) {
        RenderVertex rv;
        rv.position = at(dc, u, v);
        rv.uv = uvAt(u, v);
        rv.r = RenderDevice::ToByte(col.r);
        rv.g = RenderDevice::ToByte(col.g);
        rv.b = RenderDevice::ToByte(col.b);
        rv.a = RenderDevice::ToByte(col.a);
        return rv;
    };
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (m_type == ImageType::Filled) {
        float f = m_fillAmount;
        if (f <= 0) return;
        if (m_fillMethod == FillMethod::Horizontal) {
            // Origin 1 fills from the right: an amount of 0.25 keeps u from 0.75 to 1.
            if (m_fillOrigin == 1)
                u0 = 1 - f;
            else
                u1 = f;
        } else if (m_fillMethod == FillMethod::Vertical) {
            if (m_fillOrigin == 1)
                v0 = 1 - f;
            else
                v1 = f;
        } else if (f < 1) {
            // Radial: a fan around the centre (Radial360) or a corner / edge midpoint, sampled along the
            // border.
            float total = m_fillMethod == FillMethod::Radial360
                              ? 360.f
                              : (m_fillMethod == FillMethod::Radial180 ? 180.f : 90.f);
            // Centre and angles are in the quad's 0..1 space, so on a quad that is not square the
            // sweep stretches with it.
            Vector2 centre{0.5f, 0.5f};
            float start = 90.f; // the top
            if (m_fillMethod == FillMethod::Radial90) {
                centre = {0, 0};
                start = 90.f;
            } else if (m_fillMethod == FillMethod::Radial180) {
                centre = {0.5f, 0};
                start = 180.f;
            }
            const int steps = 48;
            // Vertex 0 is the fan's centre; border point i follows at index i + 1.
            std::vector<RenderVertex> vs{vert(centre.x, centre.y)};
            std::vector<int> idx;
            for (int i = 0; i <= steps; ++i) {
                // A clockwise Radial360 at 0.25 sweeps from 90 degrees to 0. Step 24 is at 45
                // degrees, where t is about 0.707 and the ray meets the corner (1, 1).
                float a =
                    (start + (m_fillClockwise ? -1.f : 1.f) * total * f * static_cast<float>(i) / steps) *
                    Mathf::Deg2Rad;
                Vector2 d{std::cos(a), std::sin(a)};
                // Where the ray from the centre leaves the unit square.
                float t = 1e9f;
                // The nearest side hit gives the smallest t. The thresholds skip sides the ray
                // runs almost parallel to, avoiding a division by nearly zero.
                if (d.x > 1e-6f) t = std::min(t, (1 - centre.x) / d.x);
                if (d.x < -1e-6f) t = std::min(t, -centre.x / d.x);
                if (d.y > 1e-6f) t = std::min(t, (1 - centre.y) / d.y);
                if (d.y < -1e-6f) t = std::min(t, -centre.y / d.y);
                vs.push_back(vert(centre.x + d.x * t, centre.y + d.y * t));
                // Joins the centre with the previous and the current border point, which needs two
                // points, so step 0 adds no triangle.
                if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
            }
            dev.DrawGeometry(tex, vs.data(), static_cast<int>(vs.size()), idx.data(),
                             static_cast<int>(idx.size()));
            return;
        }
    }
    // Also reached by a radial fill at full amount, which needs no fan.
    RenderVertex vs[4] = {vert(u0, v0), vert(u0, v1), vert(u1, v1), vert(u1, v0)};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    dev.DrawGeometry(tex, vs, 4, idx, 6);
}

} // namespace engine
