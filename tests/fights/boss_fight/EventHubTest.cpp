// The fights' static events: every one takes a handler of its owner's delegate type, and an engine start
// leaves each one empty and the fight controller's static state cleared.
#include "engine/core/StaticReset.h"
#include "engine/testing/EngineFixture.h"
#include "fights/boss_fight/ABossFight.h"
#include "fights/boss_fight/ABullet_fight.h"
#include "fights/boss_fight/AHeroFight.h"
#include "fights/boss_fight/AuraButton.h"
#include "fights/boss_fight/C_SmallCloud.h"
#include "fights/boss_fight/C_StripMove.h"
#include "fights/boss_fight/Fight_Controller.h"
#include "fights/boss_fight/ShotKinds.h"
#include "fights/boss_fight/SuperAttack2Button.h"
#include "fights/boss_fight/SuperAttackButton.h"
#include "fights/boss_fight/webMoved.h"
#include "fights/celebration/BalloonCenter.h"
#include "fights/final_fight/AAllFightBossController.h"
#include "fights/final_fight/AllFightController.h"
#include "fights/final_fight/C_MainBoss.h"
#include "fights/final_fight/DropPesonResiverAllFight.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Plain = std::vector<engine::Event<>*>;

// Returns the addresses of the static events that carry no arguments, so one loop can subscribe
// to, raise or check them all. The list is built anew on each call but points at the same events
// each time. An event that carries an argument has another type and cannot stand here; the reset
// test handles those one by one. A new event without arguments is covered only once it is added to
// this list.
Plain PlainEvents() {
    return {&Fight_Controller::LevelWon,
            &Fight_Controller::CriticalSituation,
            &Fight_Controller::TimeEnd,
            &Fight_Controller::StreamInPlayer,
            &Fight_Controller::StreamStopInPlayer,
            &Fight_Controller::UserTappedEmpty,
            &Fight_Controller::UserUp,
            &Fight_Controller::BossWin,
            &Fight_Controller::HeroWin,
            &AHeroFight::Shot,
            &AHeroFight::AuraActive,
            &AHeroFight::AuraDisactive,
            &AHeroFight::CanCreateBulletFalse,
            &AHeroFight::WebInHero,
            &AHeroFight::CanCreateBulletTrue,
            &AHeroFight::WebFreeOutHero,
            &AHeroFight::HeroFall,
            &AHeroFight::SuperAttack1,
            &AHeroFight::SuperAttack2,
            &AHeroFight::SuperAttack2Finish,
            &AuraButton::OnButtonAuraDown,
            &AuraButton::OnButtonAuraUp,
            &SuperAttackButton::OnButtonSuperDown,
            &SuperAttackButton::OnButtonSuperUp,
            &SuperAttack2Button::OnButtonSuperDown,
            &SuperAttack2Button::OnButtonSuperUp,
            &ABossFight::ShotInBoss,
            &ABossFight::ShotInBossSuper,
            &ABossFight::ShotInBossSuper2,
            &ABossFight::BossFailEndSpeak,
            &ABossFight::BossWinEndSpeak,
            &ABossFight::StreamGo,
            &ABossFight::StreamStop,
            &ABullet_fight::ShotInPlayer,
            &C_Spike_fight::ShotInSpike,
            &C_SlugSpike_fight::ShotInSpike,
            &C_BrownSpike_fight::ShotInSpike,
            &C_OrangeSpike_fight::ShotInSpike,
            &webMoved::ShotInPlayer,
            &C_StripMove::ShotInPlayer,
            &C_StripMove::ShotInAura,
            &C_SmallCloud::ShotInCloud,
            &AllFightController::HeroesWin,
            &AllFightController::BossesWin,
            &AllFightController::MoveCam,
            &AllFightController::DestroyAllBoss,
            &AllFightController::ReturnHero,
            &AllFightController::ScoreDownHero,
            &AllFightController::ScoreDownBoss,
            &AllFightController::TappedOn,
            &C_MainBoss::CreateM,
            &C_MainBoss::CamShake,
            &AAllFightBossController::BossDeath,
            &DropPesonResiverAllFight::TakePos};
}

using FightEventHub = engine::testing::EngineFixture;

// Fills the events and the controller's static state, proves that the handlers are really
// attached, then resets and expects nothing to be left. The check before the reset matters:
// without it, an event that ignored its handler would look as if it had been cleared.
TEST_F(FightEventHub, ResetClearsEveryEventAndTheControllersStatics) {
    int calls = 0;
    // One shared handler counts for every event. It refers to a local variable, so it must not be
    // raised after this test; the reset below takes it off again.
    for (auto* e : PlainEvents())
        e->Add(Fight_Controller::CallBack([&] { ++calls; }));
    // The four events with arguments get handlers that do nothing. They are not raised here; they
    // only have to be non-empty before the reset.
    AllFightController::MoveCamBack.Add(AllFightController::CallBack2([](engine::Vector3) {}));
    AAllFightBossController::ShootInBoss.Add(AAllFightBossController::CallBack2([](int) {}));
    DropPesonResiverAllFight::StandInPosition.Add(DropPesonResiverAllFight::CallBack2([](std::string) {}));
    BalloonCenter::OnPop.Add(BalloonCenter::Callback([](engine::Transform*, bool) {}));
    // Both flags are set to the opposite of what is expected later, so that the reset has
    // something to clear.
    Fight_Controller::isAuraActive = true;
    Fight_Controller::isStreamActive = true;
    for (auto* e : PlainEvents())
        e->Raise();
    // One handler and one raise for each entry. An event listed twice would hold two handlers and
    // be raised twice, adding 4 where its two entries allow 2, so this also catches duplicates in
    // the list.
    EXPECT_EQ(calls, static_cast<int>(PlainEvents().size()));

    // Nothing in the test destroys this object, so the reference can only become unset through the
    // reset.
    Fight_Controller::tapPosition = engine::GameObject::Create("tap");
    // Runs the static reset directly, without starting a second engine.
    engine::StaticReset::ResetAll();
    {
        for (auto* e : PlainEvents())
            EXPECT_TRUE(e->empty());
        EXPECT_TRUE(AllFightController::MoveCamBack.empty());
        EXPECT_TRUE(AAllFightBossController::ShootInBoss.empty());
        EXPECT_TRUE(DropPesonResiverAllFight::StandInPosition.empty());
        EXPECT_TRUE(BalloonCenter::OnPop.empty());
        EXPECT_FALSE(Fight_Controller::isAuraActive);
        EXPECT_FALSE(Fight_Controller::isStreamActive);
        EXPECT_FALSE(Fight_Controller::tapPosition.isSet());
    }
}

// The buttons' methods are called directly, without pointer input, so only the path from the
// button to its static event is tested.
TEST_F(FightEventHub, ButtonsRaiseTheirEventsOnlyToListeners) {
    auto* aura = engine::GameObject::Create("Aura")->AddComponent<AuraButton>();
    auto* super1 = engine::GameObject::Create("S1")->AddComponent<SuperAttackButton>();
    std::vector<std::string> got;
    // Raised before anyone subscribes. It must leave no trace: the log at the end holds only one
    // "aura down", so nothing is kept for later listeners.
    aura->AuraOnO(); // nobody listens: nothing to see, nothing breaks
    // The handlers write to a local log and stay on the static events when the test ends; the
    // emptying at the next engine start is what takes them off.
    AuraButton::OnButtonAuraDown.Add(AuraButton::CallBack([&] { got.push_back("aura down"); }));
    AuraButton::OnButtonAuraUp.Add(AuraButton::CallBack([&] { got.push_back("aura up"); }));
    SuperAttackButton::OnButtonSuperDown.Add(
        SuperAttackButton::CallBack([&] { got.push_back("super down"); }));
    aura->AuraOnO();
    aura->AuraOffO();
    super1->SuperOn();
    // Nobody subscribed to the release of this button, so the call adds no entry to the log.
    super1->SuperOff();
    // Compares order as well as content: each handler has run by the time the button's method
    // returns, with no frame in between.
    EXPECT_EQ(got, (std::vector<std::string>{"aura down", "aura up", "super down"}));
}

} // namespace
