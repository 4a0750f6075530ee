#pragma once
// The slime monster of "Fight_Slime": throws slime balls and pours a slime stream at once.
#include "fights/boss_fight/MonsterFightFamily.h"

class SlimeMonster_fight_controller : public MonsterFightFamily {
public:
    /// Not read.
    engine::Ref<engine::GameObject> splash;

    const MonsterFamilyRow& row() const override { return MonsterRow(Bosses::SlimeMonster); }
};
