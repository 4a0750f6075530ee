// The fourteen fight scenes hold the fights' frame: after the start the bar stands at half, the three attack
// buttons are up, the chosen figure and the monster's place are shown, and the buttons' presses and releases
// reach their events (a super-attack press only once its cooldown is over).
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"
#include "fights/boss_fight/AuraButton.h"
#include "fights/boss_fight/Fight_Controller.h"
#include "fights/boss_fight/GoFightButton.h"
#include "fights/boss_fight/SuperAttackButton.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/SceneLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;

// Checks what the fight scenes have in common and how their buttons are wired, using the real
// layout instead of a built one. Loading steps a few frames so that the controller has set up the
// fight, and presses go in as pointer input at screen positions. This covers the whole path from
// pointer to button to static event, cooldown included.
class FightScenesTest : public engine::testing::EngineFixture {
protected:
    Fight_Controller* load(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        // The bar's start value, the chosen hero and the second button's picture are set when the
        // controller starts, so they can't be checked straight after the load.
        Step(3);
        return engine::Object::FindObjectOfType<Fight_Controller>();
    }
    // Feeds one pointer state for one frame. A full click takes two calls, down and then up, at
    // the same point.
    void press(float x, float y, bool down) {
        engine::Input::FeedMousePosition({x, y});
        engine::Input::FeedMouseButton(0, down);
        Step();
    }
};

TEST_F(FightScenesTest, EveryFightSceneStartsTheFrame) {
    const std::vector<std::string> scenes = {"Fight_Meteor", "Fight_Tornado", "Fight_Water",  "Fight_Spider",
                                             "Fight_Cloud",  "Fight_Slime",   "Fight_Flower", "Fight_Osa",
                                             "Fight_Clesh",  "Fight_Brown",   "Fight_Slug",   "Fight_Stone",
                                             "Fight_Robot",  "Fight_Orange"};
    for (const std::string& s : scenes) {
        SCOPED_TRACE(s);
        Fight_Controller* fight = load(s);
        ASSERT_NE(fight, nullptr);
        ASSERT_TRUE(fight->Health);
        // Half is the starting balance: hits on the monster raise the bar and a stream lowers it.
        EXPECT_FLOAT_EQ(fight->Health->fillAmount(), 0.5f);
        for (const char* b : {"AuraButton", "SuperButton", "SuperButton2"}) {
            GameObject* button = GameObject::Find(b);
            ASSERT_NE(button, nullptr) << b;
            EXPECT_TRUE(button->activeInHierarchy()) << b;
        }
        ASSERT_TRUE(fight->Hero);
        EXPECT_TRUE(fight->Hero->activeInHierarchy());
        EXPECT_TRUE(fight->Boss && fight->Boss->activeInHierarchy());
        EXPECT_TRUE(GameObject::FindWithTag("MainPool"));
        EXPECT_TRUE(GameObject::FindWithTag("Ground"));
        EXPECT_TRUE(GameObject::FindWithTag("Finish"));
        EXPECT_TRUE(GameObject::Find("HomeButton"));
        auto* picture = fight->SuperAtackBtn2->GetComponent<engine::Image>();
        ASSERT_TRUE(picture && picture->sprite());
        // The second super button shows the chosen costume, so its sprite carries the figure's
        // name.
        EXPECT_EQ(picture->sprite()->name(), fight->Hero->name());
    }
}

TEST_F(FightScenesTest, ButtonPressesAndReleasesReachTheirEventsAndCooldownsGateThem) {
    ASSERT_NE(load("Fight_Meteor"), nullptr);
    std::vector<std::string> got;
    AuraButton::OnButtonAuraDown.Add(AuraButton::CallBack([&] { got.push_back("aura down"); }));
    AuraButton::OnButtonAuraUp.Add(AuraButton::CallBack([&] { got.push_back("aura up"); }));
    SuperAttackButton::OnButtonSuperDown.Add(SuperAttackButton::CallBack([&] { got.push_back("super"); }));
    // The reference layout is the screen's: the aura button's centre, then super attack 1's.
    press(1175, 615, true);
    press(1175, 615, false);
    press(1175, 455, true); // cooling down
    press(1175, 455, false);
    // The early press on super attack 1 must leave no entry, while the aura button, which has no
    // wait at the start, reports both its press and its release.
    EXPECT_EQ(got, (std::vector<std::string>{"aura down", "aura up"}));
    // Passes the cooldown, so the same press at the same point now gets through.
    StepSeconds(10.5);
    press(1175, 455, true);
    press(1175, 455, false);
    EXPECT_EQ(got.back(), "super");
}

TEST_F(FightScenesTest, TheFightButtonOpensTheFightOfTheFirstSevenMonstersOnly) {
    ASSERT_NE(load("Fight_Meteor"), nullptr);
    auto* game = C_Game_Controller::Instance();
    ASSERT_NE(game, nullptr);
    // The button is made by hand and its Action called directly, so neither a layout nor a tap is
    // involved.
    auto* button = GameObject::Create("Go")->AddComponent<GoFightButton>();
    game->currentBoss = Bosses::OrangeMonster;
    button->Action();
    // Only the chosen target is read and no frame is stepped. The orange monster has a scene of
    // its own, yet this button leads to Fight_Meteor, while the flower monster gets its own fight.
    EXPECT_EQ(KWB::SceneLoader::GetTargetScene(), KWB::Scenes::Fight_Meteor);
    game->currentBoss = Bosses::FlowerMonster;
    button->Action();
    EXPECT_EQ(KWB::SceneLoader::GetTargetScene(), KWB::Scenes::Fight_Flower);
}

} // namespace
