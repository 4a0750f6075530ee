// The thirteen monster fight scenes as written: every flight kind of every shot template a monster throws
// lands on the hero; the spider's web sweeps to the hero, the flower's vine crawls to it, and the cloud's
// small cloud brings its lightning over the hero and can be tapped away.
#include "FightFixture.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "fights/boss_fight/ABullet_fight.h"
#include "fights/boss_fight/C_SmallCloud.h"
#include "fights/boss_fight/C_StripMove.h"
#include "fights/boss_fight/CloudMonster_fight_controller.h"
#include "fights/boss_fight/FlowerMonster_fight_controller.h"
#include "fights/boss_fight/MonsterFightFamily.h"
#include "fights/boss_fight/SpiderMonster_fight_controller.h"
#include "fights/boss_fight/WaterMonst_fight_controller.h"
#include "fights/boss_fight/webMoved.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fights_test {
namespace {

// Loads each monster's own scene, stops its random rolls and then sets off one attack by hand, so
// that the scene's positions, bodies and colliders decide whether it reaches the hero. Load hands
// back the monster as its common base, and tests that need a special attack cast it to the
// concrete type. Landings are counted through static events, and a wait after each one lets the
// hero recover before the next.
class FightMonsterScenesTest : public engine::testing::EngineFixture {
protected:
    /// Loads the fight with its monster's rolls stopped.
    MonsterFightFamily* Load(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        // These frames let the controller start and choose its Hero, which the next check needs.
        Step(3);
        fight = engine::Object::FindObjectOfType<Fight_Controller>();
        auto* monster = engine::Object::FindObjectOfType<MonsterFightFamily>();
        // Any missing piece gives null, so a caller asserts on the result, directly or through its
        // cast, before using it.
        if (!fight || !fight->Hero || !monster) return nullptr;
        monster->CancelInvoke("GoBullet");
        return monster;
    }
    Fight_Controller* fight = nullptr;
};

TEST_F(FightMonsterScenesTest, EveryFlightKindOfEveryShotLandsOnTheHero) {
    const std::vector<std::string> scenes = {"Fight_Water", "Fight_Spider", "Fight_Tornado", "Fight_Cloud",
                                             "Fight_Slime", "Fight_Flower", "Fight_Osa",     "Fight_Clesh",
                                             "Fight_Brown", "Fight_Slug",   "Fight_Stone",   "Fight_Robot",
                                             "Fight_Orange"};
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        MonsterFightFamily* monster = Load(scene);
        ASSERT_NE(monster, nullptr);
        auto* water = dynamic_cast<WaterMonst_fight_controller*>(monster);
        // The water monster throws from a point of its own; the others use start_pos. The push
        // values only fit the place they are thrown from.
        engine::Transform* from = water ? water->posForBullet.get() : monster->start_pos.get();
        ASSERT_NE(from, nullptr);
        std::vector<engine::GameObject*> shots;
        // First and Second name the only template a monster throws; any other value means both. A
        // scene therefore gets three or six throws.
        if (monster->row().templates != MonsterTemplates::Second)
            shots.push_back(monster->TemplateBulletName1.get());
        if (monster->row().templates != MonsterTemplates::First)
            shots.push_back(monster->TemplateBulletName2.get());
        for (engine::GameObject* shot : shots)
            for (int k = 0; k < 3; ++k) {
                ASSERT_NE(shot, nullptr);
                SCOPED_TRACE(shot->name() + " kind " + std::to_string(k));
                Counter landed(ABullet_fight::ShotInPlayer);
                const MonsterThrow& t = monster->row().throws[static_cast<std::size_t>(k)];
                GameObject* taken = ThrowShot(shot->name(), from->position(), t);
                ASSERT_NE(taken, nullptr);
                StepSeconds(2.5);
                EXPECT_EQ(landed.n, 1);
                // A shot that lands must also go inactive, or it would stay out of its pool and
                // could strike again.
                EXPECT_FALSE(taken->activeSelf());
                StepSeconds(1.5); // the hero's fall ends
            }
    }
}

TEST_F(FightMonsterScenesTest, TheWalkOffRaisesDustButTheFlowerHasNoAnimator) {
    for (const char* scene : {"Fight_Slug", "Fight_Flower"}) {
        SCOPED_TRACE(scene);
        MonsterFightFamily* monster = Load(scene);
        ASSERT_NE(monster, nullptr);
        engine::Transform* dust = monster->transform()->Find("Dust");
        // The two go together: a monster has a state animator exactly when it has a Dust child, so
        // the flower passes with neither.
        EXPECT_EQ(monster->stateAnimator.isSet(), dust != nullptr);
        if (dust) {
            EXPECT_FALSE(dust->gameObject()->activeSelf());
            monster->GoEnd();
            // The dust appears through the walk-off's animation and needs frames to show, not just
            // the call.
            Step(2);
            EXPECT_TRUE(dust->gameObject()->activeSelf());
        }
    }
}

TEST_F(FightMonsterScenesTest, TheSpidersWebSweepsToTheHero) {
    auto* spider = dynamic_cast<SpiderMonster_fight_controller*>(Load("Fight_Spider"));
    ASSERT_TRUE(spider && spider->web);
    EXPECT_FALSE(spider->web->activeSelf());
    // The same web object is used for every sweep. The second pass shows that it starts over
    // properly after hiding itself.
    for (int i = 0; i < 2; ++i) {
        Counter webbed(webMoved::ShotInPlayer);
        spider->web->SetActive(true); // what a web roll does
        StepSeconds(1.5);
        EXPECT_EQ(webbed.n, 1);
        EXPECT_FALSE(spider->web->activeSelf());
        StepSeconds(3); // the hero tears the web off
    }
}

TEST_F(FightMonsterScenesTest, TheFlowersVineCrawlsToTheHero) {
    auto* flower = dynamic_cast<FlowerMonster_fight_controller*>(Load("Fight_Flower"));
    ASSERT_TRUE(flower && flower->strip);
    Counter tied(C_StripMove::ShotInPlayer);
    engine::GameObject* vine =
        engine::Object::Instantiate(flower->strip.get(), flower->strip->transform()->parent());
    vine->SetActive(true); // what a vine roll does
    // The reference can tell that its object has been destroyed, which the raw pointer cannot.
    engine::Ref<engine::GameObject> left(vine);
    StepSeconds(2);
    EXPECT_EQ(tied.n, 1);
    EXPECT_FALSE(left.alive());
}

TEST_F(FightMonsterScenesTest, TheSmallCloudBringsLightningOverTheHeroAndIsTappedAway) {
    auto* cloud = dynamic_cast<CloudMonster_fight_controller*>(Load("Fight_Cloud"));
    ASSERT_NE(cloud, nullptr);
    cloud->GoStream();
    ASSERT_TRUE(cloud->cloudSmall);
    // Gives the small cloud time to drift over the hero and bring out its lightning. Its position
    // is read only afterwards, as the tap must hit it where it now is.
    StepSeconds(5.1);
    EXPECT_EQ(PoolOut("Lighting"), 1);
    const engine::Vector3 at = cloud->cloudSmall->transform()->position();
    EXPECT_NEAR(at.x, fight->Hero->transform()->position().x, 0.5f);
    Counter tapped(C_SmallCloud::ShotInCloud);
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(at);
    engine::Input::FeedMousePosition({s.x, s.y});
    engine::Input::FeedMouseButton(0, true);
    Step();
    engine::Input::FeedMouseButton(0, false);
    Step();
    EXPECT_EQ(tapped.n, 1);
    EXPECT_EQ(PoolOut("Lighting"), 0);
    // The tap does more than remove the cloud: the lightning returns to its pool and the hold on
    // the hero ends.
    EXPECT_FALSE(Fight_Controller::isStreamActive);
}

} // namespace
} // namespace fights_test
