#pragma once
// The road cut-scene between the flying costumes' travel and the monster's city level: the vehicle and the
// monster are placed, the ending of the last travel plays (fuel: the jump, the monster, the attack; time:
// the monster in place and the attack), then the voice "gv - 48" and the continue button, whose action
// loads the monster's city level. With neither flag or a road costume no ending plays, but the voice and
// the button still come, so the child is never stuck.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Vector3.h"

#include <vector>

class AHeroRoadController;

class C_RoadMyltController : public engine::Behaviour {
public:
    using CallBackMoveToroad = engine::Delegate<void(engine::Vector3 pos)>;
    inline static engine::Event<engine::Vector3> MoveToRoad;

    engine::Ref<engine::Transform> bossStartParent;
    /// The vehicles, named as their Heroes values.
    std::vector<engine::Ref<engine::GameObject>> Heroes_;
    /// Monster templates, named as their Bosses values.
    std::vector<engine::Ref<engine::GameObject>> Bosses_;
    engine::Ref<engine::GameObject> Trash;
    engine::Ref<engine::Transform> bossParent;
    engine::Ref<engine::GameObject> Hero;
    engine::Ref<engine::GameObject> Boss;
    engine::Ref<engine::GameObject> continue_button;

    /// The continue button: the city level of the current monster.
    void LoadNextLevel();
    void ShowBoss();
    void ShowBossInPos();
    void Jump();
    /// The double's run: the vehicle's RunDubler with the monster's parent. Bound in the scene only.
    void RunDubler();
    void DelayLoadNextLevel();

public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ending();
    void after(float delay, void (C_RoadMyltController::*step)());
    void jumpStep();
    void attackStep();
    void dublerAttackStep();
    void timeAttackStep();
    void clearTweens();
    AHeroRoadController* vehicle() const;

    inline static const bool s_reset = engine::StaticReset::Register([] { MoveToRoad.Clear(); });
};
