#pragma once
// The base of every fight monster: the attack roll's thresholds (lowered by CriticalSituation), the reaction
// to every kind of hero hit (which raises the events that move the fight's bar), the defeat sequence with its
// walk-off and the victory sequence, and the stream events of the derived monsters. The base's GoBullet is
// empty: a monster object that carries only the base never attacks.
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

#include <string>
#include <vector>

class ABossFight : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void()>;
    /// What an attack roll means.
    enum class Attack { Stream, Throw, None };

    inline static engine::Event<> ShotInBoss;
    inline static engine::Event<> ShotInBossSuper;
    inline static engine::Event<> ShotInBossSuper2;
    inline static engine::Event<> BossFailEndSpeak;
    inline static engine::Event<> BossWinEndSpeak;
    inline static engine::Event<> StreamGo;
    inline static engine::Event<> StreamStop;

    /// Not read.
    engine::Ref<engine::GameObject> SmallBoss;
    /// Shot templates; their names are the pools' names.
    engine::Ref<engine::GameObject> TemplateBulletName1;
    engine::Ref<engine::GameObject> TemplateBulletName2;
    engine::Ref<engine::SkeletonAnimation> animator;
    engine::Ref<engine::Transform> start_pos;
    int res = 0;
    int indexStream = 20;
    int indexBullet = 80;
    /// Not read.
    std::vector<std::string> clInf;
    /// Not read.
    std::string clip;
    engine::Ref<engine::Animator> stateAnimator;
    /// Not read.
    engine::Ref<engine::Rigidbody2D> rb;
    bool finishFight = false;
    bool hitInProcess = false;
    int shotIronCounter = 0;
    bool canCreateBullet = true;
    bool canCreateCloudSmall = true;

    /// One attack roll; empty here.
    virtual void GoBullet() {}
    /// The reaction to an object touching the monster.
    virtual void CheckCollision(engine::GameObject* obj);
    virtual void HitAnim();
    virtual void HitSuperAnim();
    virtual void TalkAnim();
    virtual void IdleAnim();
    virtual void WalkAnim();
    /// The defeat sequence.
    virtual void Death();
    /// The victory sequence.
    virtual void WinSpeak();
    /// The walk-off.
    virtual void GoEnd();
    /// Cancels every pending timed call of the component.
    virtual void StopAllInvoke();

    /// The meaning of a roll of 0 to 99 under the current thresholds: below `indexStream` a stream, below
    /// `indexBullet` a throw, else no attack.
    Attack AttackFor(int roll) const {
        return roll < indexStream ? Attack::Stream : roll < indexBullet ? Attack::Throw : Attack::None;
    }

    void On_CriticalSituation();
    void ChangeCreatePossibilityFalse();
    void ChangeCreatePossibilityTrue();

    void PostEventStreamGo();
    void PostEventStreamStop();
    void BackInIdle();
    void StopBackInIdle();

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

private:
    void ShotIn();
    void ShotInSuper();
    void ShotInSuper2();
    void ShotInMonsterByParticle();
    void PlayDeath();
    void hit(engine::Event<>& event, bool heavy);
    void scheduleBackInIdle();

    inline static const bool s_reset = engine::StaticReset::Register([] {
        ShotInBoss.Clear();
        ShotInBossSuper.Clear();
        ShotInBossSuper2.Clear();
        BossFailEndSpeak.Clear();
        BossWinEndSpeak.Clear();
        StreamGo.Clear();
        StreamStop.Clear();
    });
};
