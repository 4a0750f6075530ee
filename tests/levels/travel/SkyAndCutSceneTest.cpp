// The sky level's gauges and endings and the road cut-scene's endings.
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"
#include "game/flow/C_Game_Controller.h"
#include "levels/travel/C_RoadMyltController.h"
#include "levels/travel/SkyController.h"
#include "tests/levels/travel/TravelFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using travel_test::Counter;
using travel_test::FakeVehicle;

// Runs the sky controller and the road cut-scene controller on simulated time and checks which
// ending each reaches and when the continue button appears. SetUp or Make builds the scene, a Step
// starts it, and StepSeconds stops just before and just after a deadline, while FakeVehicle and
// Counter record the moves and events. The controllers meet in the flags fuelEnd and timelEnd of
// C_Game_Controller: the sky endings set them, and the cut-scene tests set them before the
// controller starts.
class SkyLevelTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game = GameObject::Create("State")->AddComponent<C_Game_Controller>();
        game->currentHero = Heroes::SuperGorva;
        game->trainSkyDone = true;
        sky = GameObject::Create("Sky")->AddComponent<SkyController>();
        auto gauge = [](const char* name, float fill) {
            auto* i = GameObject::Create(name, true)->AddComponent<engine::Image>();
            i->fillAmount(fill);
            return i;
        };
        sky->Timer = gauge("Timer", 0);
        sky->Fuel = gauge("Fuel", 1);
        sky->continue_button = GameObject::Create("Continue");
        sky->continue_button->SetActive(false);
        // The object's name is all that ties this vehicle to currentHero, since FakeVehicle does
        // not know its costume; change both together.
        GameObject* v = GameObject::Create("SuperGorva");
        v->SetActive(false);
        vehicle = v->AddComponent<FakeVehicle>();
        sky->Heroes_.push_back(v);
    }

    C_Game_Controller* game = nullptr;
    SkyController* sky = nullptr;
    FakeVehicle* vehicle = nullptr;
};

// Counted from the end of the 1.1 s lead-in, 17.8 s and 18.1 s lie on either side of the 0.2 alarm
// level, and 23.7 s and 24.0 s on either side of an empty gauge.
TEST_F(SkyLevelTest, AFullGaugeAlarmsAt18sAndEmptiesAt24sThenTheButtonAfterTheMissingVoice) {
    Counter fuelEnd(SkyController::FuelEnd);
    Step();
    EXPECT_TRUE(game->isSkyLevel);
    EXPECT_EQ(sky->obsticles.size(), 8u);
    EXPECT_EQ(sky->obsticles[4], "Crystal");
    StepSeconds(1.1); // the delay and the (missing) voice line
    StepSeconds(17.8);
    EXPECT_FALSE(sky->lightAnim.isSet() && sky->lightAnim->enabled());
    EXPECT_GT(sky->Fuel->fillAmount(), 0.2f);
    StepSeconds(0.3);
    EXPECT_LE(sky->Fuel->fillAmount(), 0.2f);
    StepSeconds(5.6);
    EXPECT_FALSE(sky->fuelIsEmpty);
    StepSeconds(0.3);
    EXPECT_TRUE(sky->fuelIsEmpty);
    EXPECT_TRUE(game->fuelEnd);
    EXPECT_FALSE(game->isSkyLevel);
    EXPECT_FALSE(vehicle->canMove);
    EXPECT_EQ(fuelEnd.count, 1);
    sky->MinusFuel();
    sky->FuelFinished();
    EXPECT_EQ(fuelEnd.count, 1);
    StepSeconds(0.2);
    EXPECT_TRUE(sky->continue_button->activeSelf());
}

TEST_F(SkyLevelTest, TheTimeEndingShowsTheButtonAfterTwoSecondsAndShutsOutTheFuelEnding) {
    // The events are static and outlive the scene, so each Counter takes its handler off again
    // when the test's scope ends.
    Counter timeEnd(SkyController::TimeEnd), fuelEnd(SkyController::FuelEnd);
    Step();
    sky->TimeFinished();
    EXPECT_TRUE(game->timelEnd);
    EXPECT_EQ(timeEnd.count, 1);
    sky->FuelFinished();
    EXPECT_EQ(fuelEnd.count, 0);
    StepSeconds(1.9);
    EXPECT_FALSE(sky->continue_button->activeSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(sky->continue_button->activeSelf());
}

TEST_F(SkyLevelTest, ARoadCostumeGetsAnEmptyTableAndSpawnsNothing) {
    game->currentHero = Heroes::GorvaHulk;
    // With four positions to spawn at, the empty table is what keeps GenerateObstacle from
    // spawning.
    sky->box_poses = {{12, 3, 0}, {12, 1, 0}, {12, -1, 0}, {12, -3, 0}};
    Step();
    EXPECT_TRUE(sky->obsticles.empty());
    sky->GenerateObstacle();
    EXPECT_EQ(sky->currentObstacle->name(), "Obstacle");
}

class CutSceneTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game = GameObject::Create("State")->AddComponent<C_Game_Controller>();
        Step();
    }

    // Fills the controller while its object is inactive and activates it last, so that it starts
    // with hero, flags and button in place. A second call in one test leaves the old objects in
    // the scene and points mylt and vehicle to the new ones.
    void Make(Heroes hero, bool fuel, bool time) {
        game->currentHero = hero;
        game->fuelEnd = fuel;
        game->timelEnd = time;
        GameObject* c = GameObject::Create("Controller");
        c->SetActive(false);
        mylt = c->AddComponent<C_RoadMyltController>();
        mylt->continue_button = GameObject::Create("Continue");
        mylt->continue_button->SetActive(false);
        GameObject* v = GameObject::Create(engine::EnumName(hero));
        v->SetActive(false);
        vehicle = v->AddComponent<FakeVehicle>();
        mylt->Heroes_.push_back(v);
        c->SetActive(true);
        Step();
    }

    C_Game_Controller* game = nullptr;
    C_RoadMyltController* mylt = nullptr;
    FakeVehicle* vehicle = nullptr;
};

// Fuel wins over time when both flags are set. The jump comes 1 s in and the double's attack 8 s
// later, hence the checks at 1.05 s and 9.05 s; the button must show by 9.15 s.
TEST_F(CutSceneTest, BothFlagsPlayTheFuelEnding) {
    Make(Heroes::SpiderGorva, true, true);
    EXPECT_TRUE(game->isRoadMylt);
    EXPECT_EQ(vehicle->jumps, 0);
    StepSeconds(1.05);
    EXPECT_EQ(vehicle->jumps, 1);
    StepSeconds(8);
    EXPECT_EQ(vehicle->dublerAttacks, 1);
    EXPECT_EQ(vehicle->attacks, 0);
    StepSeconds(0.1);
    EXPECT_TRUE(mylt->continue_button->activeSelf());
}

TEST_F(CutSceneTest, TheSuperHeroJumpsAtOnceAndTheTimeEndingAttacksInPlace) {
    Make(Heroes::SuperGorva, true, false);
    EXPECT_EQ(vehicle->jumps, 1);
    StepSeconds(8.05);
    EXPECT_EQ(vehicle->attacks, 1);
}

TEST_F(CutSceneTest, TheTimeEndingAttacksAfter3sAndTheButtonFollows) {
    Make(Heroes::IronGorva, false, true);
    StepSeconds(3.05);
    EXPECT_EQ(vehicle->attacks, 1);
    EXPECT_FALSE(mylt->continue_button->activeSelf());
    StepSeconds(1.1);
    EXPECT_TRUE(mylt->continue_button->activeSelf());
}

TEST_F(CutSceneTest, NeitherFlagOrARoadCostumeStillShowsTheButton) {
    struct Case {
        Heroes hero;
        bool fuel;
    };
    // The first case has no ending flag, the second has fuelEnd but a costume without an ending;
    // both must reach the button within 0.1 s instead of waiting for a move.
    for (const Case c : {Case{Heroes::SuperGorva, false}, Case{Heroes::GorvaHulk, true}}) {
        Make(c.hero, c.fuel, false);
        StepSeconds(0.1);
        EXPECT_EQ(vehicle->jumps + vehicle->attacks, 0);
        EXPECT_TRUE(mylt->continue_button->activeSelf()) << engine::EnumName(c.hero);
    }
}

TEST_F(CutSceneTest, TheBoundDoublesRunHandsTheMonstersParentToTheVehicle) {
    Make(Heroes::GorvaBetman, false, false);
    // Set after the controller has started, so RunDubler has to read bossParent when it is called.
    // CallMethod looks the method up by a string, so a rename fails here and not at compile time.
    mylt->bossParent = GameObject::Create("BossEnd")->transform();
    EXPECT_TRUE(engine::TypeRegistry::CallMethod(mylt, "RunDubler"));
    EXPECT_EQ(vehicle->dublerRuns, 1);
    EXPECT_EQ(vehicle->dublerParent, mylt->bossParent.get());
}

} // namespace
