#pragma once
// The stone monster of "Fight_Stone": throws stones and breathes a fire stream.
#include "engine/render/ParticleSystem.h"
#include "fights/boss_fight/MonsterFightFamily.h"

class StoneMonster_fight_controller : public MonsterFightFamily {
public:
    /// Not read.
    engine::Ref<engine::ParticleSystem> particle;
    /// Not read.
    engine::Ref<engine::GameObject> ParentStream;
    /// Not read.
    engine::Vector3 startRotat;

    const MonsterFamilyRow& row() const override { return MonsterRow(Bosses::StoneMonster); }
};
