#pragma once
// The orange monster of "Fight_Orange": spits a second after its wind-up and pours a stream at once.
#include "fights/boss_fight/MonsterFightFamily.h"

class OrangeMonster_fight_controller : public MonsterFightFamily {
public:
    /// Not read.
    engine::Ref<engine::GameObject> splash;
    /// Not read.
    engine::Ref<engine::Transform> positionSplash;
    /// Not read.
    bool go = false;

    const MonsterFamilyRow& row() const override { return MonsterRow(Bosses::OrangeMonster); }
};
