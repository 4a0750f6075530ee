#pragma once
// The osa monster of "Fight_Osa": spits little osas and pours a stream at once.
#include "fights/boss_fight/MonsterFightFamily.h"

class OsaMonster_fight_controller : public MonsterFightFamily {
public:
    /// Not read.
    engine::Ref<engine::GameObject> splash;
    /// Not read.
    engine::Ref<engine::Transform> positionSplash;
    /// Not read.
    bool go = false;

    const MonsterFamilyRow& row() const override { return MonsterRow(Bosses::OsaMonster); }
};
