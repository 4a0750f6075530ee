#pragma once
// Twisting at a place ("Twist_" and the rotation's name). With a parent the finger becomes its child at each
// play and follows its position; Pause also stops the step's time.
#include "framework/tutorial/FingerUtils.h"
#include "framework/tutorial/RotationType.h"
#include "framework/tutorial/StationaryPrimitive.h"

class Twist final : public KWB_Tutorials::StationaryChain<Twist> {
public:
    Twist(engine::Vector3 twistPosition, RotationType rotation)
        : StationaryChain(twistPosition, {ParentMode::ChildAndFollow, true}), rotationType(rotation) {}
    Twist(const engine::Transform* twistTransform, RotationType rotation)
        : StationaryChain(twistTransform, {ParentMode::ChildAndFollow, true}), rotationType(rotation) {}

    RotationType rotationType;
    engine::Vector3 twistPosition() const { return m_position; }

protected:
    std::string AnimationName() const override { return "Twist_" + engine::EnumName(rotationType); }
    float CycleLength() const override { return KWB_Tutorials::FingerUtils::TWIST_ANIM_LENGTH; }
};
