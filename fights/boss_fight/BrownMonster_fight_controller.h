#pragma once
// The brown monster of "Fight_Brown": spits spikes and pours a stream at once.
#include "fights/boss_fight/MonsterFightFamily.h"

class BrownMonster_fight_controller : public MonsterFightFamily {
public:
    /// Not read.
    engine::Ref<engine::GameObject> splash;
    /// Not read.
    engine::Ref<engine::Transform> positionSplash;
    /// Not read.
    bool go = false;

    const MonsterFamilyRow& row() const override { return MonsterRow(Bosses::BrownMonster); }
};
