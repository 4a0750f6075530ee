#pragma once
// The all-heroes final fight's controller. For now it holds its static events.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Vector3.h"

class AllFightController : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;
    using CallBack2 = engine::Delegate<void(engine::Vector3)>;

    inline static engine::Event<> HeroesWin;
    inline static engine::Event<> BossesWin;
    inline static engine::Event<> MoveCam;
    /// The big monster's world position.
    inline static engine::Event<engine::Vector3> MoveCamBack;
    inline static engine::Event<> DestroyAllBoss;
    inline static engine::Event<> ReturnHero;
    /// Nothing raises it.
    inline static engine::Event<> ScoreDownHero;
    /// Nothing raises it.
    inline static engine::Event<> ScoreDownBoss;
    /// Nothing raises or hears it.
    inline static engine::Event<> TappedOn;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] {
        HeroesWin.Clear();
        BossesWin.Clear();
        MoveCam.Clear();
        MoveCamBack.Clear();
        DestroyAllBoss.Clear();
        ReturnHero.Clear();
        ScoreDownHero.Clear();
        ScoreDownBoss.Clear();
        TappedOn.Clear();
    });
};
