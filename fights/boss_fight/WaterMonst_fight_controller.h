#pragma once
// The water monster of "Fight_Water": throws icicles from posForBullet and pours a water stream at once. It
// attacks even when the hero has already won, first after 2 s; it roars only while the fight is open.
#include "engine/render/ParticleSystem.h"
#include "fights/boss_fight/MonsterFightFamily.h"

class WaterMonst_fight_controller : public MonsterFightFamily {
public:
    /// Not read.
    engine::Ref<engine::ParticleSystem> particle;
    /// Where throws start.
    engine::Ref<engine::Transform> posForBullet;

    const MonsterFamilyRow& row() const override { return MonsterRow(Bosses::WaterMonster); }
    /// Starts the stream routine (for buttons and animation events).
    void GoStream();

protected:
    void StartAttacks(bool heroWon) override;
    bool StreamRoll() override;
    engine::Transform* throwPoint() const override { return posForBullet.get(); }
    engine::Transform* streamPoint() const override { return start_pos.get(); }
};
