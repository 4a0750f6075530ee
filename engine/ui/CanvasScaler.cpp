/*
 * Works out the canvas scale from a fixed factor or from the screen size relative to a reference
 * resolution, which is held at one pixel or more so it can be divided by.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::referenceResolution(Vector2 r) {
    // Written as negated comparisons so that NaN is caught too; it becomes 1.
    if (!(r.x >= 1) || !(r.y >= 1)) {
        Log::Warning("CanvasScaler reference resolution below one pixel on " + gameObject()->path() +
                     "; clamped");
        r.x = std::max(std::isfinite(r.x) ? r.x : 1.f, 1.f);
        r.y = std::max(std::isfinite(r.y) ? r.y : 1.f, 1.f);
    }
    m_reference = r;
}

float CanvasScaler::ComputeScale(float w, float h) const {
    if (m_mode != ScaleMode::ScaleWithScreenSize) return m_scaleFactor > 0 ? m_scaleFactor : 1.f;
    if (w <= 0 || h <= 0) return 1.f;
    float sx = w / m_reference.x, sy = h / m_reference.y;
    switch (m_match) {
    case ScreenMatchMode::Expand:
        return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
        return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
        float t = Mathf::Clamp01(m_weight);
        // Blends in log space: 1600x600 against 800x600 gives ratios 2 and 1, so weight 0.5 yields
        // 2^0.5, about 1.41, not 1.5.
        return std::pow(2.f, Mathf::LerpUnclamped(std::log2(sx), std::log2(sy), t));
    }
    }
}

} // namespace engine
