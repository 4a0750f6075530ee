#pragma once
// The spider monster of "Fight_Spider": throws spider shots and, for its stream, shows its web, which its
// animator sweeps to the hero. With the hero already won it hides the web and never attacks.
#include "fights/boss_fight/MonsterFightFamily.h"

class SpiderMonster_fight_controller : public MonsterFightFamily {
public:
    /// The web (inactive, with Web; its moving child carries webMoved).
    engine::Ref<engine::GameObject> web;
    /// Not read.
    engine::Ref<engine::GameObject> splash;
    /// Not read.
    engine::Ref<engine::Transform> positionSplash;

    const MonsterFamilyRow& row() const override { return MonsterRow(Bosses::SpiderMonster); }
    void StopAllInvoke() override;

protected:
    void StartAttacks(bool heroWon) override;
    bool StreamRoll() override;
};
