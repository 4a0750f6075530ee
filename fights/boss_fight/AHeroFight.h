#pragma once
// The abstract base of the costumed fight heroes. For now it holds the heroes' static events, which the fight
// controller, the monsters and the training and final fights hear.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"

class AHeroFight : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void()>;

    /// Nothing raises it.
    inline static engine::Event<> Shot;
    inline static engine::Event<> AuraActive;
    inline static engine::Event<> AuraDisactive;
    inline static engine::Event<> CanCreateBulletFalse;
    inline static engine::Event<> WebInHero;
    inline static engine::Event<> CanCreateBulletTrue;
    inline static engine::Event<> WebFreeOutHero;
    inline static engine::Event<> HeroFall;
    inline static engine::Event<> SuperAttack1;
    inline static engine::Event<> SuperAttack2;
    inline static engine::Event<> SuperAttack2Finish;

    ~AHeroFight() override = 0;

    /// Sends the hero back to its start position (the monster calls it when super attack 1 lands).
    virtual void StandBack(bool toStart) { (void)toStart; }

private:
    inline static const bool s_reset = engine::StaticReset::Register([] {
        Shot.Clear();
        AuraActive.Clear();
        AuraDisactive.Clear();
        CanCreateBulletFalse.Clear();
        WebInHero.Clear();
        CanCreateBulletTrue.Clear();
        WebFreeOutHero.Clear();
        HeroFall.Clear();
        SuperAttack1.Clear();
        SuperAttack2.Clear();
        SuperAttack2Finish.Clear();
    });
};

inline AHeroFight::~AHeroFight() = default;
