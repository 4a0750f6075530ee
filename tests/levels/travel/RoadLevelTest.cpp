// The road level on the fixed clock: the lane draw and sorting, the staged fuel drain with its pick-ups,
// refuels and contacts, the two endings and their order, the monster peeks and an empty obstacle table.
#include "TravelFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/flow/GoToSceneButton.h"

#include <set>

namespace {

using namespace travel_test;

using RoadLevelTest = TravelFixture;

// The fixed seed makes the 300 draws repeatable, which the exact comparison of names at the end
// needs: each of the nine names must turn up at least once. Since last starts at 0, the first pass
// also proves that the opening spawn avoids lane 0.
TEST_F(RoadLevelTest, LanesNeverRepeatNorStartAtZeroAndTakeTheirSortingOrder) {
    MakeRoad();
    Step();
    engine::Random::InitState(7);
    // Indexed by lane: lane 0 is drawn at -40 and lane 3 at -1, in front of the others. Obstacles
    // with one of the four tags below keep their own order of 7 whatever their lane.
    const int order[] = {-40, -30, -20, -1};
    std::set<std::string> pools;
    int last = 0;
    for (int i = 0; i < 300; ++i) {
        road->GenerateObstacle();
        const int lane = road->lastRandObstaclePos;
        ASSERT_NE(lane, last) << "spawn " << i;
        last = lane;
        GameObject* o = road->currentObstacle.get();
        ASSERT_NE(o, nullptr);
        pools.insert(o->name());
        EXPECT_EQ(o->transform()->parent(), road->parent.get());
        EXPECT_FLOAT_EQ(o->transform()->position().y, road->box_poses[static_cast<std::size_t>(lane)].y);
        const bool own = o->CompareTag("Water") || o->CompareTag("Hole") || o->CompareTag("Arrow") ||
                         o->CompareTag("Battary");
        EXPECT_EQ(o->GetComponent<engine::SpriteRenderer>()->sortingOrder(), own ? 7 : order[lane])
            << o->name();
        o->GetComponent<AObsticle>()->Destroy();
        // The order is put back to 7 so that, if the same object comes round again, a correct
        // value must have been set by that spawn and cannot be left from an earlier one.
        o->GetComponent<engine::SpriteRenderer>()->sortingOrder(7);
    }
    // The bat's table: its pick-up is "Fuel", never the hulk's "Meat".
    EXPECT_EQ(pools, (std::set<std::string>{"Arow", "Fuel", "Hole", "Car", "Water", "Wheel", "Car1", "Car2",
                                            "Car3"}));
}

TEST_F(RoadLevelTest, FirstSpawnIsNeverInLaneZeroAndTheHulkTakesMeat) {
    game->currentHero = Heroes::GorvaHulk;
    MakeRoad();
    Step();
    EXPECT_EQ(road->obsticles.at(1), "Meat");
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        // Resetting the last lane to 0 recreates the state before a first spawn. The rule against
        // repeating a lane is then what keeps lane 0 out, tried here over 40 seeds.
        road->lastRandObstaclePos = 0;
        road->GenerateObstacle();
        EXPECT_NE(road->lastRandObstaclePos, 0);
    }
}

TEST_F(RoadLevelTest, AnotherCostumeGetsAnEmptyTableAndSpawnsNothing) {
    game->currentHero = Heroes::SuperGorva;
    MakeRoad();
    StartPlay();
    EXPECT_TRUE(road->obsticles.empty());
    // Held for comparison: with an empty table both generators must return without replacing the
    // current obstacle, saving a pick-up or adding a child to the parent.
    GameObject* placeholder = road->currentObstacle.get();
    StepSeconds(3);
    road->GenerateObstacle();
    road->GenerateBattary();
    EXPECT_EQ(road->currentObstacle.get(), placeholder);
    EXPECT_FALSE(road->savedBattary.isSet());
    EXPECT_EQ(road->parent->childCount(), 0);
}

TEST_F(RoadLevelTest, FromAFullGaugeTheAlarmAndPickUpComeAt18sAndTheFuelEndsAt24s) {
    MakeRoad();
    StartHeld();
    road->PlayMinusFuel();
    road->PlusFuel(); // at 1: tops up and leaves the running drain
    // The drain runs in stages: 12 s from 1 down to 0.6, then two stages of 6 s. The checks sit
    // just before and after the borders, at 11.9, 17.9, 18.2, 23.8 and 24.1 s, so changing one
    // stage's length moves every later check.
    StepSeconds(11.9);
    EXPECT_GT(fuel(), 0.6f);
    StepSeconds(6);
    EXPECT_TRUE(fuelShows(0));
    EXPECT_FALSE(road->savedBattary.isSet());
    StepSeconds(0.3);
    EXPECT_TRUE(fuelShows(1));
    ASSERT_TRUE(road->savedBattary.isSet());
    EXPECT_EQ(road->savedBattary->name(), "Fuel");
    EXPECT_TRUE(road->savedBattary->activeInHierarchy());
    StepSeconds(5.6);
    EXPECT_FALSE(road->fuelIsEmpty);
    StepSeconds(0.3);
    EXPECT_TRUE(road->fuelIsEmpty);
    EXPECT_TRUE(game->fuelEnd);
    // The end of the fuel also takes the waiting pick-up off the road and stops the vehicle, so it
    // can no longer be collected.
    EXPECT_FALSE(road->savedBattary->activeInHierarchy());
    EXPECT_EQ(vehicle->finishPos, 1);
    EXPECT_FALSE(vehicle->canMove);
}

TEST_F(RoadLevelTest, PickUpsRefillByBands) {
    struct Case {
        float fill;
        float after;
        int band;
    };
    // A pick-up adds 0.2, capped at 1: 0.85 would give 1.05 and stops at 1, while 0.65 gives 0.85.
    // The third number is the gauge picture expected after the refill.
    for (const Case& c :
         {Case{0.85f, 1, 2}, Case{0.65f, 0.85f, 2}, Case{0.2f, 0.4f, 0}, Case{0.05f, 0.25f, 0}}) {
        SCOPED_TRACE(c.fill);
        MakeRoad();
        StartHeld();
        road->Fuel->fillAmount(c.fill);
        road->PlusFuel();
        EXPECT_NEAR(fuel(), c.after, 1e-5);
        EXPECT_TRUE(fuelShows(c.band));
        // The old road is destroyed and a frame is run before the next case, so two roads do not
        // work side by side.
        engine::Object::Destroy(road->gameObject());
        Step();
    }
    // At 0.85 the fill clamps at 1 and the drain restarts at 12 s to 0.6.
    MakeRoad();
    StartHeld();
    road->Fuel->fillAmount(0.85f);
    road->PlusFuel();
    // Half of the 12 s stage uses half of the 0.4 between 1 and 0.6, leaving 0.8.
    StepSeconds(6);
    EXPECT_NEAR(fuel(), 0.8f, 0.01f);
    StepSeconds(6.1);
    EXPECT_TRUE(fuelShows(0));
}

TEST_F(RoadLevelTest, ContactsCostFuelAndAtZeroTheEndComesOnceAfter3s) {
    MakeRoad();
    StartPlay();
    road->Fuel->fillAmount(0.05f);
    // Raised as an event, not called as a method, so the subscription is tested too. The contact
    // costs more than the 0.05 left; the fill stops at 0 and the fuel ends at once, unlike a
    // contact with a gauge already at 0, which starts the wait tested next.
    AHeroRoadController::GotInObsticle.Raise();
    EXPECT_EQ(fuel(), 0);
    EXPECT_TRUE(road->fuelIsEmpty);
    // Switched off so that the first road takes no part in the second half.
    road->gameObject()->SetActive(false);

    MakeRoad();
    StartPlay();
    road->Fuel->fillAmount(0);
    for (int i = 0; i < 3; ++i) {
        road->MinusFuel();
        Step();
    }
    // The three contacts are a frame apart, so 2.95 s have passed since the first one here and
    // 3.15 s after the next step, on either side of the 3 s wait.
    StepSeconds(2.9);
    EXPECT_FALSE(road->fuelIsEmpty);
    StepSeconds(0.2);
    EXPECT_TRUE(road->fuelIsEmpty);
    // 2 s to the ending, 1 s to the jump, 5 s to the monster, 3 s to the attack.
    StepSeconds(11.1);
    // Three contacts at 0, one ending: the hero jumps out once and attacks once.
    EXPECT_EQ(vehicle->jumps, 1);
    EXPECT_EQ(vehicle->dublerAttacks, 1);
    EXPECT_EQ(vehicle->finishPos, 1);
}

TEST_F(RoadLevelTest, OneEndingShutsOutTheOtherAndTheFuelEndingIsReadFirst) {
    struct Case {
        const char* name;
        bool timeFirst;
        bool presetFuelEnd;
        int jumps, attacks;
    };
    // In the last case the time runs out first but fuelEnd is already set, and the fuel ending
    // plays: one jump, no attack. The flag decides which ending is shown, not the order of the
    // calls.
    for (const Case& c :
         {Case{"time, then fuel", true, false, 0, 1}, Case{"fuel, then time", false, false, 1, 0},
          Case{"time with fuelEnd already set", true, true, 1, 0}}) {
        SCOPED_TRACE(c.name);
        // The game object outlives the single case, so both flags are set again before the road is
        // made; otherwise the ending of one case would decide the next.
        game->fuelEnd = c.presetFuelEnd;
        game->timelEnd = false;
        MakeRoad();
        StartPlay();
        if (c.timeFirst) {
            road->TimeFinished();
            road->FuelFinished();
            EXPECT_FALSE(road->fuelIsEmpty);
            EXPECT_TRUE(road->comeToDestination);
        } else {
            road->FuelFinished();
            road->TimeFinished();
            EXPECT_FALSE(road->comeToDestination);
            EXPECT_FALSE(game->timelEnd);
        }
        // Twelve seconds cover the jump of the fuel ending, due after 3 s, and the attack of the
        // time ending, so a zero means the step was really shut out and not just late.
        StepSeconds(12);
        EXPECT_EQ(vehicle->jumps, c.jumps);
        EXPECT_EQ(vehicle->attacks, c.attacks);
        EXPECT_FALSE(game->isRoadLevel);
        road->gameObject()->SetActive(false);
    }
}

TEST_F(RoadLevelTest, TheNavigationButtonClearsThePendingSteps) {
    MakeRoad();
    StartPlay();
    road->FuelFinished();
    KWB::SceneManagement::GoToSceneButtonExtended::GoToIntroPressed().Raise();
    // The fuel ending would need 11 s to reach its last attack, so after 15 s nothing can still be
    // on its way.
    StepSeconds(15);
    EXPECT_EQ(vehicle->jumps, 0);
    EXPECT_EQ(vehicle->dublerAttacks, 0);
    EXPECT_FALSE(road->continue_button.isSet());
}

TEST_F(RoadLevelTest, TheTimeGaugeFillsIn60sAndEndsTheLevel) {
    MakeRoad();
    auto* marker = dynamic_cast<engine::RectTransform*>(road->HeroImage->transform());
    ASSERT_NE(marker, nullptr);
    // The marker gets a UI parent without keeping its world position, then the start x of -170 is
    // asserted, because the half-way value below is worked out from it: (-170 + 340) / 2 = 85.
    marker->SetParent(GameObject::Create("Time", true)->transform(), false);
    marker->anchoredPosition({-170, -44});
    Step();
    ASSERT_FLOAT_EQ(marker->localPosition().x, -170);
    StartPlay();
    // Without this the fuel would run out after 24 s, long before the 60 s of the time gauge, and
    // its ending would shut out the one tested here.
    AHeroRoadController::SpeadFaster.Raise(); // holds the fuel so that it cannot end first
    StepSeconds(30);
    EXPECT_NEAR(road->Timer->fillAmount(), 0.5f, 0.01f);
    EXPECT_NEAR(road->HeroImage->transform()->localPosition().x, 85, 2); // from -170 half way to 340
    StepSeconds(30.1);
    EXPECT_TRUE(road->comeToDestination);
    EXPECT_TRUE(game->timelEnd);
    EXPECT_FALSE(game->fuelEnd);
    StepSeconds(4);
    EXPECT_EQ(vehicle->attacks, 1);
    EXPECT_TRUE(road->Boss->activeInHierarchy());
    EXPECT_EQ(road->Boss->transform()->parent(), road->bossParent.get());
}

TEST_F(RoadLevelTest, AnArrowPausesTheFuelForOneSecondWhileTimeGoesOn) {
    MakeRoad();
    StartPlay();
    StepSeconds(1);
    const float f = fuel(), t = road->Timer->fillAmount();
    AHeroRoadController::SpeadFaster.Raise();
    StepSeconds(0.9);
    // Compared exactly, since a paused drain must not change the fill at all. The time gauge has
    // to grow over the same 0.9 s, which shows that the pause does not reach it.
    EXPECT_EQ(fuel(), f);
    EXPECT_GT(road->Timer->fillAmount(), t);
    AHeroRoadController::SpeadNormalized.Raise();
    Step(2);
    EXPECT_LT(fuel(), f);
}

TEST_F(RoadLevelTest, TheMonsterPeeksEvery7sButNeverTheSpider) {
    for (Bosses boss : {Bosses::LavaMonster, Bosses::SpiderMonster}) {
        SCOPED_TRACE(engine::EnumName(boss));
        game->currentBoss = boss;
        MakeRoad();
        Step();
        ASSERT_TRUE(road->Boss.isSet());
        // rfind with position 0 tests for a prefix, so the object's name may carry a suffix after
        // the boss's name.
        EXPECT_EQ(road->Boss->name().rfind(engine::EnumName(boss), 0), 0u);
        EXPECT_FALSE(road->Boss->activeSelf());
        // The monster is still hidden at 6.9 s, out at 7.9 s and hidden again at 11.9 s. It must
        // then stand exactly at its start position, so that a later peek does not begin from a
        // shifted place.
        StepSeconds(6.9);
        EXPECT_FALSE(road->Boss->activeSelf());
        StepSeconds(1);
        EXPECT_EQ(road->Boss->activeSelf(), boss != Bosses::SpiderMonster);
        StepSeconds(4);
        EXPECT_FALSE(road->Boss->activeSelf());
        EXPECT_EQ(road->Boss->transform()->position(), road->startBossPos);
        road->gameObject()->SetActive(false);
    }
}

TEST_F(RoadLevelTest, TrainingWaitsForTheSwipe) {
    game->trainRoadDone = false;
    MakeRoad();
    StepSeconds(3);
    EXPECT_FALSE(road->IsInvoking("GenerateObstacle"));
    // The swipe marks the training as done within the call, but spawning is only looked for 1.1 s
    // later. Before it, 3 s pass without GenerateObstacle being scheduled, so the start depends on
    // the swipe and not on time.
    AHeroRoadController::StartSwipe.Raise();
    EXPECT_TRUE(game->trainRoadDone);
    StepSeconds(1.1);
    EXPECT_TRUE(road->IsInvoking("GenerateObstacle"));
}

} // namespace
