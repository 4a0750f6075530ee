#pragma once
// Pressing and holding at a place: "Tap_Down" then "Tap_Down_Idle", each cycle lasting `duration` seconds
// (a negative duration holds for FingerUtils::INFINITY_). Each completed cycle presses again. With a parent
// the finger becomes its child at each play and follows its position; Pause also stops the step's time.
#include "framework/tutorial/FingerUtils.h"
#include "framework/tutorial/StationaryPrimitive.h"

class TapNHold final : public KWB_Tutorials::StationaryChain<TapNHold> {
public:
    explicit TapNHold(engine::Vector3 tapPosition, float holdSeconds = -1)
        : StationaryChain(tapPosition, {ParentMode::ChildAndFollow, true}) {
        init(holdSeconds);
    }
    explicit TapNHold(const engine::Transform* tapTransform, float holdSeconds = -1)
        : StationaryChain(tapTransform, {ParentMode::ChildAndFollow, true}) {
        init(holdSeconds);
    }

    engine::Vector3 tapPosition() const { return m_position; }
    void DefineAnimation() override { Animate("Tap_Down", "Tap_Down_Idle", true); }

protected:
    std::string AnimationName() const override { return "Tap_Down"; }
    float CycleLength() const override {
        return duration < 0 ? KWB_Tutorials::FingerUtils::INFINITY_ : duration;
    }

private:
    void init(float d) {
        this->duration = d;
        OnStepComplete([this] { Animate("Tap_Down", "Tap_Down_Idle", true); });
    }
};
