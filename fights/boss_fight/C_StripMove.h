#pragma once
// A vine crawling towards the hero. For now it holds its static events.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"

class C_StripMove : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void()>;

    /// The vine reached the hero.
    inline static engine::Event<> ShotInPlayer;
    /// The vine ran into the hero's aura.
    inline static engine::Event<> ShotInAura;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] {
        ShotInPlayer.Clear();
        ShotInAura.Clear();
    });
};
