#pragma once
// A constant-speed move of a value (a float or a 3-vector) towards a target, as a routine instruction:
// stepped once a frame, it reports each new value and ends on arrival, running its completion listeners.
#include "engine/core/Delegate.h"
#include "engine/core/IEnumerator.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <vector>

namespace KWB {

class DoSmoothInstruction : public engine::IEnumerator {
public:
    DoSmoothInstruction(engine::Vector3 current, engine::Vector3 target, float duration,
                        std::function<void(engine::Vector3)> onChange);
    DoSmoothInstruction(float current, float target, float duration, std::function<void(float)> onChange);

    DoSmoothInstruction& OnComplete(std::function<void()> complete);
    DoSmoothInstruction& SetUnscaleTime(bool unscale);
    /// Runs from the given target back to the given start, at the same speed.
    DoSmoothInstruction& From();

    bool MoveNext() override;

    engine::Vector3 current;
    engine::Vector3 target;
    float multiplier = 0;
    bool likeVector = false;
    bool unscaledTime = false;
    std::vector<std::function<void()>> complete;
    std::function<void(float)> changeFloat;
    std::function<void(engine::Vector3)> changeVector;
};

} // namespace KWB
