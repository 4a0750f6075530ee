// The scene list and the navigation components over the framework's loader.
#include "FlowFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "framework/bridges/AnalyticsManager.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GoToSceneButton.h"
#include "game/flow/SceneLoader.h"
#include "game/flow/SwitchBackToScene.h"

#include <cctype>

namespace {

using KWB::SceneLoader;
using KWB::Scenes;
using KWB::SceneManagement::GoToSceneButton;
using KWB::SceneManagement::GoToSceneButtonExtended;
using KWB::SceneManagement::SwitchBackToScene;

class NavigationTest : public FlowFixture {};

TEST_F(NavigationTest, SceneNamesParseIgnoringCaseAndAnythingElseIsNone) {
    for (auto& [value, name] : engine::EnumTable<Scenes>()) {
        std::string upper = name;
        for (char& ch : upper)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(KWB::ParseScene(name), value) << name;
        EXPECT_EQ(KWB::ParseScene(upper), value) << upper;
    }
    EXPECT_EQ(engine::EnumTable<Scenes>().size(), 44u);
    // Numbers are not read as enum values, a trailing space is not trimmed, and scenes without a
    // value in the list also give None.
    for (const char* other : {"", "InitScene", "27", "12", "Intro ", "FingerDemo"})
        EXPECT_EQ(KWB::ParseScene(other), Scenes::None) << other;
    // Every game scene of the build parses to the value of its own name.
    const auto& build = engine::ProjectSettings::buildScenes();
    // The first build scene and the demos are passed over because they need no value in the list.
    // A new scene in the build fails here until Scenes names it.
    for (std::size_t i = 1; i < build.size(); ++i)
        if (build[i] != "FingerDemo" && build[i] != "ToolkitDemo" && build[i] != "CardsDemo") {
            EXPECT_EQ(KWB::SceneName(KWB::ParseScene(build[i])), build[i]);
        }
}

TEST_F(NavigationTest, CurrentAndTargetScenes) {
    StartGame("InitScene");
    // InitScene is active but has no value in Scenes, so it reads as None, just as no target does.
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::None);
    EXPECT_EQ(SceneLoader::GetTargetScene(), Scenes::None);
    ASSERT_TRUE(SceneLoader::SwitchToScene(Scenes::Intro));
    // The target is known as soon as the switch is accepted, before the scene loads, and it stays
    // after the load has finished.
    EXPECT_EQ(SceneLoader::GetTargetScene(), Scenes::Intro);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Intro);
    EXPECT_EQ(SceneLoader::GetTargetScene(), Scenes::Intro);
    // Switching by name can reach a scene the enum does not know. The target then reads None
    // although a transition is running.
    ASSERT_TRUE(KWB::SceneLoaderBase::SwitchToScene("Outside"));
    EXPECT_EQ(SceneLoader::GetTargetScene(), Scenes::None);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "Outside");
}

TEST_F(NavigationTest, OnSceneLoadedListensToTheEngineOnlyWhileItHasListeners) {
    StartGame("InitScene");
    std::vector<std::pair<Scenes, Scenes>> got;
    SceneLoader::OnSceneLoadedDelegate first([&](Scenes a, Scenes b) { got.emplace_back(a, b); });
    SceneLoader::OnSceneLoadedDelegate second([](Scenes, Scenes) {});
    // Making a delegate hooks nothing. Only adding the first one does.
    EXPECT_FALSE(SceneLoader::HookedToEngine());
    SceneLoader::AddOnSceneLoaded(first);
    SceneLoader::AddOnSceneLoaded(second);
    EXPECT_TRUE(SceneLoader::HookedToEngine());
    // The load goes straight to the engine and not through SceneLoader, so the listener hears it
    // only by way of the hook.
    engine::SceneManager::LoadScene("Intro");
    Step();
    EXPECT_EQ(got, (std::vector<std::pair<Scenes, Scenes>>{{Scenes::None, Scenes::Intro}}));
    SceneLoader::RemoveOnSceneLoaded(first);
    // One listener is left, so the hook must stay. It goes with the last one.
    EXPECT_TRUE(SceneLoader::HookedToEngine());
    SceneLoader::RemoveOnSceneLoaded(second);
    EXPECT_FALSE(SceneLoader::HookedToEngine());
    engine::SceneManager::LoadScene("DressOff");
    Step();
    // Nobody was listening when DressOff loaded, so the count stays at one.
    EXPECT_EQ(got.size(), 1u);
    SceneLoader::AddOnSceneLoaded(first);
    EXPECT_TRUE(SceneLoader::HookedToEngine());
    engine::SceneManager::LoadScene("AllFight");
    Step();
    // The scene left is DressOff, although it was loaded while unhooked. A previous scene
    // remembered from the last heard event would wrongly give Intro.
    EXPECT_EQ(got.back(), (std::pair{Scenes::DressOff, Scenes::AllFight}));
}

// The extended button by tag and target: what it clears, saves, raises and loads.
struct ExtendedCase {
    const char* tag;
    Scenes target;
    bool levelIsDone; ///< after the click (it was true before)
    bool saved;
    // How often GoToIntroPressed is raised by one click.
    int raised;
    const char* loaded;
    Scenes targetAfter;
};

// The tag is looked at as well as the target. Restart clears levelIsDone, saves and raises twice.
// RestartAllFight replaces the target with AllFight and raises once without saving. Untagged, a
// button to DressOff saves and raises once, while one to MainMenu does neither.
const std::vector<ExtendedCase> kExtended = {
    {"Restart", Scenes::Intro, false, true, 2, "Intro", Scenes::Intro},
    {"RestartAllFight", Scenes::Intro, true, false, 1, "AllFight", Scenes::AllFight},
    {"Untagged", Scenes::DressOff, true, true, 1, "DressOff", Scenes::DressOff},
    {"Untagged", Scenes::MainMenu, true, false, 0, "MainMenu", Scenes::MainMenu},
};

TEST_F(NavigationTest, ExtendedButtonStepsByTagAndTarget) {
    for (const auto& c : kExtended) {
        SCOPED_TRACE(std::string(c.tag) + " to " + KWB::SceneName(c.target));
        StartGame("Fight_Meteor");
        C_Game_Controller* game = C_Game_Controller::Instance();
        ASSERT_NE(game, nullptr);
        // These values, the score and the stopped clock are all set away from their reset state,
        // so each reset made by the click shows.
        game->levelIsDone = game->isFightLevel = true;
        game->score = 12;
        engine::Time::timeScale(0);
        int raised = 0;
        GoToSceneButtonExtended::GoToIntroPressed() += [&] { ++raised; };
        auto* go = engine::GameObject::Create("Home");
        go->tag(c.tag);
        auto* button = go->AddComponent<GoToSceneButtonExtended>();
        button->target = c.target;
        engine::PointerEventData e;
        button->OnPointerClick(e);
        EXPECT_EQ(engine::Time::timeScale(), 1);
        EXPECT_EQ(game->levelIsDone, c.levelIsDone);
        EXPECT_FALSE(game->isFightLevel);
        EXPECT_EQ(game->score, 0);
        // StartGame empties the preferences, so the key can be in storage only if this click saved
        // the game state.
        EXPECT_EQ(Stored("indexBoss"), c.saved);
        EXPECT_EQ(raised, c.raised);
        // The button's own field is rewritten for RestartAllFight, so the new target remains on
        // the component after the click.
        EXPECT_EQ(button->target, c.targetAfter);
        ASSERT_TRUE(RunUntilIdle());
        EXPECT_EQ(active(), c.loaded);
    }
}

TEST_F(NavigationTest, PlainButtonHonoursInteractableAndSafeTarget) {
    StartGame("Intro");
    KWB::AnalyticsManager::game_mode = 3;
    auto* go = engine::GameObject::Create("Go");
    auto* selectable = go->AddComponent<engine::Button>();
    auto* button = go->AddComponent<GoToSceneButton>();
    button->target = Scenes::DressOff;
    button->resetGameMode = true;
    // A click on a disabled button must do nothing at all: no transition starts and the game mode
    // keeps its 3, even though resetGameMode is set.
    selectable->interactable(false);
    engine::PointerEventData e;
    button->OnPointerClick(e);
    EXPECT_FALSE(KWB::SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(KWB::AnalyticsManager::game_mode, 3);
    selectable->interactable(true);
    // The name in safeTarget wins over target, which still says DressOff, and it may be a scene
    // outside the enum.
    button->safeTarget = "Outside";
    button->OnPointerClick(e);
    EXPECT_EQ(KWB::AnalyticsManager::game_mode, 0);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "Outside");
    EXPECT_FALSE(Stored("indexBoss")); // nothing of the game state is saved
}

TEST_F(NavigationTest, BackKeyDuringATransitionDoesNothingAndAfterItLoadsOnce) {
    StartGame("Intro");
    auto* back = engine::GameObject::Create("Back")->AddComponent<SwitchBackToScene>();
    back->target_scene = Scenes::DressOff;
    // Each half of the press gets its own frame, so the component sees the key go down in one
    // frame and up in the next.
    auto press = [&] {
        engine::Input::FeedKey(engine::KeyCode::Escape, true);
        Step();
        engine::Input::FeedKey(engine::KeyCode::Escape, false);
        Step();
    };
    int loads = 0;
    // Counting changes of the active scene catches a second load that the final scene name alone
    // would not show.
    engine::SceneManager::activeSceneChanged() += [&](engine::Scene, engine::Scene) { ++loads; };
    ASSERT_TRUE(SceneLoader::SwitchToScene(Scenes::Fight_Meteor));
    press(); // the button belongs to Intro and dies with it; the transition goes on undisturbed
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "Fight_Meteor");
    // One change only: the back button's DressOff was never loaded on the way.
    EXPECT_EQ(loads, 1);

    back = engine::GameObject::Create("Back")->AddComponent<SwitchBackToScene>();
    back->sceneName = "Outside";
    back->target_scene = Scenes::DressOff; // the name wins
    press();
    EXPECT_TRUE(KWB::SceneLoaderBase::IsLoadingLevel());
    press(); // during the transition: ignored
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "Outside");
    // The second change is the one to Outside. The extra press during that transition added none.
    EXPECT_EQ(loads, 2);
}

} // namespace
