// The fight controller on the fixed clock: the start, the bar and its decisions, the cloud fight's weather,
// drains and the aura, taps, cooldowns, critical time and both endings.
#include "FightFixture.h"

#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "fights/boss_fight/ABullet_fight.h"
#include "fights/boss_fight/AHeroFight.h"
#include "framework/core/BufferManager.h"
#include "game/flow/GoToSceneButton.h"

#include <gtest/gtest.h>

namespace fights_test {
namespace {

using FightControllerTest = FightFixture;

// The static flags and the game state are made wrong on purpose before the start, so that the
// values checked afterwards must come from the start itself and not from a fresh process.
TEST_F(FightControllerTest, TheStartShowsTheChosenFigureAndSetsTheBarAndTheState) {
    Fight_Controller::isStreamActive = true; // left over from a fight left in mid-stream
    Fight_Controller::isAuraActive = true;
    game->rewardedShown = true;
    StartFight(Heroes::IronGorva);
    EXPECT_FLOAT_EQ(fill(), 0.5f);
    EXPECT_TRUE(game->isFightLevel);
    EXPECT_FALSE(game->rewardedShown);
    EXPECT_FALSE(Fight_Controller::isStreamActive);
    EXPECT_FALSE(Fight_Controller::isAuraActive);
    // The start also provides the object that later marks the place of a tap.
    ASSERT_TRUE(Fight_Controller::tapPosition);
    EXPECT_TRUE(fight->Boss->activeSelf());
    ASSERT_TRUE(fight->Hero);
    EXPECT_EQ(fight->Hero->name(), "IronGorva");
    // Counts the active figures, because finding the chosen one active would not show that the
    // others are hidden.
    int shown = 0;
    for (auto& h : fight->Heroes_)
        shown += h->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

TEST_F(FightControllerTest, WithoutAFigureOfTheCostumeTheFirstFightsAndOneLineSaysSo) {
    MakeFight(Heroes::GorvaHulk);
    // Renamed between building the fight and its first frame. The figure is chosen by name in that
    // frame, so a later renaming would have no effect on the choice.
    for (auto& h : fight->Heroes_)
        if (h->name() == "GorvaHulk") h->name("Someone");
    Step();
    ASSERT_TRUE(fight->Hero);
    // The fallback is a real figure, so the fight can still be played, and the log line tells
    // which name was not found.
    EXPECT_EQ(fight->Hero->name(), "SuperGorva");
    EXPECT_TRUE(logged("no hero figure named GorvaHulk"));
}

/// From a start value, a number of raises of one event: the last decides, the one before does not.
struct BarCase {
    const char* name;
    float start;
    engine::Event<>* event;
    // Includes the deciding raise, so 1 means that the first hit ends the fight.
    int raises;
    bool heroWins;
};

// The bar runs from 0, where the boss wins, to 1, where the hero wins. Each case stops one raise
// short of the end, checks that nobody has won yet, and then raises once more.
TEST_F(FightControllerTest, TheBarDecidesOnTheHitThatCrossesItsEnd) {
    const BarCase cases[] = {
        // 50 hits of 0.01 from 0.5 leave 0.9999995 in single precision: the 51st wins.
        {"ordinary hits", 0.5f, &ABossFight::ShotInBoss, 51, true},
        {"one hit at 0.995", 0.995f, &ABossFight::ShotInBoss, 1, true},
        {"super 1", 0.5f, &ABossFight::ShotInBossSuper, 5, true},
        {"super 2", 0.5f, &ABossFight::ShotInBossSuper2, 3, true},
        {"shots", 0.5f, &ABullet_fight::ShotInPlayer, 10, false},
        {"one shot at 0.04", 0.04f, &ABullet_fight::ShotInPlayer, 1, false},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartFight();
        Counter heroWin(Fight_Controller::HeroWin), bossWin(Fight_Controller::BossWin);
        // Set after the start, which would otherwise put the bar back to 0.5.
        fight->Health->fillAmount(c.start);
        // Counting from 1 makes one raise fewer than the case asks for: 50 for a case of 51, and
        // none for a case of 1.
        for (int i = 1; i < c.raises; ++i)
            c.event->Raise();
        EXPECT_EQ(heroWin.n + bossWin.n, 0);
        EXPECT_FALSE(fight->level_finished);
        c.event->Raise();
        EXPECT_EQ(heroWin.n, c.heroWins ? 1 : 0);
        EXPECT_EQ(bossWin.n, c.heroWins ? 0 : 1);
        // The bar rests exactly on its end even when the hit goes beyond it, as with 0.995 + 0.01
        // = 1.005.
        EXPECT_FLOAT_EQ(fill(), c.heroWins ? 1.f : 0.f);
        EXPECT_TRUE(fight->level_finished);
        // Removed at once and not at the end of a frame: the events are static, and a controller
        // still subscribed would answer the raises of the next case too.
        engine::Object::DestroyImmediate(fight->gameObject());
    }
}

// In this fight the hits move a weather object along x. The hero's end is at 30 and the boss's at
// -10, and the bar keeps its start value throughout.
TEST_F(FightControllerTest, TheCloudFightMovesTheWeatherInsteadOfTheBar) {
    MakeFight(Heroes::SuperGorva, Bosses::CloudMonster);
    // Assigned before the first frame, so the controller already has it when it starts.
    fight->weather = GameObject::Create("Weather");
    fight->weather->transform()->position({29.8f, 2, 3});
    Step();
    Counter heroWin(Fight_Controller::HeroWin), bossWin(Fight_Controller::BossWin);
    ABossFight::ShotInBoss.Raise();
    // 29.8 + 0.5 in single precision. The object is now beyond 30 and yet nobody has won: the end
    // is noticed by the next hit. The move also sets z to 0.
    EXPECT_FLOAT_EQ(fight->weather->transform()->position().x, 30.2999992f);
    EXPECT_FLOAT_EQ(fight->weather->transform()->position().z, 0);
    EXPECT_EQ(heroWin.n, 0);
    ABossFight::ShotInBoss.Raise();
    EXPECT_EQ(heroWin.n, 1);
    // The deciding hit does not add another 0.5 but puts the object on the limit and hides it.
    EXPECT_FLOAT_EQ(fight->weather->transform()->position().x, 30);
    EXPECT_FALSE(fight->weather->activeSelf());
    EXPECT_FLOAT_EQ(fill(), 0.5f); // the bar stays

    engine::Object::DestroyImmediate(fight->gameObject());
    MakeFight(Heroes::SuperGorva, Bosses::CloudMonster);
    fight->weather = GameObject::Create("Weather");
    fight->weather->transform()->position({0.5f, 2, 0});
    Step();
    // A new counter, so that only the second fight is counted.
    Counter bossWin2(Fight_Controller::BossWin);
    ABullet_fight::ShotInPlayer.Raise();
    // From 0.5 a single shot is enough: the object is put at -10 with its height unchanged, and
    // the boss has won.
    EXPECT_FLOAT_EQ(fight->weather->transform()->position().x, -10);
    EXPECT_FLOAT_EQ(fight->weather->transform()->position().y, 2);
    EXPECT_EQ(bossWin2.n, 1);
}

// A full bar would drain in 20 seconds, so the half-full bar of the start lasts 10. The checks lie
// 0.1 s on either side of that moment, which leaves room for the fixed steps of the clock.
TEST_F(FightControllerTest, AStreamDrainsTheBarAndTheAuraHoldsIt) {
    StartFight();
    Counter inStream(Fight_Controller::StreamInPlayer), stopped(Fight_Controller::StreamStopInPlayer);
    Counter bossWin(Fight_Controller::BossWin);
    Fight_Controller::isStreamActive = true;
    ABossFight::StreamGo.Raise();
    EXPECT_EQ(inStream.n, 1);
    StepSeconds(9.9);
    EXPECT_GT(fill(), 0);
    EXPECT_EQ(bossWin.n, 0);
    StepSeconds(0.2);
    EXPECT_EQ(fill(), 0);
    EXPECT_EQ(bossWin.n, 1);

    // The aura stops a drain where it is; its release starts a new one of (fill x 20) s.
    engine::Object::DestroyImmediate(fight->gameObject());
    StartFight();
    Counter bossWin2(Fight_Controller::BossWin), stopped2(Fight_Controller::StreamStopInPlayer);
    Fight_Controller::isStreamActive = true;
    ABossFight::StreamGo.Raise();
    // Two of the twenty seconds take 0.1, so about 0.4 is left when the aura comes.
    StepSeconds(2);
    Fight_Controller::isAuraActive = true;
    AHeroFight::AuraActive.Raise();
    // Raising the aura is also what tells the listeners that the stream no longer reaches the
    // player.
    EXPECT_EQ(stopped2.n, 1);
    const float held = fill();
    EXPECT_GT(held, 0);
    EXPECT_LT(held, 0.5f);
    // The stream flag is still on during these five seconds; the bar keeps its value because of
    // the aura alone.
    StepSeconds(5);
    EXPECT_FLOAT_EQ(fill(), held);
    Fight_Controller::isAuraActive = false;
    AHeroFight::AuraDisactive.Raise();
    // The new drain is measured from the value that was held: about 0.4 x 20 = 8 s, and not the 10
    // s of a fresh fight.
    StepSeconds(held * 20 - 0.1);
    EXPECT_EQ(bossWin2.n, 0);
    StepSeconds(0.2);
    EXPECT_EQ(bossWin2.n, 1);
}

// A web drains at two fifths of a stream's speed. Ten seconds take 10 / 50 = 0.2 and leave about
// 0.3, which then lasts another 15 s.
TEST_F(FightControllerTest, AWebDrainsOverFiftySecondsPerFillUntilTheHeroIsFree) {
    StartFight();
    Counter bossWin(Fight_Controller::BossWin), inStream(Fight_Controller::StreamInPlayer);
    Fight_Controller::isStreamActive = true;
    AHeroFight::WebInHero.Raise();
    EXPECT_EQ(inStream.n, 0); // a web raises nothing
    StepSeconds(10);
    AHeroFight::WebFreeOutHero.Raise();
    const float left = fill();
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 0.5f);
    // The stream flag stays set, so it is the freeing of the hero that stops this drain.
    StepSeconds(30);
    EXPECT_FLOAT_EQ(fill(), left);
    AHeroFight::WebInHero.Raise();
    StepSeconds(left * 50 - 0.1);
    EXPECT_EQ(bossWin.n, 0);
    StepSeconds(0.2);
    EXPECT_EQ(bossWin.n, 1);
}

// Checks the shake once on its way and once after its end. Both rotations must then equal the
// identity exactly, since a small remainder would add up over repeated hits.
TEST_F(FightControllerTest, SuperHitsPunchBothCamerasAndSetThemStraightAfter) {
    MakeFight();
    fight->Camera1 = GameObject::Find("Main Camera");
    fight->Camera2 = GameObject::Create("Camera2");
    Step();
    ABossFight::ShotInBossSuper.Raise();
    StepSeconds(0.1);
    EXPECT_NE(fight->Camera2->transform()->rotation(), engine::Quaternion::identity());
    StepSeconds(0.7);
    EXPECT_EQ(fight->Camera1->transform()->rotation(), engine::Quaternion::identity());
    EXPECT_EQ(fight->Camera2->transform()->rotation(), engine::Quaternion::identity());
    // The punch goes with the ordinary effect of the hit: 0.5 + 0.1.
    EXPECT_FLOAT_EQ(fill(), 0.6f);
}

// Only a tap on the hero is not empty. The monster, a shot and the bare background all count as
// empty, and each tap is judged by what lies at its place in the world.
TEST_F(FightControllerTest, TapsOutsideTheHeroAndTheDisplayRaiseUserTappedEmpty) {
    StartFight();
    Counter empty(Fight_Controller::UserTappedEmpty), up(Fight_Controller::UserUp);
    GameObject* shot = GameObject::Create("Shot");
    shot->transform()->position({0, 3, 0});
    shot->AddComponent<engine::BoxCollider2D>()->size({1, 1});
    Step();

    TapWorld({-6, 0, 0}); // the hero
    EXPECT_EQ(empty.n, 0);
    // The release is reported even for a tap on the hero, which raised no empty tap.
    EXPECT_EQ(up.n, 1);
    TapWorld({6, 0, 0}); // the monster
    EXPECT_EQ(empty.n, 1);
    TapWorld({0, 3, 0}); // a shot
    EXPECT_EQ(empty.n, 2);
    TapWorld({0, -5, 0}); // nothing
    EXPECT_EQ(empty.n, 3);
    // The marker follows the last tap. The tolerance allows for the conversion from the world to
    // screen pixels and back.
    EXPECT_NEAR(Fight_Controller::tapPosition->transform()->position().y, -5, 1e-3f);

    // While a stream runs, an empty tap is held back; with the aura up as well, it is reported
    // again.
    Fight_Controller::isStreamActive = true;
    TapWorld({0, -5, 0});
    EXPECT_EQ(empty.n, 3);
    Fight_Controller::isAuraActive = true;
    TapWorld({0, -5, 0});
    EXPECT_EQ(empty.n, 4);
}

TEST_F(FightControllerTest, ATapOnADisplayButtonRaisesNothingAlsoOnItsRelease) {
    StartFight();
    GameObject* es = GameObject::Create("EventSystem");
    es->AddComponent<engine::EventSystem>();
    GameObject* canvas = fight->SuperAtackBtn->transform()->parent()->gameObject();
    // Lets the event system find the button under the pointer. Without a hit there, the tap would
    // count as one on the empty world.
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto* rect = dynamic_cast<engine::RectTransform*>(fight->SuperAtackBtn->transform());
    ASSERT_TRUE(rect);
    rect->sizeDelta({400, 400}); // over the middle of the screen, where the world has nothing
    Step();
    Counter empty(Fight_Controller::UserTappedEmpty), up(Fight_Controller::UserUp);
    // Given in screen pixels and not through TapWorld, because the target belongs to the display.
    engine::Input::FeedMousePosition({640, 360});
    engine::Input::FeedMouseButton(0, true);
    Step();
    engine::Input::FeedMouseButton(0, false);
    Step();
    EXPECT_EQ(empty.n, 0);
    // A tap in the world raises UserUp when it is released; here the release is swallowed along
    // with the press.
    EXPECT_EQ(up.n, 0);
}

// The first attack needs 10 s and the second 15 s. Both waits begin with the fight, so neither
// button can be used at once, and each attack starts its own wait again.
TEST_F(FightControllerTest, SuperAttacksCoolDownFromTheStartAndFromEachAttack) {
    StartFight();
    EXPECT_FALSE(buttons[0]->interactable());
    EXPECT_FALSE(buttons[1]->interactable());
    StepSeconds(9.9);
    EXPECT_FALSE(buttons[0]->interactable());
    StepSeconds(0.2);
    EXPECT_TRUE(buttons[0]->interactable());
    EXPECT_FALSE(buttons[1]->interactable());
    // 9.9 + 0.2 + 5 = 15.1 s since the start.
    StepSeconds(5);
    EXPECT_TRUE(buttons[1]->interactable());

    // The attacks are announced through the hero's events and not by pressing the buttons, so the
    // waits must hang on the events.
    AHeroFight::SuperAttack1.Raise();
    AHeroFight::SuperAttack2.Raise();
    EXPECT_FALSE(buttons[0]->interactable());
    EXPECT_FALSE(buttons[1]->interactable());
    StepSeconds(10.1);
    EXPECT_TRUE(buttons[0]->interactable());
    EXPECT_FALSE(buttons[1]->interactable());
    StepSeconds(5);
    EXPECT_TRUE(buttons[1]->interactable());
}

// The marks lie at 30 and 60 s. The clock stands at 65.1 s when the hero wins, and the 60 s after
// that pass the marks at 90 and 120 without another event.
TEST_F(FightControllerTest, CriticalTimeComesEveryThirtySecondsUntilASideWins) {
    StartFight();
    Counter critical(Fight_Controller::CriticalSituation);
    StepSeconds(29.9);
    EXPECT_EQ(critical.n, 0);
    StepSeconds(0.2);
    EXPECT_EQ(critical.n, 1);
    StepSeconds(35);
    EXPECT_EQ(critical.n, 2);

    fight->Health->fillAmount(0.999f);
    ABossFight::ShotInBoss.Raise();
    ASSERT_TRUE(fight->level_finished);
    StepSeconds(60);
    EXPECT_EQ(critical.n, 2);
}

// Follows the win in its order: the decision changes the game state at once, the end of the boss's
// speech starts a wait of 1 s before the panel, and the figures disappear 2 s after the panel.
TEST_F(FightControllerTest, AWonFightEndsOnceWithTheWinnersAndTheWinPanel) {
    StartFight(Heroes::SpiderGorva);
    // Remembered before the win, so the test checks the increase and does not depend on what was
    // counted earlier.
    const int wins = game->countWin, fights = game->CountFightScenes;
    Counter heroWin(Fight_Controller::HeroWin), levelWon(Fight_Controller::LevelWon);
    fight->Health->fillAmount(0.999f);
    ABossFight::ShotInBoss.Raise();
    ABossFight::ShotInBoss.Raise(); // a late hit starts no second ending
    EXPECT_EQ(heroWin.n, 1);
    EXPECT_TRUE(game->hero_is_win);
    EXPECT_TRUE(game->levelIsDone);
    EXPECT_EQ(game->countWin, wins + 1);
    EXPECT_EQ(game->CountFightScenes, fights + 1);

    // The ending waits for this event; until it comes the fight is decided but no panel is due.
    ABossFight::BossFailEndSpeak.Raise();
    StepSeconds(0.9);
    EXPECT_FALSE(display->Winscreen->activeSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(display->Winscreen->activeSelf());
    EXPECT_EQ(levelWon.n, 1);
    EXPECT_TRUE(logged("Start win level"));
    EXPECT_FALSE(game->isFightLevel);
    EXPECT_FALSE(game->isRoadLevel);
    // No "PersonageType" stored: the current costume's winning figure.
    GameObject* winner = GameObject::Find("Win2(Clone)");
    ASSERT_TRUE(winner);
    EXPECT_EQ(winner->transform()->position(), Vector3(-5, 0, 0));
    // Any one of the three families may appear, so the loop looks for each of them and expects
    // exactly one, always at the same place.
    int families = 0;
    for (int i = 0; i < 3; ++i)
        if (auto* f = GameObject::Find("Family" + std::to_string(i) + "(Clone)")) {
            ++families;
            EXPECT_EQ(f->transform()->position(), Vector3(4, 0, 0));
        }
    EXPECT_EQ(families, 1);
    EXPECT_TRUE(fight->Hero->activeSelf());
    // The panel came at 1 s and the clock now shows 2.9 s, just short of the 3 s at which the
    // figures go.
    StepSeconds(1.8); // the figures go 2 s after the panel
    EXPECT_TRUE(fight->Hero->activeSelf());
    StepSeconds(0.3);
    EXPECT_FALSE(fight->Hero->activeSelf());
    EXPECT_FALSE(fight->Boss->activeSelf());
    // The panel dropped every subscription.
    EXPECT_FALSE(
        ABossFight::ShotInBoss.Contains(Fight_Controller::CallBack(fight, &Fight_Controller::PlusHealth)));
}

// The stored number 4 wins over the costume of the fight, which without a stored value gives
// figure 2. The ending is called directly, so no wait is needed.
TEST_F(FightControllerTest, TheStoredCostumeChoosesTheWinningFigure) {
    KWB::BufferManager::SetVar("PersonageType", 4);
    StartFight(Heroes::SpiderGorva);
    fight->WinLevel();
    EXPECT_TRUE(GameObject::Find("Win4(Clone)"));
    EXPECT_FALSE(GameObject::Find("Win2(Clone)"));
}

TEST_F(FightControllerTest, ALostFightShowsTheFailPanelAndLeavesTheFightFlag) {
    StartFight();
    const int fights = game->CountFightScenes;
    fight->Health->fillAmount(0.04f);
    ABullet_fight::ShotInPlayer.Raise();
    EXPECT_TRUE(game->boss_is_win);
    EXPECT_EQ(game->CountFightScenes, fights + 1);
    // Set after the decision, so that its being cleared below must be the work of the ending.
    Fight_Controller::isStreamActive = true;
    ABossFight::BossWinEndSpeak.Raise();
    StepSeconds(1.1);
    EXPECT_TRUE(display->FallScreen->activeSelf());
    // Unlike a win, which clears this flag together with showing its panel.
    EXPECT_TRUE(game->isFightLevel);
    EXPECT_FALSE(game->hero_is_win);
    EXPECT_FALSE(Fight_Controller::isStreamActive);
}

// Destroys the controller while its ending is still waiting. The delayed steps must go with it and
// touch neither the panel nor the figures.
TEST_F(FightControllerTest, EndingsPendingWhenTheControllerGoesDoNothing) {
    StartFight();
    fight->Health->fillAmount(0.999f);
    ABossFight::ShotInBoss.Raise();
    // Taken beforehand, because the controller cannot be asked for its hero once it is destroyed.
    GameObject* hero = fight->Hero.get();
    ABossFight::BossFailEndSpeak.Raise();
    // Takes effect in the Step that follows, in contrast to DestroyImmediate.
    engine::Object::Destroy(fight->gameObject());
    Step();
    // Longer than the 3 s the whole ending would take, so the panel and the hiding of the figures
    // would both have shown by now.
    StepSeconds(4);
    EXPECT_FALSE(display->Winscreen->activeSelf());
    EXPECT_TRUE(hero->activeSelf());
    EXPECT_FALSE(logged("Start win level"));
}

// Here the controller stays alive and it is the navigation event that cancels the ending, so the
// hero can still be reached through it afterwards.
TEST_F(FightControllerTest, LeavingByANavigationButtonDropsThePendingEnding) {
    StartFight();
    fight->Health->fillAmount(0.999f);
    ABossFight::ShotInBoss.Raise();
    ABossFight::BossFailEndSpeak.Raise();
    KWB::SceneManagement::GoToSceneButtonExtended::GoToIntroPressed().Raise();
    StepSeconds(4);
    EXPECT_FALSE(display->Winscreen->activeSelf());
    EXPECT_TRUE(fight->Hero->activeSelf());
}

TEST_F(FightControllerTest, WithoutABarHitsAndDrainsDoNothing) {
    MakeFight();
    // Removed before the first frame, so the start too has to manage without a bar.
    fight->Health = nullptr;
    Step();
    Counter heroWin(Fight_Controller::HeroWin), bossWin(Fight_Controller::BossWin);
    // With a bar each round would take away about 0.04 (+0.01 - 0.05), and the boss would win from
    // 0.5 in the 13th round. 200 rounds are therefore far more than enough.
    for (int i = 0; i < 200; ++i) {
        ABossFight::ShotInBoss.Raise();
        ABullet_fight::ShotInPlayer.Raise();
    }
    Fight_Controller::isStreamActive = true;
    ABossFight::StreamGo.Raise();
    // Three times as long as a stream needs to drain the half-full bar.
    StepSeconds(30);
    EXPECT_EQ(heroWin.n + bossWin.n, 0);
}

// The names cannot be formed from the enumerators: LavaMonster gives "Fight_Meteor" and
// SpiderMonster the plural "Fight_Spiders". The function is static, so no fight has to be built.
TEST_F(FightControllerTest, AnalyticsNamesFollowTheMonster) {
    EXPECT_EQ(Fight_Controller::AnalyticsName(Bosses::LavaMonster), "Fight_Meteor");
    EXPECT_EQ(Fight_Controller::AnalyticsName(Bosses::SpiderMonster), "Fight_Spiders");
    EXPECT_EQ(Fight_Controller::AnalyticsName(Bosses::OrangeMonster), "Fight_Orange");
}

} // namespace
} // namespace fights_test
