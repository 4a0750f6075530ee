/*
 * Gives the in-place step a fixed animation name and cycle length; with the default Kind{}, a
 * parent's position is followed on updates and Pause freezes the finger but not the tween.
 */
#pragma once
// Shaking at a place ("Shake").
#include "framework/tutorial/FingerUtils.h"
#include "framework/tutorial/StationaryPrimitive.h"

class Shake final : public KWB_Tutorials::StationaryChain<Shake> {
public:
    explicit Shake(engine::Vector3 shakePosition) : StationaryChain(shakePosition, Kind{}) {}
    explicit Shake(const engine::Transform* shakeTransform) : StationaryChain(shakeTransform, Kind{}) {}

    engine::Vector3 shakePosition() const { return m_position; }

protected:
    std::string AnimationName() const override { return "Shake"; }
    float CycleLength() const override { return KWB_Tutorials::FingerUtils::SHAKE_ANIM_LENGTH; }
};
