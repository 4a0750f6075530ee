/*
 * Turns a list of points into a coloured triangle band. Draw fetches the points in world space,
 * works out a width and a colour for each and hands the three parallel lists to the static
 * DrawBand, which builds the mesh and sends it to the view's device. Bounds come from the same
 * world points, so local space and looping affect both alike.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderView.h"

#include <cmath>

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || index >= positionCount()) {
        Log::WarningOnce("line-index:" + std::to_string(GetInstanceID()),
                         "LineRenderer on " + (gameObject() ? gameObject()->path() : std::string("?")) +
                             ": SetPosition index " + std::to_string(index) + " out of range (" +
                             std::to_string(positionCount()) + " points)");
        return;
    }
    m_points[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return m_points[static_cast<std::size_t>(index)];
}

std::vector<Vector3> LineRenderer::worldPoints() const {
    std::vector<Vector3> out = m_points;
    if (!m_worldSpace && transform())
        for (auto& p : out)
            p = transform()->TransformPoint(p);
    // Looping repeats the first point at the end, so 4 points become 5 and the end width and
    // colour fall on the repeated one. Two points or fewer are not closed.
    if (m_loop && out.size() > 2) out.push_back(out.front());
    return out;
}

Bounds LineRenderer::bounds() const {
    auto pts = worldPoints();
    if (pts.empty()) return Renderer::bounds();
    Bounds b(pts.front(), {});
    // Half of the larger width pads each point in x and y, so the box covers the band's thickness
    // and not just its centre line.
    float h = 0.5f * std::max(m_startWidth, m_endWidth) * m_widthMultiplier;
    for (auto& p : pts) {
        b.Encapsulate(p - Vector3(h, h, 0));
        b.Encapsulate(p + Vector3(h, h, 0));
    }
    return b;
}

void LineRenderer::Draw(const RenderView& view) {
    auto pts = worldPoints();
    if (pts.size() < 2) return;
    std::vector<float> widths(pts.size());
    std::vector<Color> colors(pts.size());
    Color amb = lit() ? Color(view.ambient.r, view.ambient.g, view.ambient.b, 1) : Color::white();
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // Runs from 0 to 1 by point index, not by distance: with 5 points the third gets 0.5
        // however uneven the spacing. The size check above keeps the divisor from being 0.
        float t = static_cast<float>(i) / static_cast<float>(pts.size() - 1);
        widths[i] = (m_startWidth + (m_endWidth - m_startWidth) * t) * m_widthMultiplier;
        colors[i] = Color::Lerp(m_startColor, m_endColor, t) * amb;
    }
    DrawBand(view, pts, widths, colors);
}

// The three lists must have the same length, as widths and colours are read at each point's index.
void LineRenderer::DrawBand(const RenderView& view, const std::vector<Vector3>& points,
                            const std::vector<float>& widths, const std::vector<Color>& colors) {
    std::size_t n = points.size();
    if (n < 2) return;
    std::vector<RenderVertex> verts;
    std::vector<int> idx;
    verts.reserve(n * 2);
    idx.reserve((n - 1) * 6);
    for (std::size_t i = 0; i < n; ++i) {
        // Normal of the averaged direction at this point.
        Vector2 a = points[i > 0 ? i - 1 : i], b = points[i + 1 < n ? i + 1 : i];
        Vector2 d = (b - a).normalized();
        Vector2 nrm(-d.y, d.x);
        Vector2 p = points[i];
        float h = widths[i] * 0.5f;
        RenderVertex v;
        const Color& c = colors[i];
        v.r = RenderDevice::ToByte(c.r);
        v.g = RenderDevice::ToByte(c.g);
        v.b = RenderDevice::ToByte(c.b);
        v.a = RenderDevice::ToByte(c.a);
        v.position = view.ToDevice(p + nrm * h);
        v.uv = {static_cast<float>(i) / static_cast<float>(n - 1), 0};
        verts.push_back(v);
        v.position = view.ToDevice(p - nrm * h);
        v.uv.y = 1;
        verts.push_back(v);
        if (i + 1 < n) {
            int k = static_cast<int>(i * 2);
            // Each point adds two vertices, one per side, so segment i starts at vertex 2i.
            // Segment 1 has k = 2 and gives triangles 2, 3, 5 and 2, 5, 4; the last point starts
            // no segment.
            idx.insert(idx.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
        }
    }
    view.device->DrawGeometry(nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(),
                              static_cast<int>(idx.size()));
}

} // namespace engine
