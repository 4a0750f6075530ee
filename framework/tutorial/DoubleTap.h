#pragma once
// Two quick taps at a place ("Double_Tap"); the scale flag is kept but not used.
#include "framework/tutorial/FingerUtils.h"
#include "framework/tutorial/StationaryPrimitive.h"

class DoubleTap final : public KWB_Tutorials::StationaryChain<DoubleTap> {
public:
    explicit DoubleTap(engine::Vector3 tapPosition, bool scale = false)
        : StationaryChain(tapPosition, Kind{}), scaleWhileTap(scale) {}
    explicit DoubleTap(const engine::Transform* tapTransform, bool scale = false)
        : StationaryChain(tapTransform, Kind{}), scaleWhileTap(scale) {}

    bool scaleWhileTap;
    engine::Vector3 tapPosition() const { return m_position; }

protected:
    std::string AnimationName() const override { return "Double_Tap"; }
    float CycleLength() const override { return KWB_Tutorials::FingerUtils::DOUBLE_TAP_ANIM_LENGTH; }
};
