/*
 * Keeps a list of active trails, ages and extends their points, and draws each as a band.
 * Activation puts a trail on the list that StepAll walks and deactivation takes it off, so StepAll
 * no longer ages its points. Step changes the points, while bounds and Draw only read them.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/ActiveList.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderView.h"

#include <algorithm>

namespace engine {

namespace {
ActiveList<TrailRenderer> s_active;
const bool s_reset = StaticReset::Register([] { s_active.Clear(); });
} // namespace

void TrailRenderer::OnEngineActivated() {
    (void)s_reset;
    Renderer::OnEngineActivated();
    s_active.Add(this);
}

void TrailRenderer::OnEngineDeactivated() {
    Renderer::OnEngineDeactivated();
    s_active.Remove(this);
}

void TrailRenderer::Step(float dt) {
    for (auto& p : m_points)
        p.age += dt;
    // Runs before the emitting check, so a trail that has stopped emitting still loses its points
    // as they reach m_time.
    std::erase_if(m_points, [this](const Point& p) { return p.age >= m_time; });
    if (!m_emitting || !transform()) return;
    Vector3 pos = transform()->position();
    if (m_points.empty() || Vector3::Distance(m_points.back().position, pos) >= m_minDistance)
        m_points.push_back({pos, 0});
}

void TrailRenderer::StepAll() {
    s_active.ForEach([](TrailRenderer* t) { t->Step(Time::deltaTime()); });
}

Bounds TrailRenderer::bounds() const {
    if (m_points.empty()) return Renderer::bounds();
    Bounds b(m_points.front().position, {});
    float h = 0.5f * std::max(m_startWidth, m_endWidth);
    for (auto& p : m_points) {
        b.Encapsulate(p.position - Vector3(h, h, 0));
        b.Encapsulate(p.position + Vector3(h, h, 0));
    }
    return b;
}

void TrailRenderer::Draw(const RenderView& view) {
    std::vector<Vector3> pts;
    std::vector<float> widths;
    std::vector<Color> colors;
    Color amb = lit() ? Color(view.ambient.r, view.ambient.g, view.ambient.b, 1) : Color::white();
    auto add = [&](Vector3 p, float age) {
        // With time 5, start width 1 and end width 0, a point aged 2 gets t = 0.4 and width 0.6. A
        // time of 0 skips the division and counts as fully aged.
        float t = m_time > 0 ? std::clamp(age / m_time, 0.f, 1.f) : 1.f; // 0 at the head
        pts.push_back(p);
        widths.push_back(m_startWidth + (m_endWidth - m_startWidth) * t);
        colors.push_back(Color::Lerp(m_startColor, m_endColor, t) * amb);
    };
    for (auto& p : m_points)
        add(p.position, p.age);
    // The last stored point can lag behind the object by up to m_minDistance, so the current
    // position closes the gap at age 0.
    if (transform() && !m_points.empty() && m_emitting) add(transform()->position(), 0);
    LineRenderer::DrawBand(view, pts, widths, colors);
}

} // namespace engine
