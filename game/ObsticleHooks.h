#pragma once
// The static hooks of the city obstacles, declared here so the game data can listen without reaching into the
// levels. The obstacle component derives from ObsticleHooks, so its code reads Obsticle::AskFarHit.
// AskFarHit is raised the first time the hero's far shot is aimed at an obstacle, with the world position
// where the shot lands; anyone may add or remove handlers.
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Vector3.h"

class ObsticleHooks {
public:
    /// A hook's handler: one world position, no result.
    using Callback = engine::Delegate<void(engine::Vector3)>;

    inline static engine::Event<engine::Vector3> AskFarHit;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] { AskFarHit.Clear(); });
};
