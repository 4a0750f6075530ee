// The final fight's controller: the opening, the waves and their spots, the hint, the bar and both endings.
#include "FinalFightFixture.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Object.h"
#include "fights/boss_fight/AHeroFight.h"
#include "fights/boss_fight/Fight_Controller.h"
#include "game/flow/GameTweens.h"
#include "game/flow/GoToSceneButton.h"

#include <gtest/gtest.h>

#include <set>

namespace final_fight_test {
namespace {

using FinalFightControllerTest = FinalFightFixture;

// Plays the final fight by calling the controller's methods and raising its events, then stepping
// the clock and reading its state and pending calls. SetMainBossGame picks a kind and a spot and
// puts the big monster there, and CreateM brings out a small monster from that choice. BossDeath
// and HeroFall move the bar, which decides between the two endings. There is one controller at a
// time, so tests that loop over cases destroy theirs at once before starting the next.
TEST_F(FinalFightControllerTest, TheOpeningSetsTheStateAndSchedulesCameraWavesAndHeroes) {
    // Both flags are switched on first, so that finding them off later proves the opening cleared
    // them.
    Fight_Controller::isStreamActive = true;
    Fight_Controller::isAuraActive = true;
    MakeFight();
    GameObject* opener = GameObject::Create("Opener");
    fight->heroes.push_back(opener);
    // Held as a Ref because the opening destroys this hero and the test asks about it afterwards.
    engine::Ref<GameObject> openerRef(opener);
    Counter moveCam(AllFightController::MoveCam);
    Step();
    EXPECT_TRUE(game->isAllFight);
    EXPECT_EQ(AllFightController::Instance(), fight);
    EXPECT_FALSE(Fight_Controller::isStreamActive);
    EXPECT_FALSE(Fight_Controller::isAuraActive);
    StepSeconds(14);
    EXPECT_EQ(moveCam.n, 1);
    // At 14 s the camera has been told to move once and the first wave is still waiting.
    EXPECT_TRUE(fight->IsInvoking("SetMainBossGame"));
    StepSeconds(5.2);
    EXPECT_FALSE(cards[0]->GetComponent<engine::BoxCollider2D>()->enabled());
    // The cards' colliders are off at about 19.2 s and on at about 20.3 s, so they are enabled
    // somewhere between the two.
    StepSeconds(1.1);
    EXPECT_TRUE(cards[0]->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(openerRef.alive());
}

TEST_F(FinalFightControllerTest, ASecondControllerRemovesItselfAndTheFirstStays) {
    StartFight();
    auto* second = GameObject::Create("Second")->AddComponent<AllFightController>();
    engine::Ref<AllFightController> ref(second);
    // The step lets the second controller start, find the first one and be removed.
    Step();
    EXPECT_FALSE(ref.alive());
    EXPECT_EQ(AllFightController::Instance(), fight);
}

TEST_F(FinalFightControllerTest, WavesNeverRepeatAKindAndKeepOffPausedSlots) {
    struct Case {
        std::set<int> paused;
        bool spotRepeats; // may the spot repeat the last one
    };
    // There are three slots. With one paused, two are free and the spot can still change with
    // every wave. With two paused only one is left, as slot 1 for {0, 2}, so the spot has to
    // repeat.
    const Case cases[] = {{{}, false}, {{0}, false}, {{1}, false}, {{0, 2}, true}, {{1, 2}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "paused " << c.paused.size());
        StartFight();
        for (int p : c.paused)
            fight->AddPossInPause(p);
        int lastKind = fight->RandBosMem, lastPos = fight->RandPosMem;
        for (int w = 0; w < 40; ++w) {
            // Dropping the pending calls and setting canMoveBoss again lets forty waves be picked
            // one after another without running the clock.
            fight->CancelAllInvoke();
            fight->canMoveBoss = true;
            fight->SetMainBossGame();
            EXPECT_NE(fight->randBos, lastKind);
            EXPECT_EQ(c.paused.count(fight->randPos), 0u);
            if (!c.spotRepeats) {
                EXPECT_NE(fight->randPos, lastPos);
            }
            lastKind = fight->randBos;
            lastPos = fight->randPos;
        }
        // Must be immediate: a controller still alive at the next StartFight would make the new
        // one remove itself.
        engine::Object::DestroyImmediate(fight->gameObject());
    }
}

TEST_F(FinalFightControllerTest, AWaveAttacksFourOrFiveTimesThenTheNextFollowsOneSecondLater) {
    StartFight();
    // The entrance tween moves the same transform and would spoil the readings of x.
    engine::tween::Tweens::KillTarget(bigMonster->transform()); // the entrance
    fight->CancelInvoke();                                      // the first wave at 16 s
    int attacks = 0;
    fight->SetMainBossGame();
    const int pos = fight->randPos;
    EXPECT_FLOAT_EQ(bigMonster->transform()->position().x, bigMonster->Xpos[pos]);
    // Count the jumps: every attack puts the big monster back on the spot.
    for (int i = 0; i < 8 * 64; ++i) {
        // With x set to 0 before each step, any other x after it means an attack has put the
        // monster back. The loop ends after 512 steps even if no next wave is ever scheduled.
        bigMonster->transform()->position({0, 0, 0});
        Step();
        if (bigMonster->transform()->position().x != 0) ++attacks;
        if (fight->IsInvoking("SetMainBossGame")) break;
    }
    // The first attack came with SetMainBossGame, before the loop, so three or four counted here
    // make four or five in all.
    EXPECT_TRUE(attacks == 3 || attacks == 4) << attacks;
    EXPECT_TRUE(fight->IsInvoking("SetMainBossGame"));
}

TEST_F(FinalFightControllerTest, WithEverySlotPausedTheWaveWaitsAndGoesOnceOneIsFree) {
    StartFight();
    engine::tween::Tweens::KillTarget(bigMonster->transform()); // the entrance
    for (int i = 0; i < 3; ++i)
        fight->AddPossInPause(i);
    // Position 0 serves as a mark: as long as x stays there, no wave has placed the monster.
    bigMonster->transform()->position({0, 0, 0});
    fight->SetMainBossGame();
    EXPECT_FLOAT_EQ(bigMonster->transform()->position().x, 0);
    // The wave isn't lost when no slot is free, because the call schedules itself again.
    EXPECT_TRUE(fight->IsInvoking("SetMainBossGame"));
    StepSeconds(1.05);
    EXPECT_FLOAT_EQ(bigMonster->transform()->position().x, 0);
    fight->DeletePossInPause(1);
    StepSeconds(1.05);
    // Slot 1 is the only free one, so the waiting call can pick no other.
    EXPECT_EQ(fight->randPos, 1);
    EXPECT_FLOAT_EQ(bigMonster->transform()->position().x, bigMonster->Xpos[1]);
}

TEST_F(FinalFightControllerTest, ASmallMonsterComesOutOnTheSpotAndTheSlotKnowsItsTag) {
    StartFight();
    // Kind and spot are set by hand in place of a random wave, so the tag and the slot can be
    // known beforehand: kind 3 gives Water on slot 2.
    fight->randBos = 3;
    fight->randPos = 2;
    C_MainBoss::CreateM.Raise();
    ASSERT_TRUE(fight->boss);
    EXPECT_TRUE(fight->boss->activeSelf());
    EXPECT_EQ(fight->boss->tag(), "Water");
    EXPECT_FLOAT_EQ(fight->boss->transform()->position().y, 4);
    EXPECT_EQ(slots[2]->bossAhead, "Water");
}

TEST_F(FinalFightControllerTest, TheHintRunsOnlyUntilTheFirstFightIsTrained) {
    for (bool trained : {false, true}) {
        SCOPED_TRACE(trained);
        game->trainAllFightDone = trained;
        StartFight();
        fight->randBos = 1;
        fight->randPos = 0;
        C_MainBoss::CreateM.Raise();
        C_MainBoss::CreateM.Raise();
        StepSeconds(2.1);
        EXPECT_EQ(hand->gameObject()->activeSelf(), !trained);
        if (!trained) {
            EXPECT_EQ(fight->tagBoss, "Flower");
            // Any card put down ends the hint, even one that doesn't match the wave's Flower.
            Drag(2, slots[0]); // the slime card, not the wave's
            EXPECT_TRUE(game->trainAllFightDone);
            EXPECT_FALSE(hand->gameObject()->activeSelf());
            // Has no check of its own; it runs a second drop after the hint is over.
            Drag(1, slots[1]);
        }
        engine::Object::DestroyImmediate(fight->gameObject());
        engine::Object::DestroyImmediate(hand->gameObject());
    }
}

TEST_F(FinalFightControllerTest, TheHintIsDroppedWithTheController) {
    StartFight();
    C_MainBoss::CreateM.Raise();
    engine::Object::DestroyImmediate(fight->gameObject());
    // If the hint still listened after its controller was gone, this event would mark the training
    // as done.
    DropPesonResiverAllFight::StandInPosition.Raise("Lava");
    EXPECT_FALSE(game->trainAllFightDone);
}

TEST_F(FinalFightControllerTest, TheBarDecidesOneSecondAfterTheLastKillOrFall) {
    struct Case {
        const char* name;
        float start;
        int kills;
        int falls;
        bool win;
        bool fail;
    };
    // A kill wins only when the bar is already full. From 0.99 the first kill fills it and the
    // second wins; from 0.5 it takes 26 kills to fill and the 27th wins. A fall loses at once if
    // it empties the bar.
    const Case cases[] = {
        {"a kill at 0.99 only fills", 0.99f, 1, 0, false, false},
        {"the next kill wins", 0.99f, 2, 0, true, false},
        {"27 kills from 0.5 win in float", 0.5f, 27, 0, true, false},
        {"26 kills from 0.5 only fill", 0.5f, 26, 0, false, false},
        {"a fall at 0.2 empties", 0.2f, 0, 1, false, true},
        {"a fall at 0.5 does not", 0.5f, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartFight();
        fight->Health->fillAmount(c.start);
        for (int i = 0; i < c.kills; ++i)
            AAllFightBossController::BossDeath.Raise();
        for (int i = 0; i < c.falls; ++i)
            AHeroFight::HeroFall.Raise();
        EXPECT_FALSE(display->Winscreen->activeSelf() || display->FallScreen->activeSelf());
        // The decision stops the waves at once, while the ending itself comes a second later.
        EXPECT_EQ(fight->canMoveBoss, !(c.win || c.fail));
        StepSeconds(1.1);
        EXPECT_EQ(fight->IsInvoking("SetMainBossGame"), !(c.win || c.fail));
        if (c.win || c.fail) {
            EXPECT_EQ(game->allFightWin, c.win);
        }
        if (c.fail) {
            Step(2);
            EXPECT_TRUE(display->FallScreen->activeSelf());
        }
        if (c.win) {
            // The win screen comes only after the seven-second ending, while the fail screen needs
            // just two steps.
            StepSeconds(7.1);
            EXPECT_TRUE(display->Winscreen->activeSelf());
        }
        engine::Object::DestroyImmediate(fight->gameObject());
        // The game state and the screens outlive the controller, so they are put back by hand for
        // the next case.
        game->allFightWin = false;
        display->Winscreen->SetActive(false);
        display->FallScreen->SetActive(false);
    }
}

TEST_F(FinalFightControllerTest, AFallDuringAPendingWinTurnsItIntoAFailOnlyWhenItEmptiesTheBar) {
    for (bool empties : {true, false}) {
        SCOPED_TRACE(empties);
        StartFight();
        Counter bossesWin(AllFightController::BossesWin);
        fight->Health->fillAmount(1);
        AAllFightBossController::BossDeath.Raise(); // the win is pending
        // At 0.2 the coming fall empties the bar and turns the pending win into a fail. Left at 1,
        // the bar survives the fall and the win stands.
        if (empties) fight->Health->fillAmount(0.2f);
        AHeroFight::HeroFall.Raise();
        StepSeconds(1.1);
        EXPECT_EQ(game->allFightWin, !empties);
        EXPECT_EQ(bossesWin.n, empties ? 1 : 0);
        engine::Object::DestroyImmediate(fight->gameObject());
        game->allFightWin = false;
    }
}

TEST_F(FinalFightControllerTest, TheWinEndingClearsTheFightAndLaterTakesTheCameraBack) {
    StartFight();
    auto* monster = MakeMonster(0, true);
    engine::Ref<AllFightBossKind> ref(monster);
    // A card whose timer is running, so the test can see the ending stop it.
    cards[2]->startTimerScale = true;
    Counter destroyAll(AllFightController::DestroyAllBoss), returnHero(AllFightController::ReturnHero),
        heroesWin(AllFightController::HeroesWin);
    Counter<engine::Vector3> back(AllFightController::MoveCamBack);
    fight->GoWinScene();
    EXPECT_FALSE(cards[2]->startTimerScale);
    EXPECT_EQ(destroyAll.n, 1);
    EXPECT_EQ(returnHero.n, 1);
    EXPECT_TRUE(game->allFightWin);
    Step();
    EXPECT_FALSE(ref.alive());
    StepSeconds(7);
    EXPECT_EQ(heroesWin.n, 1);
    EXPECT_EQ(back.n, 1);
    // The monsters are cleared once when the ending begins and again when the camera goes back,
    // which makes two.
    EXPECT_EQ(destroyAll.n, 2);
}

TEST_F(FinalFightControllerTest, LeavingThroughANavigationButtonKillsTheGameTweens) {
    StartFight();
    fight->SetMainBossGame();
    // Checked first, since finding no tweens after the button proves something only if some were
    // running before.
    EXPECT_TRUE(GameTweens::IsTweening());
    KWB::SceneManagement::GoToSceneButtonExtended::GoToIntroPressed().Raise();
    EXPECT_FALSE(GameTweens::IsTweening());
}

} // namespace
} // namespace final_fight_test
