#pragma once
// A band following its object: a point is added whenever the object has moved `minVertexDistance`, and each
// point fades out over `time` seconds of game time. Width and colour run from the head (start) to the tail.
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class TrailRenderer : public Renderer {
public:
    /// Seconds a point of the trail lives.
    float time() const { return m_time; }
    void time(float t) { m_time = t; }
    /// Width at the head in world units.
    float startWidth() const { return m_startWidth; }
    void startWidth(float w) { m_startWidth = w; }
    /// Width at the tail in world units.
    float endWidth() const { return m_endWidth; }
    void endWidth(float w) { m_endWidth = w; }
    /// Colour at the head.
    Color startColor() const { return m_startColor; }
    void startColor(Color c) { m_startColor = c; }
    /// Colour at the tail.
    Color endColor() const { return m_endColor; }
    void endColor(Color c) { m_endColor = c; }
    /// Distance the object must move before a point is added.
    float minVertexDistance() const { return m_minDistance; }
    void minVertexDistance(float d) { m_minDistance = d; }
    /// When false no new points are added (the trail still fades).
    bool emitting() const { return m_emitting; }
    void emitting(bool e) { m_emitting = e; }
    /// Removes every point.
    void Clear() { m_points.clear(); }
    /// Points in the trail.
    int positionCount() const { return static_cast<int>(m_points.size()); }

    /// Adds and ages points (the engine calls this once a frame).
    void Step(float dt);
    /// Steps every active trail by the frame's game time.
    static void StepAll();

    /// The box around the trail's points.
    Bounds bounds() const override;
    /// Draws the trail as a strip from head to tail.
    void Draw(const RenderView& view) override;

protected:
    void OnEngineActivated() override;
    void OnEngineDeactivated() override;

private:
    struct Point {
        Vector3 position;
        float age = 0;
    };
    std::vector<Point> m_points; // oldest first
    float m_time = 5, m_startWidth = 1, m_endWidth = 0, m_minDistance = 0.1f;
    Color m_startColor, m_endColor{1, 1, 1, 0};
    bool m_emitting = true;
};

} // namespace engine
