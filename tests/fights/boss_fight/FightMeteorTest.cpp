// The fight heroes and the lava monster in "Fight_Meteor": each costume's figure, tap and super attack 2, the
// hero's states (aura, fall in super attack 1, web, vine) and the buttons they block, and the monster's
// delayed stream and ending.
#include "FightFixture.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "fights/boss_fight/ABullet_fight.h"
#include "fights/boss_fight/AuraButton.h"
#include "fights/boss_fight/C_StripMove.h"
#include "fights/boss_fight/CostumeHeroes.h"
#include "fights/boss_fight/LavaMonster_fight_controller.h"
#include "fights/boss_fight/SuperAttack2Button.h"
#include "fights/boss_fight/SuperAttackButton.h"
#include "fights/boss_fight/webMoved.h"

#include <gtest/gtest.h>

namespace fights_test {
namespace {

// Plays the real meteor scene by raising static events, feeding pointer taps and stepping the
// fixed clock, then reads the outcome from animation names, the bar's fill, event counters and
// pool counts. A test calls Load first, because that fills the pointers the helpers dereference.
// Raising ShotInPlayer by hand stands for a landed shot where only the hero's reaction matters.
// Handlers run inside Raise, so many checks follow without a step, while timed effects are
// bracketed by a wait just short of and just past the moment. The stream flag and the time scale
// are static, shared by hero, monster and tests.
class FightMeteorTest : public engine::testing::EngineFixture {
protected:
    /// Loads the fight with `hero` chosen; the monster's rolls are stopped unless `rolls`.
    void Load(Heroes costume = Heroes::SuperGorva, bool rolls = false, bool heroWon = false) {
        // The scene is loaded twice. The first load yields the game state, and the second starts
        // the fight with the costume and the won flag already set, as the controller picks its
        // figure at the start.
        engine::SceneManager::LoadScene("Fight_Meteor");
        Step(2);
        game = C_Game_Controller::Instance();
        ASSERT_NE(game, nullptr);
        game->currentHero = costume;
        game->hero_is_win = heroWon;
        engine::SceneManager::LoadScene("Fight_Meteor");
        Step(3);
        fight = engine::Object::FindObjectOfType<Fight_Controller>();
        ASSERT_TRUE(fight && fight->Hero);
        hero = fight->Hero->GetComponent<CostumeHeroFight>();
        monster = engine::Object::FindObjectOfType<LavaMonster_fight_controller>();
        ASSERT_TRUE(hero && monster);
        // The repeating roll would add random throws and streams to the timed checks. Only the
        // repeat is cancelled, so a test can still start GoStream or call GoBullet itself.
        if (!rolls) monster->CancelInvoke("GoBullet");
        cam = engine::Camera::main();
    }
    float fill() const { return fight->Health->fillAmount(); }
    // Gives the animation on track 0, or an empty string when nothing plays there.
    std::string anim() const {
        auto e = hero->animatorSkeleton->animationState().GetCurrent(0);
        return e ? e->animationName() : "";
    }
    void TapWorld(Vector3 world) {
        const Vector3 s = cam->WorldToScreenPoint(world);
        engine::Input::FeedMousePosition({s.x, s.y});
        // Press and release each get their own frame, so a tap moves the clock on by two frames.
        engine::Input::FeedMouseButton(0, true);
        Step();
        engine::Input::FeedMouseButton(0, false);
        Step();
    }
    void TapMonster() { TapWorld({6.5f, -1, 0}); }
    static int Out(const std::string& pool) { return PoolOut(pool); }

    C_Game_Controller* game = nullptr;
    Fight_Controller* fight = nullptr;
    CostumeHeroFight* hero = nullptr;
    LavaMonster_fight_controller* monster = nullptr;
    engine::Camera* cam = nullptr;
};

// One name serves three checks: the figure, the hero's row and the sprite on the second super
// button. super2Hits is how many times super attack 2 must raise ShotInBossSuper2.
struct CostumeCase {
    Heroes hero;
    const char* picture;
    int super2Hits;
};

TEST_F(FightMeteorTest, EachCostumeFightsWithItsFigureTapAndSuperAttack) {
    const CostumeCase cases[] = {{Heroes::SuperGorva, "SuperGorva", 1},
                                 {Heroes::GorvaBetman, "GorvaBetman", 1},
                                 {Heroes::SpiderGorva, "SpiderGorva", 1},
                                 {Heroes::IronGorva, "IronGorva", 1},
                                 {Heroes::GorvaHulk, "GorvaHulk", 1}};
    for (const CostumeCase& c : cases) {
        SCOPED_TRACE(c.picture);
        Load(c.hero);
        EXPECT_EQ(fight->Hero->name(), c.picture);
        EXPECT_EQ(hero->row().hero, c.picture);
        auto* picture = fight->SuperAtackBtn2->GetComponent<engine::Image>();
        ASSERT_TRUE(picture && picture->sprite());
        EXPECT_EQ(picture->sprite()->name(), c.picture);

        // A tap's weapon reaches the monster before its hide delay: one ordinary hit.
        Counter hits(ABossFight::ShotInBoss);
        const float before = fill();
        TapMonster();
        // The extra 0.05 s puts the checks just after the hide delay, when the hit has been
        // counted and the weapon must be gone again.
        StepSeconds(hero->row().hideDelay + 0.05);
        EXPECT_EQ(hits.n, 1);
        // One ordinary hit moves the bar by a hundredth, for example from 0.50 to 0.51.
        EXPECT_NEAR(fill(), before + 0.01f, 1e-4f);
        EXPECT_FALSE(hero->weapon->activeSelf());

        // Super attack 2 once its cooldown is over.
        StepSeconds(15.5);
        Counter heavy(ABossFight::ShotInBossSuper2);
        // The attack begins inside Raise, so the busy flag and the slowed clock are checked before
        // any frame passes. Four seconds later both must be back to normal.
        SuperAttack2Button::OnButtonSuperDown.Raise();
        EXPECT_TRUE(hero->hukInProcess);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.6f);
        StepSeconds(4);
        EXPECT_FALSE(hero->hukInProcess);
        EXPECT_EQ(heavy.n, c.super2Hits);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        EXPECT_EQ(anim(), "Idle");
    }
}

TEST_F(FightMeteorTest, ASecondTapThrowsAgainWithoutRestartingTheHitAnimation) {
    Load(Heroes::GorvaBetman);
    TapMonster();
    auto first = hero->animatorSkeleton->animationState().GetCurrent(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->animationName(), "hit_batman");
    StepSeconds(0.2);
    TapMonster();
    // Compares track entries, not names: a restarted animation would have the same name but a new
    // entry.
    EXPECT_EQ(hero->animatorSkeleton->animationState().GetCurrent(0), first);
    EXPECT_TRUE(hero->weapon->activeSelf());
    StepSeconds(1.2);
    EXPECT_EQ(anim(), "Idle");
}

// Five taps come about half a second apart, so the last is some 2 s after the first. The pose
// still stands 0.9 s after that last tap, which a timer counted from the first tap would not
// allow, and it is gone at 1.15 s.
TEST_F(FightMeteorTest, TheSuperCostumeHoldsItsPoseUntilOneSecondAfterTheLastTap) {
    Load(Heroes::SuperGorva);
    for (int i = 0; i < 4; ++i) {
        TapMonster();
        StepSeconds(0.5);
    }
    TapMonster();
    StepSeconds(0.9);
    EXPECT_EQ(anim(), "hit_superman_idel");
    StepSeconds(0.25);
    EXPECT_EQ(anim(), "Idle");
    EXPECT_FALSE(hero->hitInProcess);
}

TEST_F(FightMeteorTest, TheAuraHoldsOffShotsAndPausesTheStreamDrain) {
    Load();
    // A stream started this way holds from about 1 s to 5 s. The checks at 2, 3 and 3.5 s all fall
    // inside it, so a still bar can only come from the aura.
    monster->StartCoroutine("GoStream");
    StepSeconds(2);
    ASSERT_TRUE(Fight_Controller::isStreamActive);
    AuraButton::OnButtonAuraDown.Raise();
    EXPECT_TRUE(hero->auraIsactive);
    EXPECT_TRUE(hero->aura->activeSelf());
    const float held = fill();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(fill(), held);
    Counter hits(Fight_Controller::UserTappedEmpty);
    ABullet_fight::ShotInPlayer.Raise();
    EXPECT_EQ(anim(), "ProtectInAura");
    EXPECT_EQ(Fight_Controller::UserTappedEmpty.count(), 1u); // the counter alone: no Hit under the shield
    AuraButton::OnButtonAuraUp.Raise();
    EXPECT_FALSE(hero->aura->activeSelf());
    StepSeconds(0.5);
    EXPECT_LT(fill(), held); // the drain goes on while the stream holds the hero
}

TEST_F(FightMeteorTest, AShotInSuperAttackOneSendsTheHeroBackAtFullTime) {
    Load();
    StepSeconds(10.5);
    Counter super1(AHeroFight::SuperAttack1);
    SuperAttackButton::OnButtonSuperDown.Raise();
    EXPECT_EQ(super1.n, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.6f);
    // Long enough for the hero to have left its start towards the monster, so the shot interrupts
    // it on the way.
    StepSeconds(0.1);
    EXPECT_GT(hero->transform()->position().x, hero->startPos.x);
    ABullet_fight::ShotInPlayer.Raise();
    // The abort restores full speed inside the raise. The way back to the start takes a moment
    // longer and is checked after 0.15 s.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    StepSeconds(0.15);
    EXPECT_NEAR(hero->transform()->position().x, hero->startPos.x, 1e-3f);
    EXPECT_EQ(anim(), "weight_hit");
    EXPECT_FALSE(hero->hukInProcess);
    // Both renewals (the abort and the end of the fall) leave one tap handler.
    StepSeconds(1.5);
    EXPECT_EQ(anim(), "Idle");
    EXPECT_EQ(Fight_Controller::UserTappedEmpty.count(), 1u);
    AuraButton::OnButtonAuraDown.Raise();
    // Raising the aura takes the tap handler off. An empty event shows that no second copy was
    // left behind by the two renewals.
    EXPECT_TRUE(Fight_Controller::UserTappedEmpty.empty());
}

TEST_F(FightMeteorTest, SuperAttackOneLandsOnTheMonsterAndTheHeroComesBack) {
    Load();
    // Waits out the cooldown of super attack 1, which starts with the fight.
    StepSeconds(10.5);
    Counter super(ABossFight::ShotInBossSuper);
    SuperAttackButton::OnButtonSuperDown.Raise();
    StepSeconds(2);
    EXPECT_EQ(super.n, 1);
    EXPECT_FALSE(hero->hukInProcess);
    EXPECT_NEAR(hero->transform()->position().x, hero->startPos.x, 1e-3f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(anim(), "Idle");
}

TEST_F(FightMeteorTest, AWebFreesTheHeroByItself) {
    Load();
    Counter free(AHeroFight::CanCreateBulletTrue);
    webMoved::ShotInPlayer.Raise();
    EXPECT_TRUE(hero->webInHero);
    // The web borrows the stream flag as its hold on the hero, although no stream runs. The
    // monster may not shoot until the hero is free.
    EXPECT_TRUE(Fight_Controller::isStreamActive);
    EXPECT_FALSE(monster->canCreateBullet);
    EXPECT_EQ(anim(), "remove_web");
    StepSeconds(2.1);
    // The release is announced exactly once, and that event gives the monster its right to shoot
    // back.
    EXPECT_EQ(free.n, 1);
    EXPECT_FALSE(hero->webInHero);
    EXPECT_FALSE(Fight_Controller::isStreamActive);
    EXPECT_TRUE(monster->canCreateBullet);
    EXPECT_EQ(anim(), "Idle");
}

TEST_F(FightMeteorTest, AVineHoldsTheHeroUntilItsFigureIsTapped) {
    Load();
    C_StripMove::ShotInPlayer.Raise();
    EXPECT_TRUE(hero->stripInHero);
    StepSeconds(2.9);
    // The pointing finger and its animation may be unset, so the hint is checked only when both
    // are there. It must start between 2.9 s and 3.1 s after the vine takes hold.
    const bool hint = hero->finger && hero->finger->finger.isSet();
    if (hint) {
        EXPECT_FALSE(hero->finger->IsPlaying());
    }
    StepSeconds(0.2);
    if (hint) {
        EXPECT_TRUE(hero->finger->IsPlaying());
    }
    ABullet_fight::ShotInPlayer.Raise(); // a tied hero does not fall
    StepSeconds(3);
    EXPECT_EQ(anim(), "tied_idel");
    EXPECT_TRUE(hero->stripInHero);
    // The tap goes 1.3 units above the start position, onto the figure. By then about 6 s have
    // passed, which shows that a vine, unlike a web, does not let go with time.
    TapWorld({hero->startPos.x, hero->startPos.y + 1.3f, 0});
    EXPECT_FALSE(hero->stripInHero);
    EXPECT_FALSE(Fight_Controller::isStreamActive);
    EXPECT_EQ(anim(), "Idle");
    EXPECT_EQ(Out("SpikyExplosion"), 1);
    StepSeconds(1.1);
    EXPECT_EQ(Out("SpikyExplosion"), 0);
}

TEST_F(FightMeteorTest, ButtonsDoNothingWhileAStreamWebVineOrAuraHoldsTheHero) {
    const char* holds[] = {"stream", "web", "vine", "aura"};
    for (const char* h : holds) {
        SCOPED_TRACE(h);
        Load();
        // Outlasts both super-attack cooldowns, so a refused press is due to the hold and not to a
        // button still cooling down.
        StepSeconds(15.5);
        const std::string hold = h;
        if (hold == "stream") Fight_Controller::isStreamActive = true;
        if (hold == "web") webMoved::ShotInPlayer.Raise();
        if (hold == "vine") C_StripMove::ShotInPlayer.Raise();
        if (hold == "aura") AuraButton::OnButtonAuraDown.Raise();
        Counter one(AHeroFight::SuperAttack1), two(AHeroFight::SuperAttack2);
        SuperAttackButton::OnButtonSuperDown.Raise();
        SuperAttack2Button::OnButtonSuperDown.Raise();
        EXPECT_EQ(one.n + two.n, 0);
        EXPECT_FALSE(hero->hukInProcess);
        // Web and vine block the aura as well. A stream does not, and in the aura case it is
        // already up, so those two are left out.
        if (hold == "web" || hold == "vine") {
            AuraButton::OnButtonAuraDown.Raise();
            EXPECT_FALSE(hero->auraIsactive);
        }
        // The flag is static and is cleared here so that one case's hold does not reach into the
        // next.
        Fight_Controller::isStreamActive = false;
    }
}

TEST_F(FightMeteorTest, ARollOfFiveStreamsFromOneToFiveSecondsAndTheNextTwoTicksDoNothing) {
    Load(Heroes::SuperGorva, true);
    // The repeat set up by the scene is dropped and started again beside the stream, so that both
    // count from the same moment.
    monster->CancelInvoke("GoBullet");
    Counter go(ABossFight::StreamGo), stop(ABossFight::StreamStop);
    monster->StartCoroutine("GoStream"); // what a roll below 20 starts
    monster->InvokeRepeating("GoBullet", 2, 2);
    // A marker: a tick that rolled would overwrite it, so finding -1 later proves that the ticks
    // returned early.
    monster->res = -1;
    StepSeconds(0.95);
    EXPECT_FALSE(Fight_Controller::isStreamActive);
    StepSeconds(0.1);
    EXPECT_TRUE(Fight_Controller::isStreamActive);
    EXPECT_EQ(go.n, 1);
    EXPECT_EQ(Out("FireStream"), 1);
    const float before = fill();
    // Brings the clock to 4.85 s, still inside the stream. The next 0.2 s crosses its end at 5 s.
    StepSeconds(3.8);
    EXPECT_LT(fill(), before);
    EXPECT_EQ(monster->res, -1); // the ticks at 2 s and 4 s rolled nothing
    StepSeconds(0.2);
    EXPECT_FALSE(Fight_Controller::isStreamActive);
    EXPECT_EQ(stop.n, 1);
    EXPECT_EQ(Out("FireStream"), 0);
    EXPECT_TRUE(monster->canCreateBullet);
}

TEST_F(FightMeteorTest, TwoStreamsEachReturnTheirOwnObject) {
    Load();
    monster->StartCoroutine("GoStream");
    StepSeconds(1.5);
    monster->BackInIdle(); // a hit's return to idle lets the next roll start a second stream
    monster->StartCoroutine("GoStream");
    StepSeconds(1.1);
    EXPECT_EQ(Out("FireStream"), 2);
    StepSeconds(2.5); // the first ends
    EXPECT_EQ(Out("FireStream"), 1);
    StepSeconds(1.5);
    EXPECT_EQ(Out("FireStream"), 0);
}

TEST_F(FightMeteorTest, WithTheHeroAlreadyWonTheLavaMonsterNeverAttacks) {
    // Rolls are left on, so a missing repeat comes from the monster and not from Load cancelling
    // it.
    Load(Heroes::SuperGorva, true, true);
    EXPECT_FALSE(monster->IsInvoking("GoBullet"));
}

TEST_F(FightMeteorTest, TheEndingWithoutAStreamRaisesStreamStopTwice) {
    Load();
    Counter stop(ABossFight::StreamStop);
    fight->HeroWinBlock();
    EXPECT_EQ(stop.n, 2);
    EXPECT_EQ(anim(), "heroic_idle");
    EXPECT_TRUE(hero->finish);
    // The hero must have unsubscribed its fall, or a shot landing after the win would break the
    // victory pose. The callback built here matches the subscribed one by object and method.
    EXPECT_FALSE(ABullet_fight::ShotInPlayer.Contains(AHeroFight::Callback(hero, &AHeroFight::Fall)));
}

TEST_F(FightMeteorTest, AMissingShotPoolIsLoggedOnceAndTheThrowSkipped) {
    Load();
    GameObject* stray = GameObject::Create("NoSuchShot");
    // Both templates get the same object without a pool, so whichever one a throw picks, the
    // lookup fails.
    monster->TemplateBulletName1 = stray;
    monster->TemplateBulletName2 = stray;
    monster->indexStream = 0;
    monster->indexBullet = 100;
    monster->GoBullet();
    monster->GoBullet();
    EXPECT_EQ(countLogged("no pool \"NoSuchShot\"; the throw is skipped"), 1);
    EXPECT_FALSE(monster->bullet);
}

TEST_F(FightMeteorTest, SuperAttackTwoEffectsReturnThemselvesAndAnAbortHidesThemAtOnce) {
    Load(Heroes::GorvaBetman);
    StepSeconds(15.5);
    SuperAttack2Button::OnButtonSuperDown.Raise();
    StepSeconds(0.3);
    EXPECT_EQ(Out("TornadoBat"), 1);
    ABullet_fight::ShotInPlayer.Raise();
    // No frame has passed since the shot: an abort returns the effect itself instead of waiting
    // for its lifetime.
    EXPECT_EQ(Out("TornadoBat"), 0);
    EXPECT_FALSE(hero->hukInProcess);
    // Covers the fall and the cooldown, so the second attack can start and this time run to its
    // end.
    StepSeconds(16);
    SuperAttack2Button::OnButtonSuperDown.Raise();
    StepSeconds(2);
    // The attack is over while its hit effect is still out. Effects outlive the attack and go back
    // by their own lifetime within the next 2.5 s.
    EXPECT_FALSE(hero->hukInProcess);
    EXPECT_EQ(Out("AuraHitBat"), 1);
    StepSeconds(2.5);
    EXPECT_EQ(Out("TornadoBat") + Out("AuraHitBat"), 0);
}

TEST_F(FightMeteorTest, AfterAFallInAStreamTheStreamsEndRenewsTapping) {
    Load();
    // The flag and the events are set by hand in place of a real stream, so the test decides when
    // it ends.
    Fight_Controller::isStreamActive = true;
    Fight_Controller::StreamInPlayer.Raise();
    EXPECT_EQ(anim(), "Protect");
    ABullet_fight::ShotInPlayer.Raise();
    StepSeconds(1.3);
    EXPECT_EQ(anim(), "Protect");
    // The fall is over but the stream still holds the hero, so it returns to guarding and tapping
    // stays off. Renewing it here would let the player attack during a stream.
    EXPECT_TRUE(Fight_Controller::UserTappedEmpty.empty());
    // The flag drops before the event is raised, so a handler that reads it finds the stream over.
    Fight_Controller::isStreamActive = false;
    Fight_Controller::StreamStopInPlayer.Raise();
    EXPECT_EQ(anim(), "Idle");
    EXPECT_EQ(Fight_Controller::UserTappedEmpty.count(), 1u);
}

TEST_F(FightMeteorTest, EveryFlightKindOfBothMeteorsLandsOnTheHero) {
    Load();
    for (engine::GameObject* shot : {monster->TemplateBulletName1.get(), monster->TemplateBulletName2.get()})
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(shot->name() + " kind " + std::to_string(k));
            // The counter lives for one throw, so each of the six (two templates, three kinds)
            // starts from zero and must land exactly once.
            Counter landed(ABullet_fight::ShotInPlayer);
            const MonsterThrow& t = monster->row().throws[static_cast<std::size_t>(k)];
            ASSERT_NE(ThrowShot(shot->name(), monster->start_pos->position(), t), nullptr);
            StepSeconds(2.5);
            EXPECT_EQ(landed.n, 1);
            StepSeconds(1.5); // the fall ends
        }
}

} // namespace
} // namespace fights_test
