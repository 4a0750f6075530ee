#pragma once
// The flower monster of "Fight_Flower": spits spikes and, for its stream, sends a vine crawling along the
// ground to tie the hero. It keeps rolling while vines crawl, so more than one can be out.
#include "fights/boss_fight/MonsterFightFamily.h"

class FlowerMonster_fight_controller : public MonsterFightFamily {
public:
    /// Not read.
    engine::Ref<engine::Transform> startPosStip;
    /// Not read.
    engine::Ref<engine::GameObject> splash;
    /// Not read.
    engine::Ref<engine::Transform> positionSplash;
    /// The vine's template (inactive, with C_StripMove), placed where vines start.
    engine::Ref<engine::GameObject> strip;
    /// The vine made last.
    engine::Ref<engine::GameObject> currentStrip;
    /// Not read.
    bool go = false;

    const MonsterFamilyRow& row() const override { return MonsterRow(Bosses::FlowerMonster); }
    void StopAllInvoke() override;

public:
    /// The flower's creation step does nothing: it has no state-machine animator.
    void Awake() override {}

protected:
    bool StreamRoll() override;
};
