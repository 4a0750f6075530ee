#pragma once
// A polyline of points drawn as a band whose width and colour run from the start values to the end values.
// Points are in world space, or in the object's local space when `useWorldSpace` is false.
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class LineRenderer : public Renderer {
public:
    /// Number of points.
    int positionCount() const { return static_cast<int>(m_points.size()); }
    /// Resizes the list (new points at the origin).
    void positionCount(int n) { m_points.resize(n > 0 ? static_cast<std::size_t>(n) : 0); }
    /// Sets a point; an index out of range logs once and does nothing.
    void SetPosition(int index, Vector3 p);
    /// The point at `index` (the origin when out of range).
    Vector3 GetPosition(int index) const;
    /// Replaces every point.
    void SetPositions(const std::vector<Vector3>& points) { m_points = points; }
    /// The points in order.
    const std::vector<Vector3>& positions() const { return m_points; }
    /// Width at the first point in world units.
    float startWidth() const { return m_startWidth; }
    void startWidth(float w) { m_startWidth = w; }
    /// Width at the last point.
    float endWidth() const { return m_endWidth; }
    void endWidth(float w) { m_endWidth = w; }
    /// Factor on both widths.
    float widthMultiplier() const { return m_widthMultiplier; }
    void widthMultiplier(float m) { m_widthMultiplier = m; }
    /// Colour at the first point.
    Color startColor() const { return m_startColor; }
    void startColor(Color c) { m_startColor = c; }
    /// Colour at the last point.
    Color endColor() const { return m_endColor; }
    void endColor(Color c) { m_endColor = c; }
    /// Sets both colours.
    void color(Color c) { m_startColor = m_endColor = c; }
    /// Whether points are world positions (else local to the object).
    bool useWorldSpace() const { return m_worldSpace; }
    void useWorldSpace(bool w) { m_worldSpace = w; }
    /// Whether the last point joins the first.
    bool loop() const { return m_loop; }
    void loop(bool l) { m_loop = l; }

    /// The box around the points.
    Bounds bounds() const override;
    /// Draws the line as a strip.
    void Draw(const RenderView& view) override;

    /// Draws a band through world points with a width and a colour per point.
    static void DrawBand(const RenderView& view, const std::vector<Vector3>& points,
                         const std::vector<float>& widths, const std::vector<Color>& colors);

private:
    std::vector<Vector3> worldPoints() const;
    std::vector<Vector3> m_points;
    float m_startWidth = 1, m_endWidth = 1, m_widthMultiplier = 1;
    Color m_startColor, m_endColor;
    bool m_worldSpace = true;
    bool m_loop = false;
};

} // namespace engine
