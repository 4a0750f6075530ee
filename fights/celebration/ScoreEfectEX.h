#pragma once
// The boss score display's punch: its animator's "Punch" trigger when the monster's score drops. No display
// carries it, since nothing raises ScoreDownBoss.
#include "engine/core/Behaviour.h"

class ScoreEfectEX : public engine::Behaviour {
public:
    /// Sets the animator's "Punch" trigger, when the object has an animator.
    void JUMP();

    void OnEnable() override;
    void OnDisable() override;
};
