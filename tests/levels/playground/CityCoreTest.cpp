// The city core on the fixed clock: the level timer and its end, the score, the hero's entrance, jump, taps
// and collisions, the weapon line and the obstacles' one point per target.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Camera.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"
#include "game/flow/GoToSceneButton.h"
#include "levels/playground/Box3DController.h"
#include "levels/playground/HazardEvents.h"
#include "levels/playground/JumpButtonController.h"
#include "levels/playground/Obsticle.h"
#include "levels/playground/ObsticleHazard.h"
#include "levels/playground/ParticleWeapon.h"
#include "levels/playground/PersonageHero.h"
#include "levels/playground/PlaygroundController.h"
#include "levels/playground/UIController.h"
#include "levels/scenery/ParalaxBackground.h"
#include "tests/game/flow/GameStateFixture.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;
using State = PersonageHero::state;

/// A hydrant that counts the calls it gets.
class FakeKran : public ObsticleHazard {
public:
    Kind kind() const override { return Kind::Kran; }
    void Prepare() override { ++prepared; }
    void Close() override { ++closed; }
    int prepared = 0, closed = 0;
};

// Shared set-up for the tests of the run: `game` and `cam` come from the base fixture, and the
// clock moves only when a test calls Step or StepSeconds.
class CityCoreTest : public game_test::GameStateFixture {
protected:
    // Both references are assigned before any frame runs, and no Step is made here. A test that
    // needs the controller's first frame has to step itself, or call MakeHero, which does.
    PlaygroundController* MakeController(UIController** display = nullptr) {
        GameObject* g = GameObject::Create("Controller");
        auto* back = GameObject::Create("Backdrop")->AddComponent<ParalaxBackground>();
        auto* ui = GameObject::Create("Display")->AddComponent<UIController>();
        auto* p = g->AddComponent<PlaygroundController>();
        p->ParalaxBack = back;
        p->UIManager = ui;
        if (display) *display = ui;
        return p;
    }
    /// A hero standing at its place (arrived), without figure parts.
    PersonageHero* MakeHero(PersonageHero::HeroType type = PersonageHero::HeroType::super) {
        GameObject* g = GameObject::Create("Hero");
        g->layer(2);
        auto* h = g->AddComponent<PersonageHero>();
        // The type is set between AddComponent and Step, so the hero's first frame already sees
        // the right one.
        h->Type = type;
        Step();
        return h;
    }
    // Only the two fields set here are filled. The tests pass the result straight to the hero's
    // handler, so no physics contact is needed.
    static engine::Collision2D Hit(GameObject* other) {
        engine::Collision2D c;
        c.gameObject = other;
        c.transform = other->transform();
        return c;
    }
};

TEST_F(CityCoreTest, TheRunEndsOnTheFirstFramePastItsTime) {
    struct Case {
        const char* name;
        bool listener, fightLevel;
        bool panel;
    };
    // `panel` is the expected state of the backdrop: it stops only with a listener on a level that
    // is not a fight. In the other two cases the timer still ends, but the backdrop rolls on.
    for (const Case& c : {Case{"city", true, false, true}, Case{"fight", true, true, false},
                          Case{"no listener", false, false, false}}) {
        SCOPED_TRACE(c.name);
        game->isFightLevel = c.fightLevel;
        UIController* ui = nullptr;
        PlaygroundController* p = MakeController(&ui);
        int raised = 0;
        // The delegate is kept in a variable because the same one has to be taken off BossTime
        // again below.
        engine::Delegate<void()> h([&] { ++raised; });
        if (c.listener) PlaygroundController::BossTime += h;
        Step();
        const float dt = engine::Time::deltaTime();
        // One frame is taken off first, so that the next Step lands the timer on 44.99 s, just
        // under the limit.
        p->timercurrent = 44.99f - dt;
        Step();
        EXPECT_FALSE(p->stop_timer);
        // The timer is set by hand again to land on exactly 45. The run goes on at that value, so
        // the limit is a strict "greater than": 45.0 continues, and 45.0 plus one frame ends.
        p->timercurrent = 45.f - dt;
        Step(); // exactly 45.0 s
        EXPECT_EQ(p->timercurrent, 45.f);
        EXPECT_FALSE(p->stop_timer);
        Step();
        EXPECT_TRUE(p->stop_timer);
        EXPECT_EQ(raised, c.listener ? 1 : 0);
        EXPECT_EQ(p->ParalaxBack->stopped(), c.panel);
        // Ten more frames past the limit must not raise the event a second time.
        Step(10);
        EXPECT_EQ(raised, c.listener ? 1 : 0);
        // BossTime is static and outlives the controller. If this listener stayed, it would hold a
        // dangling reference to `raised`, and the "no listener" case would have one after all.
        PlaygroundController::BossTime -= h;
        engine::Object::Destroy(p->gameObject());
        Step();
    }
}

TEST_F(CityCoreTest, TimeScaleZeroHoldsTheTimerAndDestroyClearsTheInstances) {
    UIController* ui = nullptr;
    PlaygroundController* p = MakeController(&ui);
    Step();
    const float t = p->timercurrent;
    engine::Time::timeScale(0);
    // Thirty frames still run here. They add nothing to the timer because it advances by scaled
    // time.
    Step(30);
    EXPECT_EQ(p->timercurrent, t);
    // The scale is put back to 1 before the rest of the test goes on.
    engine::Time::timeScale(1);
    EXPECT_EQ(PlaygroundController::Instance(), p);
    EXPECT_EQ(UIController::Instance(), ui);
    engine::Object::Destroy(p->gameObject());
    engine::Object::Destroy(ui->gameObject());
    // Destruction is carried out during the frame, so the static instances are checked only after
    // this Step.
    Step();
    EXPECT_EQ(PlaygroundController::Instance(), nullptr);
    EXPECT_EQ(UIController::Instance(), nullptr);
}

TEST_F(CityCoreTest, ThreeHazardsGiveThreePoints) {
    UIController* ui = nullptr;
    MakeController(&ui);
    auto* txt = GameObject::Create("Score", true)->AddComponent<engine::Text>();
    // The text is assigned before the first frame, which is what writes the starting "0".
    ui->ScoreTxt = txt;
    Step();
    EXPECT_EQ(txt->text(), "0");
    int ups = 0;
    engine::Delegate<void()> up([&] { ++ups; });
    UIController::ScoreUP += up;
    // Three separate events lead to the same score. No Step follows, so the text, the ScoreUP
    // event and the saved score must all be updated inside the Raise calls.
    Spike_controller::ShotInSpike.Raise();
    Box_controller::ShotInBox.Raise();
    Obsticle::ActFarHit.Raise();
    EXPECT_EQ(txt->text(), "3");
    EXPECT_EQ(ups, 3);
    EXPECT_EQ(game->score, 3);
    UIController::ScoreUP -= up;
}

TEST_F(CityCoreTest, TheHeroArrivesAtTheAspectsPlace) {
    // The stopping place depends on the screen's shape: 4:3 gives x = -7 and the wider 16:9 gives
    // x = -9.
    for (auto [aspect, x] : {std::pair{4.f / 3.f, -7.f}, std::pair{16.f / 9.f, -9.f}}) {
        cam->aspect(aspect);
        PersonageHero* h = MakeHero();
        int arrived = 0;
        engine::Delegate<void()> on([&] { ++arrived; });
        PersonageHero::Initialized += on;
        h->transform()->position({-15, -4.23f, 0});
        h->ShowUp();
        // After 1 s the hero is still on its way, and after 2.1 s it has arrived, so the entrance
        // ends between the two.
        StepSeconds(1);
        EXPECT_FALSE(h->initialized);
        StepSeconds(1.1);
        EXPECT_TRUE(h->initialized);
        EXPECT_EQ(arrived, 1);
        EXPECT_FLOAT_EQ(h->transform()->localPosition().x, x);
        EXPECT_FLOAT_EQ(h->startPos.x, x);
        // `on` and `arrived` live for one pass of the loop, so the listener must leave the static
        // event before they go out of scope.
        PersonageHero::Initialized -= on;
        engine::Object::Destroy(h->gameObject());
        Step();
    }
}

TEST_F(CityCoreTest, AKnockDownInTheEntranceKeepsTheArrival) {
    PersonageHero* h = MakeHero();
    h->transform()->position({-15, -4.23f, 0});
    h->ShowUp();
    StepSeconds(0.5);
    GameObject* meteor = GameObject::Create("Meteor");
    meteor->tag("Meteor");
    auto c = Hit(meteor);
    // The hit comes 0.5 s into the entrance, while the hero is still well left of its place.
    h->OnCollisionEnter2D(c);
    EXPECT_EQ(h->State, State::Falling);
    EXPECT_LT(h->transform()->position().x, -10.f); // not thrown to the origin
    // This makes 2.1 s since ShowUp, the same total as in the undisturbed entrance. The fall
    // neither cancels nor delays the arrival, and startPos is still the 16:9 value.
    StepSeconds(1.6);
    EXPECT_TRUE(h->initialized);
    EXPECT_FLOAT_EQ(h->startPos.x, -9.f);
}

TEST_F(CityCoreTest, AJumpLeavesTheBackdropAtElevenAndLandsRunning) {
    PlaygroundController* p = MakeController();
    PersonageHero* h = MakeHero();
    h->isMoving = true;
    // The state and the backdrop's speed are checked with no frame in between, so the jump has to
    // start inside the event call itself.
    JumpButtonController::JumpPressed.Raise();
    EXPECT_EQ(h->State, State::Jumping);
    EXPECT_FLOAT_EQ(p->ParalaxBack->Movespeed, 11.f);
    // The jump is over within 1.1 s. Landing must bring back both the Running state and the 4.5
    // speed, or the street would keep rushing by at 11.
    StepSeconds(1.1);
    EXPECT_EQ(h->State, State::Running);
    EXPECT_FLOAT_EQ(p->ParalaxBack->Movespeed, 4.5f);
}

TEST_F(CityCoreTest, AHydrantShotTwiceGivesOnePoint) {
    UIController* ui = nullptr;
    MakeController(&ui);
    PersonageHero* h = MakeHero();
    // The entrance is skipped by setting the flag directly.
    h->initialized = true;
    GameObject* g = GameObject::Create("Kran");
    g->transform()->position({5, 0, 0});
    g->AddComponent<engine::BoxCollider2D>();
    auto* o = g->AddComponent<Obsticle>();
    o->Type = Obsticle::type::Kran;
    auto* kran = g->AddComponent<FakeKran>();
    int sparks = 0;
    engine::Delegate<void(Vector3)> spark([&](Vector3) { ++sparks; });
    Obsticle::AskFarHit += spark;
    Step();
    for (int i = 0; i < 2; ++i) {
        h->TapAt({5, 0, -10});
        // The wait is longer than the super hero's weapon time of 0.4 s, so the first shot is
        // finished before the second tap.
        StepSeconds(0.6);
    }
    // The second shot still runs the hydrant through Prepare and Close, hence two of each, but the
    // point and the spark are given once per target.
    EXPECT_EQ(ui->Score, 1);
    EXPECT_EQ(sparks, 1);
    EXPECT_EQ(kran->prepared, 2);
    EXPECT_EQ(kran->closed, 2);
    Obsticle::AskFarHit -= spark;
}

TEST_F(CityCoreTest, ACloseHitTargetNotYetReachedIsShotButStays) {
    UIController* ui = nullptr;
    MakeController(&ui);
    PersonageHero* h = MakeHero();
    h->initialized = true;
    GameObject* g = GameObject::Create("Krater");
    g->transform()->position({5, 0, 0});
    g->AddComponent<engine::BoxCollider2D>();
    auto* o = g->AddComponent<Obsticle>();
    o->Type = Obsticle::type::Krater;
    Step();
    // CloseHit is not set by the test: it comes from the Krater type during the first frame, so
    // Type has to be assigned before that Step.
    EXPECT_TRUE(o->CloseHit);
    h->TapAt({5, 0, -10});
    StepSeconds(0.6);
    // The tap before the near mark is a plain far shot for this target: no point, no pick-up, and
    // the object is still there 0.6 s later.
    EXPECT_EQ(ui->Score, 0);
    EXPECT_FALSE(o->isPickedUp);
    EXPECT_TRUE(engine::Ref<Obsticle>(o).alive());
    // The near mark is what changes the outcome. The same tap now scores at once, with no frame in
    // between, and puts the hero in the CloseHit state.
    o->SetNearMark();
    h->TapAt({5, 0, -10});
    EXPECT_EQ(ui->Score, 1);
    EXPECT_EQ(h->State, State::CloseHit);
}

TEST_F(CityCoreTest, WeaponTimesByCostume) {
    struct Case {
        Heroes costume;
        PersonageHero::HeroType type;
        float w;
        bool particles;
    };
    for (const Case& c : {Case{Heroes::IronGorva, PersonageHero::HeroType::iron, 0.2f, true},
                          Case{Heroes::SuperGorva, PersonageHero::HeroType::super, 0.4f, false},
                          Case{Heroes::GorvaHulk, PersonageHero::HeroType::hulk, 0.5f, true}}) {
        // The costume is set before the weapon is created. Of the three, only the super costume
        // fires without particles.
        game->currentHero = c.costume;
        EXPECT_FLOAT_EQ(PersonageHero::WeaponTime(c.type), c.w);
        GameObject* g = GameObject::Create("Weapon");
        auto* ps = g->AddComponent<engine::ParticleSystem>();
        auto* w = g->AddComponent<ParticleWeapon>();
        w->Particles = ps;
        GameObject* target = GameObject::Create("Target");
        target->transform()->position({4, 0, 0});
        Step();
        // Emission is switched off after the first frame, so any that is seen afterwards was
        // started by Activate.
        ps->Stop();
        w->Activate(target->transform(), PersonageHero::WeaponTime(c.type), 0.7f);
        EXPECT_TRUE(w->Active);
        EXPECT_EQ(ps->isEmitting(), c.particles);
        // The end is bracketed by 0.05 s on each side. For iron, with 0.2 s, the weapon is still
        // active at 0.15 s and off at 0.25 s.
        StepSeconds(c.w - 0.05);
        EXPECT_TRUE(w->Active);
        StepSeconds(0.1);
        EXPECT_FALSE(w->Active);
    }
}

TEST_F(CityCoreTest, TheSuperHoldRestartsOnEveryFarHit) {
    PersonageHero* h = MakeHero();
    h->initialized = true;
    h->State = State::Running;
    h->Empty->transform()->position({5, 0, 0});
    h->FarHit(nullptr);
    EXPECT_TRUE(h->timerStarted);
    StepSeconds(0.7);
    h->FarHit(nullptr);
    StepSeconds(0.7); // 1.4 s after the first: the restarted hold still runs
    EXPECT_TRUE(h->timerStarted);
    // Now 1.1 s have passed since the second hit. The hold therefore lasts more than 0.7 s and at
    // most 1.1 s, counted from the latest hit.
    StepSeconds(0.4);
    EXPECT_FALSE(h->timerStarted);
}

TEST_F(CityCoreTest, AfterTheEndTheHeroStandsForGood) {
    MakeController();
    PersonageHero* h = MakeHero();
    h->startPos = {-9, -4.23f, 0};
    // The hero already stands at its start position when the run ends, so it can be Standing
    // immediately, without a walk back.
    h->transform()->position(h->startPos);
    PlaygroundController::BossTime.Raise();
    EXPECT_TRUE(h->isWinner);
    EXPECT_EQ(h->State, State::Standing);
    GameObject* box = GameObject::Create("Box");
    box->tag("Box");
    auto c = Hit(box);
    h->OnCollisionEnter2D(c);
    EXPECT_EQ(h->State, State::Standing);
    // The collision must be dropped before the handler reports the tag, not merely leave the state
    // alone.
    EXPECT_FALSE(logged("coll.tag = "));
    h->TapAt({5, 0, -10});
    EXPECT_EQ(h->State, State::Standing);
}

TEST_F(CityCoreTest, ObjectsLeftOfTheScreenGoAway) {
    // The screen's left edge is -7 * 16/9.
    const float left = -7.f * 16.f / 9.f;
    GameObject* root = GameObject::Create("Pool");
    root->tag("MainPool");
    GameObject* box = GameObject::Create("box3D");
    box->AddComponent<Box3DController>();
    // Struck by the hero on its way: its collider is off until the pool hands it out again.
    auto* hitBox = box->AddComponent<engine::BoxCollider2D>();
    hitBox->enabled(false);
    // The limits are distances past the left edge, which is about -12.44: 3 units for the box and
    // 20 for the meteor. Each object is first put 0.1 inside its limit and later 0.1 beyond it.
    box->transform()->position({left - 2.9f, 0, 0});
    GameObject* far = GameObject::Create("Meteor");
    far->AddComponent<Obsticle>();
    far->transform()->position({left - 19.9f, 0, 0});
    // A Ref can still be asked whether its object is alive after the object is destroyed, which
    // the raw pointer `far` cannot.
    engine::Ref<GameObject> farRef(far);
    StepSeconds(0.1);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_TRUE(farRef.alive());
    box->transform()->position({left - 3.1f, 0, 0});
    far->transform()->position({left - 20.1f, 0, 0});
    StepSeconds(0.1);
    // The box is kept for reuse: switched off, put under the pool root and given its collider
    // back. The meteor is destroyed.
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(box->transform()->parent(), root->transform());
    EXPECT_TRUE(hitBox->enabled());
    EXPECT_FALSE(farRef.alive());
}

TEST_F(CityCoreTest, ANavigationButtonKillsTheLevelsPendingSteps) {
    MakeController();
    Step();
    int fired = 0;
    // The call is due after 0.5 s and the button is raised at once. Stepping a full second shows
    // that it was cancelled and not just late.
    GameTweens::DelayedCall(0.5f, [&] { ++fired; });
    KWB::SceneManagement::GoToSceneButtonExtended::GoToIntroPressed().Raise();
    StepSeconds(1);
    EXPECT_EQ(fired, 0);
}

} // namespace
