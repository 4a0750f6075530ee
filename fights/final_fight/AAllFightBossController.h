#pragma once
// The base of the final fight's small monsters. For now it holds its static events.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"

class AAllFightBossController : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;
    using CallBack2 = engine::Delegate<void(int index)>;

    /// The heroes killed a small monster.
    inline static engine::Event<> BossDeath;
    /// The kind index of a monster hit and left alive, or removing itself.
    inline static engine::Event<int> ShootInBoss;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] {
        BossDeath.Clear();
        ShootInBoss.Clear();
    });
};
