#pragma once
// The tornado monster of "Fight_Tornado": throws boxes and blows a sand storm a second after its roll. Its
// wind howls under the fight from the start, and it attacks even when the hero has already won.
#include "engine/audio/AudioSource.h"
#include "fights/boss_fight/MonsterFightFamily.h"

class TornadoMonster_fight_controller : public MonsterFightFamily {
public:
    /// The storm object now out.
    engine::Ref<engine::GameObject> dust;
    /// When set, the music stops as the monster goes.
    engine::Ref<engine::AudioSource> helpSource;
    /// Not read.
    engine::Ref<engine::GameObject> tornado;
    /// Not read.
    engine::Ref<engine::Transform> parent;

    const MonsterFamilyRow& row() const override { return MonsterRow(Bosses::TornadoMonster); }

public:
    void OnDisable() override;

protected:
    void StartAttacks(bool heroWon) override;
    void keepStream(engine::GameObject* obj) override { dust = obj; }
};
