/*
 * Supplies the in-place step with its wiping animation and cycle length; placing, repeating and
 * timing are done by the base.
 */
#pragma once
// Wiping back and forth at a place ("Wipe").
#include "framework/tutorial/FingerUtils.h"
#include "framework/tutorial/StationaryPrimitive.h"

class Wipe final : public KWB_Tutorials::StationaryChain<Wipe> {
public:
    explicit Wipe(engine::Vector3 cleanPosition) : StationaryChain(cleanPosition, Kind{}) {}
    // The position is read once here; SetParent with the same object makes the finger keep
    // following it.
    explicit Wipe(const engine::Transform* cleanTransform) : StationaryChain(cleanTransform, Kind{}) {}

    engine::Vector3 cleanPosition() const { return m_position; }

protected:
    std::string AnimationName() const override { return "Wipe"; }
    float CycleLength() const override { return KWB_Tutorials::FingerUtils::WIPE_ANIM_LENGTH; }
};
