#pragma once
// The robot monster of "Fight_Robot": throws parts and blows a smoke stream.
#include "engine/render/ParticleSystem.h"
#include "fights/boss_fight/MonsterFightFamily.h"

class RobotMonster_fight_controller : public MonsterFightFamily {
public:
    /// Not read.
    engine::Ref<engine::ParticleSystem> particle;
    /// Not read.
    engine::Ref<engine::GameObject> ParentStream;
    /// Not read.
    engine::Vector3 startRotat;

    const MonsterFamilyRow& row() const override { return MonsterRow(Bosses::RobotMonster); }
};
