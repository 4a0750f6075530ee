// The victory balloons on the fixed clock: spawn steps by level, the level's rise, the pool's limit, pops by
// tap and at the top, the puff choice, and pops finishing after the controller went away; the score punch.
#include "fights/celebration/BalloonController.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/FingerEvents.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Text.h"
#include "fights/RegisterTypes.h"
#include "fights/boss_fight/Fight_Controller.h"
#include "fights/celebration/BalloonCenter.h"
#include "fights/celebration/ScoreEfect.h"
#include "fights/celebration/ScoreEfectEX.h"
#include "fights/final_fight/AllFightController.h"
#include "levels/playground/UIController.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector3;

// Runs the victory balloons on the fixture's clock, from the filling of the pool through spawns
// and pops to the teardown. The fixture keeps a camera and an inactive balloon template, and
// MakeController wires them into a controller whose pool the tests read: an active entry is a
// balloon in play. A tap goes in as a finger event, comes out as BalloonCenter::OnPop and ends in
// the controller's count, puffs and replacement balloon. One test loads the real controller
// template in place of the hand-made one. A second, plain fixture checks that the score events
// punch their own displays.
class BalloonTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed seed makes the random spawn counts, places and drags the same on every run.
        engine::Random::InitState(7);
        GameObject* c = GameObject::Create("Main Camera");
        c->tag("MainCamera");
        c->transform()->position({0, 0, -10});
        cam = c->AddComponent<engine::Camera>();
        cam->orthographic(true);
        // A half-height of 7 at 16:9 shows y from -7 to 7 and x from about -12.4 to 12.4. Balloons
        // spawned at y -11 to -13 therefore start below the view.
        cam->orthographicSize(7);
        cam->aspect(16.f / 9.f);
        tpl = MakeBalloon("Balloon");
        // Inactive, so the template itself can't be hit by a tap.
        tpl->SetActive(false);
    }

    /// A still balloon (no gravity) with a unit collider.
    GameObject* MakeBalloon(const std::string& name) {
        GameObject* b = GameObject::Create(name);
        auto* rb = b->AddComponent<engine::Rigidbody2D>();
        rb->gravityScale(0);
        b->AddComponent<engine::CircleCollider2D>();
        b->AddComponent<BalloonCenter>();
        return b;
    }

    // Template, puffs and label are all set before the step, because the controller fills its pool
    // and clears the count when it starts. The number of puffs is a parameter so that tests can
    // try none, one or several.
    BalloonController* MakeController(int puffs = 2) {
        GameObject* o = GameObject::Create("Balloons");
        auto* bc = o->AddComponent<BalloonController>();
        bc->BalloonTemplates.emplace_back(tpl);
        for (int i = 0; i < puffs; ++i) {
            auto* p = GameObject::Create("Puff" + std::to_string(i))->AddComponent<engine::ParticleSystem>();
            // A looping puff is still playing when a test looks at it some tenths of a second
            // later.
            p->loop(true);
            bc->PoofParticles.emplace_back(p);
        }
        bc->poppedCountLabel = GameObject::Create("Count", true)->AddComponent<engine::Text>();
        Step();
        // Clears whatever began to play during the step, so a puff found playing later was started
        // by the test or the controller.
        for (auto& p : bc->PoofParticles)
            p->StopAndClear();
        return bc;
    }

    // Reads each balloon's own flag, which stays set even when the controller above it is switched
    // off.
    static int ActiveCount(const BalloonController* bc) {
        int n = 0;
        for (const auto& b : bc->BalloonsPool)
            if (b && b->gameObject()->activeSelf()) ++n;
        return n;
    }

    // Gives the first in pool order, not the latest spawned, and null when the pool is idle. Tests
    // that need one certain balloon call it with a single balloon active.
    static engine::Transform* FirstActive(const BalloonController* bc) {
        for (const auto& b : bc->BalloonsPool)
            if (b && b->gameObject()->activeSelf()) return b.get();
        return nullptr;
    }

    // The camera looks straight along z without perspective, so the z of the point doesn't change
    // the screen position: a tap at (1, 2, 0) hits a balloon at (1, 2, -1).
    void TapAt(Vector3 world) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        engine::gestures::Finger f;
        f.screenPosition = f.lastScreenPosition = f.startScreenPosition = {s.x, s.y};
        engine::gestures::FingerEvents::OnFingerDown.Raise(f);
    }

    engine::Camera* cam = nullptr;
    GameObject* tpl = nullptr;
};

TEST_F(BalloonTest, TheStartFillsAnIdlePoolOfFortyAndClearsTheCount) {
    auto* bc = MakeController();
    ASSERT_EQ(bc->BalloonsPool.size(), 40u);
    EXPECT_EQ(ActiveCount(bc), 0);
    EXPECT_EQ(bc->BalloonsPool[0]->parent(), bc->transform());
    EXPECT_EQ(bc->BalloonsPool[0]->position(), BalloonController::kPoolPosition);
    EXPECT_EQ(bc->poppedCountLabel->text(), "");
    EXPECT_EQ(bc->PoofParticles[0]->sortingOrder(), 6);
}

TEST_F(BalloonTest, ASpawnStepSpawnsByTheLevelsTable) {
    struct Case {
        int level;
        int min, max;
    };
    for (const Case c : {Case{0, 1, 1}, Case{1, 1, 1}, Case{4, 1, 4}}) {
        auto* bc = MakeController();
        bc->spawnIndex = c.level;
        // Eight steps of at most four balloons make 32, below the pool's forty, so the pool can't
        // run short and hide a missing spawn.
        for (int step = 0; step < 8; ++step) {
            const int before = ActiveCount(bc);
            bc->ShowBallon(true);
            const int spawned = ActiveCount(bc) - before;
            EXPECT_GE(spawned, c.min) << "level " << c.level;
            EXPECT_LE(spawned, c.max) << "level " << c.level;
        }
        const auto* b = FirstActive(bc);
        ASSERT_NE(b, nullptr);
        EXPECT_LE(b->position().y, -11.f);
        EXPECT_GE(b->position().y, -13.f);
        EXPECT_EQ(b->localScale(), Vector3(2, 2, 0));
        const float drag = b->gameObject()->GetComponent<engine::Rigidbody2D>()->drag();
        EXPECT_GE(drag, 4.5f);
        EXPECT_LE(drag, 10.f);
        // Destroy takes effect only at the end of the frame, so the step after it removes this
        // controller before the next case makes its own.
        engine::Object::Destroy(bc->gameObject());
        Step();
    }
}

TEST_F(BalloonTest, TheWinSpawnsAtMostThePool) {
    auto* bc = MakeController();
    // The last level spawns up to four balloons a step, which presses hardest on the pool.
    bc->spawnIndex = 4;
    Fight_Controller::LevelWon.Raise();
    EXPECT_GT(ActiveCount(bc), 0);
    EXPECT_LE(ActiveCount(bc), 40);
    // A second burst with no time in between for a balloon to leave must still fit into the forty.
    bc->ShowSomeBallons();
    EXPECT_LE(ActiveCount(bc), 40);
}

TEST_F(BalloonTest, PopsRaiseTheLevelAtItsTableAndStopAtTheLast) {
    auto* bc = MakeController();
    // A balloon from outside the pool, popped again and again without a step, drives the count
    // alone.
    GameObject* b = MakeBalloon("Own");
    for (int i = 0; i < 5; ++i)
        bc->PopBalloon(b->transform(), false);
    EXPECT_EQ(bc->spawnIndex, 0);
    // Five pops leave the level at 0 and the sixth raises it to 1.
    bc->PopBalloon(b->transform(), false);
    EXPECT_EQ(bc->spawnIndex, 1);
    // Goes on until the count is 501, where the level is 4. One more pop makes 502 and must not
    // raise it further.
    while (bc->poppedCount < 501)
        bc->PopBalloon(b->transform(), false);
    EXPECT_EQ(bc->spawnIndex, 4);
    bc->PopBalloon(b->transform(), false);
    EXPECT_EQ(bc->spawnIndex, 4);
    EXPECT_EQ(bc->poppedCountLabel->text(), "502");
}

TEST_F(BalloonTest, ATappedBalloonCountsPuffsAndBringsANewOne) {
    auto* bc = MakeController();
    bc->ShowBallon(true);
    ASSERT_EQ(ActiveCount(bc), 1);
    engine::Transform* b = FirstActive(bc);
    b->position({1, 2, -1});
    // Lets physics take over the balloon's new place before the tap casts its ray.
    Step();
    TapAt({1, 2, 0});
    EXPECT_EQ(bc->poppedCount, 1);
    EXPECT_EQ(bc->poppedCountLabel->text(), "1");
    // The count and its label change at once, but the balloon leaves, the puff plays and the new
    // balloon comes only when the pop has ended.
    StepSeconds(0.3);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    // The popped balloon is inactive, so the one counted here is its replacement.
    EXPECT_EQ(ActiveCount(bc), 1);
    int playing = 0;
    for (auto& p : bc->PoofParticles)
        if (p->isPlaying()) {
            ++playing;
            // The puff stands at the balloon's z of -1, not at the tap's 0.
            EXPECT_EQ(p->transform()->position(), Vector3(1, 2, -1));
        }
    EXPECT_EQ(playing, 1);
}

TEST_F(BalloonTest, OnlyTheBalloonTheRayHitsPops) {
    auto* bc = MakeController();
    GameObject* a = MakeBalloon("A");
    GameObject* b = MakeBalloon("B");
    a->transform()->position({0, 0, 0});
    b->transform()->position({1.5f, 0, 0});
    int popped = 0;
    engine::Transform* victim = nullptr;
    BalloonCenter::OnPop += BalloonCenter::Callback([&](engine::Transform* t, bool) {
        ++popped;
        victim = t;
    });
    Step();
    // The tap is 0.3 from B's centre and 1.8 from A's, so only B lies under it.
    TapAt({1.8f, 0, 0});
    EXPECT_EQ(popped, 1);
    EXPECT_EQ(victim, b->transform());
    EXPECT_EQ(bc->poppedCount, 1);
}

TEST_F(BalloonTest, ABalloonAtTheTopLeavesWithoutPuffOrCount) {
    auto* bc = MakeController();
    bc->ShowBallon(true);
    engine::Transform* b = FirstActive(bc);
    GameObject* top = GameObject::Create("Top");
    top->tag("Finish");
    top->transform()->position({0, 8, 0});
    top->AddComponent<engine::CircleCollider2D>()->isTrigger(true);
    // The balloon overlaps the trigger although their z differ, since 2D physics ignores z.
    b->position({0, 8, -1});
    StepSeconds(0.5);
    EXPECT_EQ(bc->poppedCount, 0);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    // A balloon that leaves at the top is replaced too, even though it isn't counted.
    EXPECT_EQ(ActiveCount(bc), 1);
    for (auto& p : bc->PoofParticles)
        EXPECT_FALSE(p->isPlaying());
}

TEST_F(BalloonTest, WithEveryPuffPlayingOneIsStoppedAndMoved) {
    auto* bc = MakeController(3);
    for (auto& p : bc->PoofParticles)
        p->Play();
    bc->PoofEffect({3, 4, 0});
    // Which puff is taken is left open, so the test counts how many stand at the new place. All
    // three must still play, which means the one that was stopped was also started again.
    int moved = 0;
    for (auto& p : bc->PoofParticles) {
        EXPECT_TRUE(p->isPlaying());
        if (p->transform()->position() == Vector3(3, 4, 0)) ++moved;
    }
    EXPECT_EQ(moved, 1);
}

TEST_F(BalloonTest, ASinglePuffIsUsedAndNonePuffsNothingWithOneLine) {
    auto* one = MakeController(1);
    // With a single puff there is nothing to choose between, and it must still be used.
    one->PoofEffect({2, 2, 0});
    EXPECT_TRUE(one->PoofParticles[0]->isPlaying());
    auto* none = MakeController(0);
    none->PoofEffect({2, 2, 0});
    none->PoofEffect({2, 2, 0});
    // Two calls without puffs leave one log line, so the message isn't repeated with every pop.
    EXPECT_EQ(countLogged("no puff particle systems"), 1);
}

TEST_F(BalloonTest, APopEndingAfterTheControllerWentInactivePuffsAndSpawnsNothing) {
    auto* bc = MakeController();
    bc->ShowBallon(true);
    engine::Transform* b = FirstActive(bc);
    bc->PopBalloon(b, false);
    // The pop has begun but not ended, so its end meets a controller that is already inactive.
    bc->gameObject()->SetActive(false);
    StepSeconds(0.3);
    for (auto& p : bc->PoofParticles)
        EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(ActiveCount(bc), 1);
}

TEST_F(BalloonTest, TheControllerDestroysItsPool) {
    auto* bc = MakeController();
    // A Ref can be asked whether its object is alive after the destruction, which a raw pointer
    // can't.
    engine::Ref<engine::Transform> first = bc->BalloonsPool[0];
    engine::Object::Destroy(bc->gameObject());
    Step();
    EXPECT_FALSE(first.alive());
}

} // namespace

namespace {

TEST_F(BalloonTest, TheControllerTemplateSpawnsItsColouredBalloonsOnTheWin) {
    // Comes before the load, so the fight components named in the template can be created.
    RegisterFightTypes();
    auto tplCtl = engine::Resources::Load<GameObject>("Fights/Celebration/BalloonController");
    ASSERT_TRUE(tplCtl);
    GameObject* o = engine::Object::Instantiate(tplCtl.get());
    Step();
    auto* bc = o->GetComponent<BalloonController>();
    ASSERT_NE(bc, nullptr);
    EXPECT_EQ(bc->BalloonsPool.size(), 40u);
    EXPECT_EQ(bc->PoofParticles.size(), 3u);
    Fight_Controller::LevelWon.Raise();
    EXPECT_GT(ActiveCount(bc), 0);
    StepSeconds(1);
    auto* b = FirstActive(bc);
    ASSERT_NE(b, nullptr);
    auto* center = b->gameObject()->GetComponent<BalloonCenter>();
    ASSERT_NE(center, nullptr);
    ASSERT_TRUE(center->Center);
    // The body's centre of mass is where Center was when the balloon was made, and the balloons rise.
    auto* body = b->gameObject()->GetComponent<engine::Rigidbody2D>();
    EXPECT_NEAR(body->centerOfMass().x, center->Center->localPosition().x, 1e-4f);
    EXPECT_NEAR(body->centerOfMass().y, center->Center->localPosition().y, 1e-4f);
    // The drag is drawn at random, so only a rise of more than 0.5 in two seconds is asked for,
    // not an exact height.
    const float y = b->position().y;
    StepSeconds(2);
    EXPECT_GT(b->position().y, y + 0.5f);
}

} // namespace

namespace {

// Kept apart from BalloonTest, so no camera or balloon template is built for the score displays.
class ScoreEffectTest : public engine::testing::EngineFixture {};

TEST_F(ScoreEffectTest, APointPunchesTheCityScoreDisplay) {
    RegisterFightTypes();
    GameObject* display = GameObject::Create("ScoreTxt");
    auto* animator = display->AddComponent<engine::Animator>();
    animator->controller("Animators/ScorePunch");
    display->AddComponent<ScoreEfect>();
    GameObject* boss = GameObject::Create("BossScore");
    auto* bossAnimator = boss->AddComponent<engine::Animator>();
    // Both displays use the same animator controller, so only the event each one listens to tells
    // them apart.
    bossAnimator->controller("Animators/ScorePunch");
    boss->AddComponent<ScoreEfectEX>();
    GameObject::Create("Bare")->AddComponent<ScoreEfect>(); // no animator: nothing to punch
    // The components must have started before the first event is raised, or they would miss it.
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    UIController::ScoreUP.Raise();
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Punch"));
    // The city's point must leave the boss display idle; that one moves only on ScoreDownBoss
    // below.
    EXPECT_TRUE(bossAnimator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    AllFightController::ScoreDownBoss.Raise();
    Step();
    EXPECT_TRUE(bossAnimator->GetCurrentAnimatorStateInfo(0).IsName("Punch"));
}

} // namespace
