// The monster base: attack thresholds, hits by tag with one hit animation at a time, the fire-ball count,
// and the defeat and victory sequences.
#include "FightFixture.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/physics/Collision2D.h"
#include "fights/boss_fight/AHeroFight.h"
#include "fights/boss_fight/C_Blue_Core_fight.h"
#include "fights/boss_fight/C_Fire_Ball_fight.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace fights_test {
namespace {

// The half second of "hit" carries the timing below: 0.25 s lies inside the clip, 0.25 + 0.3 s
// past it. If this duration changes, the steps of those tests have to follow.
const char* kMonster = R"({"skeleton": {"bones": [{"name": "root"}],
  "animations": [{"name": "hit", "duration": 0.5}, {"name": "talk", "duration": 1},
                 {"name": "idel", "duration": 1}, {"name": "walk", "duration": 1}],
  "defaultAnimation": "idel"}})";

/// A fight hero that records being sent back.
class StandInHero : public AHeroFight {
public:
    // Counts only the calls that ask for the way back to the start; the base version is not run.
    void StandBack(bool toStart) override { sentBack += toStart ? 1 : 0; }
    int sentBack = 0;
};

class MonsterBaseTest : public FightFixture {
protected:
    // With `figure` false, `skel` and so the animator stay null, for cases that look at events
    // alone; `current()` must not be called then. The animator is set before the Step, so the
    // monster's first frame already finds it.
    ABossFight* MakeMonster(bool figure = true) {
        GameObject* g = GameObject::Create("Monster");
        g->transform()->position({6, 0, 0});
        g->AddComponent<engine::BoxCollider2D>();
        if (figure) {
            skel = g->AddComponent<engine::SkeletonAnimation>();
            skel->SetSkeletonData(engine::SkeletonData::FromJson(nlohmann::json::parse(kMonster), "test"));
        }
        auto* m = g->AddComponent<ABossFight>();
        m->animator = skel;
        Step();
        return m;
    }
    // Calls the handler directly instead of letting physics find a contact, so positions do not
    // matter and a disabled collider does not keep the call away.
    static void Touch(ABossFight* m, GameObject* other) {
        engine::Collision2D c;
        c.gameObject = other;
        c.transform = other->transform();
        m->OnCollisionEnter2D(c);
    }
    static GameObject* Tagged(const std::string& tag) {
        GameObject* g = GameObject::Create(tag);
        g->tag(tag);
        return g;
    }
    std::string current() const {
        auto e = skel->animationState().GetCurrent(0);
        return e ? e->animationName() : "";
    }
    engine::SkeletonAnimation* skel = nullptr;
};

TEST_F(MonsterBaseTest, RollsFallIntoStreamThrowOrNothingAndCriticalTimeLowersTheThresholds) {
    ABossFight* m = MakeMonster(false);
    using A = ABossFight::Attack;
    // The rolls sit on both sides of each bound: a stream below 20, a throw from 20 to 79, nothing
    // from 80 on.
    EXPECT_EQ(m->AttackFor(19), A::Stream);
    EXPECT_EQ(m->AttackFor(20), A::Throw);
    EXPECT_EQ(m->AttackFor(79), A::Throw);
    EXPECT_EQ(m->AttackFor(80), A::None);
    Fight_Controller::CriticalSituation.Raise();
    // One raise must take the stream bound to 15 or less and the throw bound to 70 or less, as
    // both rolls now fall one outcome further.
    EXPECT_EQ(m->AttackFor(15), A::Throw);
    EXPECT_EQ(m->AttackFor(70), A::None);
    // Enough further raises to use up both bounds, which have to stop at 0 and not go negative.
    for (int i = 0; i < 8; ++i)
        Fight_Controller::CriticalSituation.Raise();
    EXPECT_EQ(m->indexStream, 0);
    EXPECT_EQ(m->indexBullet, 0);
}

TEST_F(MonsterBaseTest, TwoShotsInOneHitAnimationMoveTheBarTwiceAndPlayOneHit) {
    MakePools({"SparksExplosionBigger"});
    ABossFight* m = MakeMonster();
    // The counter is also the listener a hit needs: without one no hit animation starts.
    Counter hits(ABossFight::ShotInBoss);
    Touch(m, Tagged("Fire"));
    EXPECT_EQ(current(), "hit");
    StepSeconds(0.25);
    Touch(m, Tagged("Web"));
    EXPECT_EQ(hits.n, 2);
    EXPECT_TRUE(m->hitInProcess);
    // Now 0.55 s after the first hit. Had the second restarted the clip, it would run until 0.75 s
    // and still be playing here.
    StepSeconds(0.3); // the first hit's return to idle, not moved by the second
    EXPECT_FALSE(m->hitInProcess);
    EXPECT_EQ(current(), "idel");
    EXPECT_EQ(Out("SparksExplosionBigger"), 2);
}

TEST_F(MonsterBaseTest, ContactsActByTag) {
    MakePools({"SparksExplosionBigger", "HitFireBallBig", "BlueExplosion", "HitFireBallSmall"});
    ABossFight* m = MakeMonster(false);
    Counter shot(ABossFight::ShotInBoss), super1(ABossFight::ShotInBossSuper),
        super2(ABossFight::ShotInBossSuper2);

    for (const char* tag : {"Mouses", "Scream", "Fire", "Web", "Liser"})
        Touch(m, Tagged(tag));
    EXPECT_EQ(shot.n, 5);

    GameObject* flying = Tagged("Personage");
    auto* hero = flying->AddComponent<StandInHero>();
    Touch(m, flying);
    Touch(m, Tagged("Personage")); // a figure without the hero component
    EXPECT_EQ(super1.n, 1);
    EXPECT_EQ(hero->sentBack, 1);
    EXPECT_EQ(Out("HitFireBallBig"), 1);

    GameObject* core = Tagged("BlueCore");
    core->AddComponent<C_Blue_Core_fight>();
    Touch(m, core);
    EXPECT_EQ(super2.n, 1);
    EXPECT_FALSE(core->activeSelf());

    // The count goes 1, 2, 3, and the fourth ball sets it back to 0 while raising the event, so
    // `super2` moves from the core's 1 to 2 on that ball alone.
    for (int i = 1; i <= 4; ++i) {
        GameObject* ball = Tagged("FireBall");
        ball->AddComponent<C_Fire_Ball_fight>();
        Touch(m, ball);
        EXPECT_FALSE(ball->activeSelf());
        EXPECT_EQ(super2.n, i < 4 ? 1 : 2) << i;
        EXPECT_EQ(m->shotIronCounter, i < 4 ? i : 0) << i;
    }
    Touch(m, Tagged("Box"));
    // 5 shots, 1 hero and 2 of the second super kind (the core and the fourth ball): the unknown
    // tag has added nothing.
    EXPECT_EQ(shot.n + super1.n + super2.n, 8);
}

TEST_F(MonsterBaseTest, WithoutAListenerAHitShowsNoAnimation) {
    ABossFight* m = MakeMonster();
    Touch(m, Tagged("Fire"));
    EXPECT_FALSE(m->hitInProcess);
    EXPECT_EQ(current(), "idel");
}

TEST_F(MonsterBaseTest, DefeatSpeaksEvenAtTimeScaleZeroThenWaitsOnGameTimeAndWalksOff) {
    ABossFight* m = MakeMonster();
    Counter failEnd(ABossFight::BossFailEndSpeak);
    // Time stops before the defeat, so whatever moves on until the scale is 1 again has to run on
    // real time.
    engine::Time::timeScale(0);
    Fight_Controller::HeroWin.Raise();
    EXPECT_TRUE(m->finishFight);
    EXPECT_FALSE(m->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(current(), "hit");
    Step(40); // past the half-second hit, on real time
    Counter shots(ABossFight::ShotInBoss);
    // Touch goes round the disabled collider, so the missing event shows that the handler itself
    // ignores contacts once the fight is over.
    Touch(m, Tagged("Fire")); // shots pass through now
    EXPECT_EQ(shots.n, 0);
    EXPECT_NE(current(), "hit");
    Step(300);
    EXPECT_EQ(failEnd.n, 0); // the last 2 s run on game time
    engine::Time::timeScale(1);
    StepSeconds(2.1);
    EXPECT_EQ(failEnd.n, 1);
    EXPECT_EQ(current(), "walk");
    StepSeconds(2.6);
    EXPECT_NEAR(m->transform()->position().x, 21, 1e-3f);
}

TEST_F(MonsterBaseTest, VictoryWithoutItsVoiceStillEndsTheFight) {
    ABossFight* m = MakeMonster();
    Counter winEnd(ABossFight::BossWinEndSpeak);
    Fight_Controller::BossWin.Raise();
    EXPECT_TRUE(m->finishFight);
    EXPECT_EQ(current(), "talk");
    // With no voice to wait for, the end must come within two frames. The x of 6 below holds
    // because a victorious monster does not walk off.
    Step(2);
    EXPECT_EQ(winEnd.n, 1);
    EXPECT_EQ(current(), "idel");
    EXPECT_NEAR(m->transform()->position().x, 6, 1e-5f);
}

} // namespace
} // namespace fights_test
