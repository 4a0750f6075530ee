#pragma once
// A component tapped through the 3D ray of a finger: while enabled it listens to the finger-down event, casts
// the finger's ray into the 3D scene (unlimited distance, `RayMask()`) and calls OnRayTapped when the first
// collider hit belongs to its own object.
#include "engine/core/Behaviour.h"
#include "engine/input/Finger.h"

#include <cstdint>

class FingerRayTap : public engine::Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnRayTapped() = 0;
    virtual std::int32_t RayMask() const;

private:
    void OnFingerDown(engine::gestures::Finger& finger);
};
