/*
 * Rescales an orthographic camera to the screen's shape: it compares the ratio of long to short
 * side with the designed one, takes the compensation of the first list entry the screen reaches,
 * and then destroys the component.
 */
#include "framework/ui/SmartAspectRatio.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace KWB {

// Fraction 2 leaves size × defaultAspect ÷ aspect, which keeps the width; fraction 0 gives back
// `size`.
float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
    return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction / 2) + aspect);
}

void SmartAspectRatio::Awake() {
    engine::Camera* cam = GetComponent<engine::Camera>();
    const int W = engine::Screen::width(), H = engine::Screen::height();
    if (!cam) {
        engine::Log::WarningOnce("SmartAspectRatio.noCamera", "SmartAspectRatio: no camera on " + name());
        return;
    }
    if (W <= 0 || H <= 0 || defaultAspectX <= 0 || defaultAspectY <= 0) {
        engine::Log::WarningOnce("SmartAspectRatio.zeroScreen", "SmartAspectRatio: the screen has no size");
        return;
    }
    float r = 0, b = 0;
    if (H < W) {
        r = static_cast<float>(W) / static_cast<float>(H);
        b = static_cast<float>(defaultAspectX) / static_cast<float>(defaultAspectY);
    } else {
        r = static_cast<float>(H) / static_cast<float>(W);
        b = static_cast<float>(defaultAspectY) / static_cast<float>(defaultAspectX);
    }
    if (std::fabs(r - b) < 1e-6f * std::max(r, b)) return;
    const float d = std::nearbyint(r * 100) / 100; // halves to the even neighbour
    // The first match wins, so the list must run from wide to narrow. A screen narrower than the
    // last entry keeps its size.
    for (const Aspect& e : aspects) {
        if (e.y == 0) continue;
        const float ea = std::trunc(static_cast<float>(e.x) / static_cast<float>(e.y) * 100) / 100;
        if (d > ea || engine::Mathf::Approximately(d, ea)) {
            if (e.type != 0) {
                const float size = cam->orthographicSize();
                const float aspect = cam->aspect();
                // Example: 1440 × 1080 gives d = 1.33 and reaches 4:3 with type 1, so size 5
                // becomes 1.778 × 5 ÷ (1.333 + 0.5 × 0.444) ≈ 5.71.
                cam->orthographicSize(b * size / (aspect + (1 - e.type / 2) * (b - aspect)));
            }
            break;
        }
    }
    engine::Object::Destroy(this);
}

} // namespace KWB
