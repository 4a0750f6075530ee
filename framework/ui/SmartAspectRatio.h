#pragma once
// Adjusts its camera's orthographic size once, at creation, for screens whose aspect differs from the
// designed one, then removes itself (it stays when the screen has the designed aspect). The aspect list runs
// from the widest to the narrowest screen; `type` is the compensation: 0 none, 2 keeps the designed visible
// width, 1 half way. Without a camera on its object or on a zero-size screen it logs once and does nothing.
#include "engine/core/Behaviour.h"

#include <vector>

namespace KWB {

class SmartAspectRatio : public engine::Behaviour {
public:
    struct Aspect {
        int x = 16;
        int y = 9;
        float type = 0;
    };

    int defaultAspectX = 16;
    int defaultAspectY = 9;
    std::vector<Aspect> aspects = {{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                   {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};

    /// size × defaultAspect ÷ ((defaultAspect − aspect) × (1 − fraction ÷ 2) + aspect).
    static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

protected:
    void Awake() override;
};

} // namespace KWB
