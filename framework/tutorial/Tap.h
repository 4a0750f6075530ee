#pragma once
// A tap at a place: "Tap" (or "Tap_Scaling" when the hand shrinks while tapping), one cycle per tap
// animation.
#include "framework/tutorial/FingerUtils.h"
#include "framework/tutorial/StationaryPrimitive.h"

class Tap final : public KWB_Tutorials::StationaryChain<Tap> {
public:
    explicit Tap(engine::Vector3 tapPosition, bool scale = false)
        : StationaryChain(tapPosition, Kind{}), scaleWhileTap(scale) {}
    explicit Tap(const engine::Transform* tapTransform, bool scale = false)
        : StationaryChain(tapTransform, Kind{}), scaleWhileTap(scale) {}

    bool scaleWhileTap;
    engine::Vector3 tapPosition() const { return m_position; }

protected:
    std::string AnimationName() const override { return scaleWhileTap ? "Tap_Scaling" : "Tap"; }
    float CycleLength() const override { return KWB_Tutorials::FingerUtils::TAP_ANIM_LENGTH; }
};
