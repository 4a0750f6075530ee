#pragma once
// The score display's punch: its animator's "Punch" trigger on every point scored.
#include "engine/core/Behaviour.h"

class ScoreEfect : public engine::Behaviour {
public:
    /// Sets the animator's "Punch" trigger, when the object has an animator.
    void JUMP();

    void OnEnable() override;
    void OnDisable() override;
};
