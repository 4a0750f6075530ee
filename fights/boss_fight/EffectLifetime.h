#pragma once
// A pooled effect's lifetime: `lifetime` seconds of game time after each activation the effect goes back to
// its pool by itself; deactivating it earlier stops the count.
#include "engine/core/Behaviour.h"

class EffectLifetime : public engine::Behaviour {
public:
    float lifetime = 2;

    /// Back to the pool now.
    void ReturnNow();

public:
    void OnEnable() override;
    void OnDisable() override;
};
