#pragma once
// Rubbing at a place ("Clean"), one cycle per tap animation; the scale flag is kept but not used.
#include "framework/tutorial/FingerUtils.h"
#include "framework/tutorial/StationaryPrimitive.h"

class Clean final : public KWB_Tutorials::StationaryChain<Clean> {
public:
    explicit Clean(engine::Vector3 tapPosition, bool scale = false)
        : StationaryChain(tapPosition, Kind{}), scaleWhileTap(scale) {}
    explicit Clean(const engine::Transform* tapTransform, bool scale = false)
        : StationaryChain(tapTransform, Kind{}), scaleWhileTap(scale) {}

    bool scaleWhileTap;
    engine::Vector3 tapPosition() const { return m_position; }

protected:
    std::string AnimationName() const override { return "Clean"; }
    float CycleLength() const override { return KWB_Tutorials::FingerUtils::TAP_ANIM_LENGTH; }
};
