/*
 * Steps a value by time multiplied by a fixed speed that the constructor works out from distance
 * and duration. Both kinds of value share one vector: a float lives in x while y and z stay zero,
 * so a single comparison detects arrival. Set the options before the first step.
 */
#include "framework/ui/DoSmoothInstruction.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "framework/core/Utils.h"

#include <utility>

namespace KWB {

// A duration of zero or less leaves `current` on the target with no speed, so the first MoveNext
// reports the target and completes.
DoSmoothInstruction::DoSmoothInstruction(engine::Vector3 current_, engine::Vector3 target_, float duration,
                                         std::function<void(engine::Vector3)> onChange)
    : current(target_), target(target_), changeVector(std::move(onChange)) {
    if (duration > 0) {
        current = current_;
        multiplier = Utils::CalcMultiplier(current_, target_, duration);
        likeVector = true;
    }
}

DoSmoothInstruction::DoSmoothInstruction(float current_, float target_, float duration,
                                         std::function<void(float)> onChange)
    : current(target_, 0, 0), target(target_, 0, 0), changeFloat(std::move(onChange)) {
    if (duration > 0) {
        current = {current_, 0, 0};
        multiplier = Utils::CalcMultiplier(current_, target_, duration);
    }
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(std::function<void()> fn) {
    if (fn) complete.push_back(std::move(fn));
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
    unscaledTime = unscale;
    return *this;
}

// The multiplier is kept, since the distance is the same in both directions.
DoSmoothInstruction& DoSmoothInstruction::From() {
    std::swap(current, target);
    return *this;
}

bool DoSmoothInstruction::MoveNext() {
    if (multiplier != 0) {
        const float dt = unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
        // With a multiplier of 5 and a frame of 0.1 s the value moves by 0.5.
        const float step = dt * multiplier;
        if (likeVector)
            current = engine::Vector3::MoveTowards(current, target, step);
        else
            current.x = engine::Mathf::MoveTowards(current.x, target.x, step);
    }
    if (changeFloat) changeFloat(current.x);
    if (changeVector) changeVector(current);
    // MoveTowards stops exactly on the target, so the equality test is met. The final value is
    // reported before the listeners run; a listener must not add others to this list while it is
    // being walked.
    if (current == target) {
        for (auto& fn : complete)
            fn();
        return false;
    }
    return true;
}

} // namespace KWB
