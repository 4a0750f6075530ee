// The space level: stars by the bar, the end once, the repair kit, health, the gun and the animations.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Slider.h"
#include "game/flow/C_Game_Controller.h"
#include "levels/travel/LevelProgress.h"
#include "levels/travel/ShuttleController.h"
#include "levels/travel/ShuttleGameManager.h"
#include "levels/travel/SpaceGun.h"
#include "levels/travel/SpaceMeteors.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// Plays a ten-second space level against a scene built in code and checks its scoring, health,
// repair kits, shooting and star panel. The manager fills the slider over gameTime; either the
// full bar or the loss of the last heart ends the level, and the bar's value at that moment
// becomes the stars handed to LevelProgress. SetUp ends with a Step, so each test begins with a
// running level, and tests then call the shuttle and gun directly instead of feeding touches or
// collisions.
class SpaceLevelTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game = GameObject::Create("State")->AddComponent<C_Game_Controller>();
        game->currentHero = Heroes::IronGorva;
        GameObject* c = GameObject::Create("Main Camera");
        c->tag("MainCamera");
        c->transform()->position({0, 0, -10});
        auto* cam = c->AddComponent<engine::Camera>();
        cam->orthographic(true);
        cam->orthographicSize(5);
        cam->aspect(16.f / 9.f);

        manager = GameObject::Create("Manager")->AddComponent<ShuttleGameManager>();
        manager->gameTime = 10;
        slider = GameObject::Create("Bar", true)->AddComponent<engine::Slider>();
        manager->slider = slider;
        progress = GameObject::Create("Panel", true)->AddComponent<LevelProgress>();
        manager->levelProgress = progress;
        manager->meteorSpawner = GameObject::Create("Spawner")->AddComponent<MeteorSpawner>();

        GameObject* shelf = GameObject::Create("Templates");
        // The kit and shot templates hang under this inactive shelf, which keeps them out of the
        // counts of kits() and shots(): those see only spawned copies.
        shelf->SetActive(false);
        GameObject* kit = GameObject::Create("Kit");
        kit->transform()->SetParent(shelf->transform());
        kit->AddComponent<Heal>();
        GameObject* shot = GameObject::Create("Shot");
        shot->transform()->SetParent(shelf->transform());
        shot->AddComponent<Projectile>();

        GameObject* s = GameObject::Create("IronGorva");
        s->tag("Shuttle");
        s->SetActive(false);
        s->transform()->position({-6, 0, 0});
        shuttle = s->AddComponent<IronManShuttleController>();
        shuttle->heal = kit->GetComponent<Heal>();
        for (int i = 0; i < 3; ++i)
            shuttle->healthDisplayed.push_back(GameObject::Create("Heart" + std::to_string(i)));
        GameObject* g = GameObject::Create("Gun", s->transform());
        g->transform()->localPosition({1, 0, 0});
        gun = g->AddComponent<GunController>();
        gun->projectile = shot->GetComponent<Projectile>();
        gun->pointer = GameObject::Create("Pointer");
        manager->Heroes_.push_back(s);
        Step();
    }

    int kits() const { return static_cast<int>(engine::Object::FindObjectsOfType<Heal>().size()); }
    int shots() const { return static_cast<int>(engine::Object::FindObjectsOfType<Projectile>().size()); }

    C_Game_Controller* game = nullptr;
    ShuttleGameManager* manager = nullptr;
    engine::Slider* slider = nullptr;
    LevelProgress* progress = nullptr;
    ShuttleController* shuttle = nullptr;
    GunController* gun = nullptr;
};

TEST_F(SpaceLevelTest, StarsAndEndingFlagFollowTheBar) {
    struct Case {
        float bar;
        int stars;
        bool timeEnd;
    };
    for (const Case c : {Case{1, 3, true}, Case{0.5f, 2, false}, Case{0.49f, 1, false}}) {
        // CalcStars also writes the ending flags, so they are cleared before each case; otherwise
        // the timelEnd of the full bar could carry over into the case of 0.5. Half a bar still
        // earns two stars, 0.49 only one.
        game->timelEnd = game->fuelEnd = false;
        slider->value(c.bar);
        EXPECT_EQ(manager->CalcStars(), c.stars) << c.bar;
        EXPECT_EQ(game->timelEnd, c.timeEnd) << c.bar;
        EXPECT_EQ(game->fuelEnd, !c.timeEnd) << c.bar;
    }
}

TEST_F(SpaceLevelTest, TheFullBarEndsTheLevelWithThreeStarsAndThePanelCompletes) {
    int completed = 0;
    progress->onComplete.AddListener(engine::Delegate<void()>([&] { ++completed; }));
    EXPECT_TRUE(manager->Hero.isSet());
    StepSeconds(10.1);
    EXPECT_TRUE(manager->IsGameEnded());
    EXPECT_EQ(progress->GetStars(), 3);
    // The first letter of СalcStars in this text is the Cyrillic one; typed with a Latin C the
    // string no longer matches the log.
    EXPECT_TRUE(logged("<color=black>PointOnMap.SetLevelDone(СalcStars());</color>"));
    EXPECT_TRUE(logged("<color=blue>Сохраняем звёзды </color>3"));
    StepSeconds(5.2);
    EXPECT_EQ(completed, 0);
    StepSeconds(0.4);
    EXPECT_EQ(completed, 1);
}

// Six of ten seconds put the bar near 0.6, which is worth two stars. The later 6 s would carry a
// running bar past its end at 10 s, so an unchanged value proves it frozen, and the single log
// line proves the level was closed once.
TEST_F(SpaceLevelTest, AWreckBeforeTheEndFreezesTheBarAndLaterHitsChangeNothing) {
    StepSeconds(6);
    for (int i = 0; i < 3; ++i)
        shuttle->Damage();
    EXPECT_TRUE(manager->IsGameEnded());
    const float frozen = slider->value();
    EXPECT_GE(frozen, 0.5f);
    EXPECT_EQ(progress->GetStars(), 2);
    shuttle->Damage();
    StepSeconds(6);
    EXPECT_EQ(slider->value(), frozen);
    EXPECT_EQ(countLogged("<color=black>PointOnMap.SetLevelDone(СalcStars());</color>"), 1);
    EXPECT_FALSE(game->timelEnd);
}

// The first hit leaves two hearts and brings a kit; the second must not add another while that one
// is out. The kit then goes unused, as the next Heal_ lifts health from 1 to 2.
TEST_F(SpaceLevelTest, OnlyOneKitAtATimeAndHealOnlyAtOneOrTwo) {
    shuttle->Damage();
    Step();
    EXPECT_EQ(kits(), 1);
    EXPECT_TRUE(manager->HealSpawned());
    EXPECT_FALSE(shuttle->healthDisplayed[2]->activeSelf());
    shuttle->Damage();
    Step();
    EXPECT_EQ(kits(), 1);
    StepSeconds(4.1);
    EXPECT_EQ(kits(), 0);
    EXPECT_FALSE(manager->HealSpawned());

    shuttle->Heal_();
    EXPECT_EQ(shuttle->HealthPoints(), 2);
    EXPECT_TRUE(shuttle->healthDisplayed[1]->activeSelf());
    shuttle->Heal_();
    EXPECT_EQ(shuttle->HealthPoints(), 3);
    shuttle->Heal_();
    EXPECT_EQ(shuttle->HealthPoints(), 3);
    // Written directly, since a third Damage would also end the level; zero health must stay zero.
    shuttle->healthPoints = 0;
    shuttle->Heal_();
    EXPECT_EQ(shuttle->HealthPoints(), 0);
}

TEST_F(SpaceLevelTest, OneShotPerTouchAndNoneLeftOfTheShuttle) {
    gun->TapStep({-8, 1, 0});
    Step();
    EXPECT_EQ(shots(), 0);
    EXPECT_TRUE(gun->isAbleToShoot);
    // The tap at x = -8, behind the shuttle at x = -6, must not use up the shot, so this one
    // fires. The next tap comes without a Release and is ignored until the gun is rearmed.
    gun->TapStep({3, 1, 0});
    gun->TapStep({4, 1, 0});
    Step();
    EXPECT_EQ(shots(), 1);
    gun->Release();
    gun->TapStep({4, 1, 0});
    Step();
    EXPECT_EQ(shots(), 2);
    manager->GameOver();
    gun->Release();
    gun->TapStep({4, 1, 0});
    Step();
    EXPECT_EQ(shots(), 2);
}

TEST_F(SpaceLevelTest, TheStarPanelWarnsWithoutStarsAndIsForgottenWhenDestroyed) {
    progress->ShowPanel();
    EXPECT_TRUE(logged("'StarsCount' is null. Call 'SetStars' method in the end of scene"));
    EXPECT_EQ(LevelProgress::instance.get(), progress);
    // Destruction takes effect by the next Step. The static instance may then still be set, but it
    // must not count as alive and get() must give null.
    engine::Object::Destroy(progress->gameObject());
    Step();
    EXPECT_FALSE(LevelProgress::instance.isSet() && LevelProgress::instance.alive());
    EXPECT_EQ(LevelProgress::instance.get(), nullptr);
}

TEST_F(SpaceLevelTest, AHitCancelsTheShotsReturnToIdleAndASecondShotDoesNotRestartIt) {
    shuttle->ShootAnim();
    EXPECT_TRUE(shuttle->shootInProcess);
    EXPECT_TRUE(shuttle->IsInvoking("IdleAnim"));
    shuttle->DamageAnim();
    EXPECT_TRUE(shuttle->damageInProcess);
    shuttle->ShootAnim(); // already in process: nothing
    // ShootAnim does nothing while shootInProcess is set. Since the hit cancels the shot's own
    // return to idle, the return that follows the hit has to clear both flags, or the shuttle
    // could not play a shot again.
    StepSeconds(0.1);
    EXPECT_FALSE(shuttle->shootInProcess);
    EXPECT_FALSE(shuttle->damageInProcess);
}

} // namespace
