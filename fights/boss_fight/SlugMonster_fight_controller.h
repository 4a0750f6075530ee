#pragma once
// The slug monster of "Fight_Slug": spits a second after its wind-up and pours a slug stream at once.
#include "fights/boss_fight/MonsterFightFamily.h"

class SlugMonster_fight_controller : public MonsterFightFamily {
public:
    /// Not read.
    engine::Ref<engine::GameObject> splash;
    /// Not read.
    engine::Ref<engine::Transform> positionSplash;
    /// Not read.
    bool go = false;

    const MonsterFamilyRow& row() const override { return MonsterRow(Bosses::SlugMonster); }
};
