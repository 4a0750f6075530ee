/*
 * Turns lights into two kinds of output: an additive glow quad for a point light and one summed
 * level for global lights. GlobalLevel walks the shared renderer registry afresh on each call,
 * while Draw skips anything but a point light of positive intensity.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderView.h"
#include "engine/render/detail/BuiltinTextures.h"

namespace engine {

Color Light::GlobalLevel() {
    // Tells "no global light", which gives white, from global lights that sum to black, such as
    // one of intensity 0.
    bool any = false;
    Color sum(0, 0, 0, 1);
    for (Renderer* r : Renderer::registry()) {
        if (!r->isDrawn()) continue;
        auto* l = dynamic_cast<Light*>(r);
        if (!l || l->m_type != LightType::Global) continue;
        any = true;
        sum.r += l->m_color.r * l->m_intensity;
        sum.g += l->m_color.g * l->m_intensity;
        sum.b += l->m_color.b * l->m_intensity;
    }
    return any ? sum : Color::white();
}

Bounds Light::bounds() const {
    Vector3 p = transform() ? transform()->position() : Vector3();
    return Bounds(p, {m_range * 2, m_range * 2, 0});
}

void Light::Draw(const RenderView& view) {
    if (m_type != LightType::Point || m_intensity <= 0) return;
    Vector3 p = transform() ? transform()->position() : Vector3();
    const Vector2 c[4] = {
        view.ToDevice({p.x - m_range, p.y - m_range}), view.ToDevice({p.x + m_range, p.y - m_range}),
        view.ToDevice({p.x + m_range, p.y + m_range}), view.ToDevice({p.x - m_range, p.y + m_range})};
    const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // Up to 1 the intensity scales alpha; above 1 it scales the colour instead: at 3, red 0.2
    // becomes 0.6.
    Color col(m_color.r, m_color.g, m_color.b, m_color.a * std::min(m_intensity, 1.f));
    if (m_intensity > 1)
        col = Color(m_color.r * m_intensity, m_color.g * m_intensity, m_color.b * m_intensity, m_color.a);
    view.device->DrawQuad(BuiltinTextures::Glow().get(), c, uv, col, BlendMode::Additive);
}

} // namespace engine
