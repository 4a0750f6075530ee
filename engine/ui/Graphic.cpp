/*
 * Holds what drawn elements share: mapping a rectangle to device pixels, mixing the final colour,
 * and telling UiSystem that the structure changed when a graphic is activated or deactivated.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {

std::array<Vector2, 4> UiDrawContext::DeviceCorners(const RectTransform& rt) const {
    std::array<Vector3, 4> w;
    rt.GetWorldCorners(w);
    return {toDevice(w[0]), toDevice(w[1]), toDevice(w[2]), toDevice(w[3])};
}

Rect UiDrawContext::DeviceBounds(const RectTransform& rt) const {
    auto c = DeviceCorners(rt);
    // Starts from the first corner and widens over all four, so a rotated rectangle still gets its
    // full upright bounds.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

RectTransform* Graphic::rectTransform() const {
    // Null when the object has a plain transform.
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

Color Graphic::drawColor(const UiDrawContext& ctx) const {
    Color c = m_color * m_tint;
    // The alphas multiply: 0.5 here under a group alpha of 0.5 leaves a quarter.
    c.a *= m_rendererAlpha * ctx.alpha;
    return c;
}

void Graphic::OnEngineActivated() {
    UiSystem::StructureChanged();
}

void Graphic::OnEngineDeactivated() {
    UiSystem::StructureChanged();
}

} // namespace engine
