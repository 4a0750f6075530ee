// The routing of the result panels by the current monster, the stars of the result panel, and the replay.
#include "../flow/FlowFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/bridges/AdsInterop.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/SceneLoader.h"
#include "game/intro/BossCards.h"
#include "game/menus/ResultPanel.h"

#include <string>
#include <vector>

namespace {

using KWB::SceneLoader;
using KWB::Scenes;
using KWB::ADS::Core::AdsInterop;
using KWB::ADS::Core::AdTypeFlags;

// Five fixed scenes plus a fight and a city scene for the boss values 0 to 13, which makes 5 + 14
// x 2 = 33 entries. A scene that a button can route to must be in this list for its load to
// finish.
std::vector<std::string> AllScenes() {
    std::vector<std::string> s{"InitScene", "Intro", "MainMenu", "DressUp", "RoadMylt"};
    for (int b = 0; b < 14; ++b) {
        s.push_back(KWB::SceneName(FightSceneOf(static_cast<Bosses>(b))));
        s.push_back(KWB::SceneName(CitySceneOf(static_cast<Bosses>(b))));
    }
    return s;
}

class ResultPanelTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        StartGame("Intro", AllScenes());
    }
    /// The scene a call asks for (None when it asks for none), after which the game is idle again.
    Scenes Asked(const std::function<void()>& call) {
        // The target is read straight after the call, before a frame runs, and only while a load
        // is under way, so a call that starts no load yields None. Waiting for idle afterwards
        // keeps this load from overlapping the next call.
        call();
        const Scenes target =
            KWB::SceneLoader::IsLoadingLevel() ? SceneLoader::GetTargetScene() : Scenes::None;
        EXPECT_TRUE(RunUntilIdle());
        return target;
    }
};

TEST_F(ResultPanelTest, ButtonsRouteByTheCurrentMonster) {
    struct Row {
        Bosses boss;
        Scenes fight, city;
        bool cityButton;
    };
    // The value 14 is one past the last boss, so it must route to no scene. The rows with
    // cityButton false show that the two ways to the city differ: the panel still goes to the city
    // scene, but the GoSityButton asks for none.
    const Row rows[] = {
        {Bosses::LavaMonster, Scenes::Fight_Meteor, Scenes::PlayGround_Meteor, true},
        {Bosses::SpiderMonster, Scenes::Fight_Spider, Scenes::PlayGround_Spiders, true},
        {Bosses::TornadoMonster, Scenes::Fight_Tornado, Scenes::PlayGround_Tornado, true},
        {Bosses::FlowerMonster, Scenes::Fight_Flower, Scenes::Playground_Flower, true},
        {Bosses::CleshMonster, Scenes::Fight_Clesh, Scenes::Playground_Clesh, false},
        {Bosses::StoneMonster, Scenes::Fight_Stone, Scenes::PlayGround_Stone, false},
        {Bosses::OrangeMonster, Scenes::Fight_Orange, Scenes::Playground_Orange, false},
        {static_cast<Bosses>(14), Scenes::None, Scenes::None, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.boss));
        auto* panel = engine::GameObject::Create("Panel")->AddComponent<ResultPanelController>();
        auto* city = engine::GameObject::Create("City")->AddComponent<GoSityButton>();
        C_Game_Controller::Instance()->currentBoss = r.boss;
        EXPECT_EQ(Asked([&] { panel->GoToNextScene(); }), r.fight);
        // The load that just ran replaced the scene and destroyed the objects in it, so the panel
        // has to be made anew before the next call. The same holds for the city button below.
        panel = engine::GameObject::Create("Panel")->AddComponent<ResultPanelController>();
        EXPECT_EQ(Asked([&] { panel->GoToNextSceneSpace(); }), r.city);
        panel = engine::GameObject::Create("Panel")->AddComponent<ResultPanelController>();
        EXPECT_EQ(Asked([&] { panel->GoToBoss(); }), Scenes::RoadMylt);
        city = engine::GameObject::Create("City")->AddComponent<GoSityButton>();
        // The flag is raised first so that its reset by Action can be seen. The reset is expected
        // even in the rows where the button loads no scene.
        C_Game_Controller::Instance()->isFightLevel = true;
        EXPECT_EQ(Asked([&] { city->Action(); }), r.cityButton ? r.city : Scenes::None);
        EXPECT_FALSE(C_Game_Controller::Instance()->isFightLevel);
    }
}

// One star lights the child at index 2, or the last child if there are fewer. Three children give
// min(2, 2) = 2, and two give min(2, 1) = 1.
TEST_F(ResultPanelTest, OneStarShowsTheMiddleChildOrTheLastOfFewer) {
    for (int children : {3, 2}) {
        SCOPED_TRACE(children);
        auto* panel = engine::GameObject::Create("ResultPanel");
        auto* ui = panel->AddComponent<ResultPanelUI>();
        auto* stars = engine::GameObject::Create("Stars", panel->transform());
        std::vector<engine::Transform*> star;
        for (int i = 0; i < children; ++i) {
            star.push_back(engine::GameObject::Create("Star", stars->transform())->transform());
            // The stars start at scale 5, so a scale of exactly 1 marks a star that the panel has
            // animated. The others must not reach 1.
            star.back()->localScale({5, 5, 5});
        }
        ui->starsContainer = stars->transform();
        ui->ShowPanel(1);
        StepSeconds(2);
        for (int i = 0; i < children; ++i)
            EXPECT_EQ(star[i]->localScale().x == 1.0f, i == std::min(2, children - 1)) << i;
        // Destruction takes effect with the following frame, so the step clears this round's panel
        // before the next one is built.
        engine::Object::Destroy(panel);
        Step();
    }
}

TEST_F(ResultPanelTest, CallResultPanelShowsAStarAndAFireworkPerChild) {
    auto* panel = engine::GameObject::Create("ResultPanel");
    auto* ui = panel->AddComponent<ResultPanelUI>();
    auto* stars = engine::GameObject::Create("Stars", panel->transform());
    // There are two stars but three fireworks, so the number of star children decides how many
    // fireworks start: the first two play and the third stays silent.
    for (int i = 0; i < 2; ++i)
        engine::GameObject::Create("Star", stars->transform())->transform()->localScale({5, 5, 5});
    ui->starsContainer = stars->transform();
    for (int i = 0; i < 3; ++i) {
        auto* fw = engine::GameObject::Create("Fireworks")->AddComponent<engine::ParticleSystem>();
        // Looping keeps a started system playing beyond the three seconds waited below. Stop and
        // Clear put it at rest first, so isPlaying can only come from the result panel.
        fw->loop(true);
        fw->Stop();
        fw->Clear();
        ui->fireworks.push_back(fw);
    }
    auto* controller = engine::GameObject::Create("Level")->AddComponent<ResultPanelController>();
    controller->resultPanel = ui;
    controller->CallResultPanel();
    StepSeconds(3);
    EXPECT_FLOAT_EQ(stars->transform()->GetChild(0)->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(stars->transform()->GetChild(1)->localScale().x, 1.0f);
    EXPECT_TRUE(ui->fireworks[0]->isPlaying());
    EXPECT_TRUE(ui->fireworks[1]->isPlaying());
    EXPECT_FALSE(ui->fireworks[2]->isPlaying());
}

TEST_F(ResultPanelTest, AReplayWithAdsOffReloadsTheSceneThroughTheEmptyScene) {
    ASSERT_TRUE(RunUntilIdle());
    KWB::SceneLoader::SwitchToScene(Scenes::Fight_Meteor);
    ASSERT_TRUE(RunUntilIdle());
    AdsInterop::EnableAdTypes(AdTypeFlags::None);
    // The reference points at an object of the first load. The scene has the same name before and
    // after the replay, so the death of this object is what shows that the scene was really
    // rebuilt.
    engine::Ref<engine::GameObject> before(engine::GameObject::Find("Thing"));
    auto* win = engine::GameObject::Create("Win")->AddComponent<PanelWinController>();
    win->Action();
    std::vector<std::string> seen;
    // The empty check guarantees at least one step before the loading flag can end the loop, and
    // 400 frames cap it if the load never finishes. A name is recorded only when the active scene
    // changes, so a second entry proves a stop at another scene on the way.
    for (int i = 0; i < 400 && (seen.empty() || KWB::SceneLoader::IsLoadingLevel()); ++i) {
        Step();
        if (seen.empty() || seen.back() != active()) seen.push_back(active());
    }
    EXPECT_EQ(active(), "Fight_Meteor");
    EXPECT_GE(seen.size(), 2u) << "no empty scene between";
    EXPECT_FALSE(before.alive());
    EXPECT_FALSE(logged("RewardedShowController: none"));
}

TEST_F(ResultPanelTest, TheSkipButtonGrowsAfterFiveSecondsOnlyWithAdsOn) {
    for (bool ads : {true, false}) {
        SCOPED_TRACE(ads);
        AdsInterop::EnableAdTypes(ads ? AdTypeFlags::Everything : AdTypeFlags::None);
        auto* skip = engine::GameObject::Create("Skip", true);
        skip->transform()->localScale({0, 0, 0});
        auto* holder = engine::GameObject::Create("Fail");
        // The holder is inactive while skipBtn is assigned. The five seconds therefore count from
        // SetActive(true), with the button already known.
        holder->SetActive(false);
        auto* fail = holder->AddComponent<PanelFailController>();
        fail->skipBtn = dynamic_cast<engine::RectTransform*>(skip->transform());
        holder->SetActive(true);
        // The checks fall on both sides of the five seconds: at 4.9 s the button is still at scale
        // 0, and at 4.9 + 0.6 = 5.5 s it has grown to 1. With ads off it must not be 1 even then.
        StepSeconds(4.9);
        EXPECT_FLOAT_EQ(skip->transform()->localScale().x, 0.0f);
        StepSeconds(0.6);
        EXPECT_EQ(skip->transform()->localScale().x == 1.0f, ads);
        engine::Object::Destroy(holder);
        Step();
    }
}

TEST_F(ResultPanelTest, ARewardedCardWithoutTheAdControllerLogsOnceAndGoesOn) {
    AdsInterop::EnableAdTypes(AdTypeFlags::Everything);
    auto* card = engine::GameObject::Create("Card")->AddComponent<BossCardController>();
    card->rewarded = true;
    card->target = Bosses::SlugMonster;
    // Ads are on but no ad controller was created, so the card cannot show its ad. It logs that
    // once and carries on as a plain card: the boss and the target scene are already set when
    // Action returns.
    card->Action();
    EXPECT_EQ(SceneLoader::GetTargetScene(), Scenes::DressUp);
    EXPECT_EQ(C_Game_Controller::Instance()->currentBoss, Bosses::SlugMonster);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "DressUp");
    EXPECT_EQ(countLogged("RewardedShowController: none"), 1);
}

} // namespace
