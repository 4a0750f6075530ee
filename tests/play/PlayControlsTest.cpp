// The game's controls in the real scenes, pressed through the engine's input: the pause button and the back
// key stop and restart game time and sound in every play scene; a lost fight's replay button plays the fight
// again through the empty scene; the menu's settings panel, the hub's sound strip, DressUp's way back and the
// menu's update button.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "fights/boss_fight/Fight_Controller.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/core/ServiceContainer.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "game/menus/PauseManager.h"
#include "game/menus/PauseSlider.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector2;

// Every scene where the child plays: the city levels, the travel levels and the fights.
const std::vector<std::string> kPlayScenes = {
    "PlayGround_Meteor", "PlayGround_Water",  "PlayGround_Spiders", "PlayGround_Tornado", "PlayGround_Cloud",
    "Playground_Slime",  "Playground_Flower", "Playground_Osa",     "Playground_Clesh",   "Playground_Brown",
    "Playground_Slug",   "PlayGround_Stone",  "PlayGround_Robot",   "Playground_Orange",  "PlaygroundRoad",
    "PlaygroundSky",     "PlayGroundSpace",   "Fight_Meteor",       "Fight_Tornado",      "Fight_Water",
    "Fight_Spider",      "Fight_Cloud",       "Fight_Slime",        "Fight_Flower",       "Fight_Osa",
    "Fight_Clesh",       "Fight_Brown",       "Fight_Slug",         "Fight_Stone",        "Fight_Robot",
    "Fight_Orange",      "AllFight",          "TrainFight"};

class PlayControlsTest : public engine::testing::EngineFixture {
protected:
    void Load(const std::string& scene) {
        // The service container holds the event system of the scenes that have none, as after start-up.
        KWB::ServiceContainer::CheckContainer();
        engine::SceneManager::LoadFirstScene(scene);
        Step(3);
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
    /// Runs until `scene` is active and its transition over; the scene offers may wait out an interstitial
    /// that never closes (10 s) on the way.
    void WaitForScene(const std::string& scene) {
        for (int i = 0;
             i < 64 * 20 && (Active() != scene || KWB::SceneManagement::SceneLoaderBase::IsLoadingLevel());
             ++i)
            Step();
    }

    /// The object at `path` from a root of the active scene, shown or hidden.
    static GameObject* At(const std::string& path) {
        const auto slash = path.find('/');
        const std::string root = path.substr(0, slash);
        for (GameObject* go : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
            if (go->name() != root) continue;
            if (slash == std::string::npos) return go;
            if (engine::Transform* t = go->transform()->Find(path.substr(slash + 1))) return t->gameObject();
        }
        ADD_FAILURE() << "no object " << path;
        return nullptr;
    }
    /// The path of the scene's pause panel below its root (the city level and the fight frame hold it).
    static std::string PausePanel() {
        auto* slider = engine::Object::FindObjectOfType<PauseSlider>();
        if (!slider) return "PausePanel";
        std::string path = slider->gameObject()->name();
        for (engine::Transform* t = slider->transform()->parent(); t; t = t->parent())
            path = t->gameObject()->name() + "/" + path;
        return path;
    }

    /// The screen point (pixels, y up) at the middle of the user-interface object at `path`.
    static Vector2 Centre(const std::string& path) {
        GameObject* go = At(path);
        if (!go) return {};
        auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
        std::array<engine::Vector3, 4> c;
        rt->GetWorldCorners(c);
        engine::Vector3 mid = (c[0] + c[2]) * 0.5f;
        auto* canvas = go->GetComponentInParent<engine::Canvas>();
        return canvas ? canvas->WorldToScreen(mid) : Vector2{mid.x, mid.y};
    }
    /// Whether a press at the middle of the object at `path` reaches it first.
    static bool Reaches(const std::string& path) {
        std::vector<engine::RaycastResult> hits;
        engine::EventSystem::current()->RaycastAll(Centre(path), hits);
        return !hits.empty() && hits.front().gameObject.get() == At(path);
    }
    void Tap(Vector2 p) {
        engine::Input::FeedMousePosition(p);
        Step();
        engine::Input::FeedMouseButton(0, true);
        Step();
        engine::Input::FeedMouseButton(0, false);
        Step();
    }
    void Back() {
        engine::Input::FeedKey(engine::KeyCode::Escape, true);
        Step();
        engine::Input::FeedKey(engine::KeyCode::Escape, false);
        Step();
    }
    /// The panel's slide runs on unscaled time, so it ends while the game stands still.
    void WaitForSlide() { Step(48); }

    /// Whether the scene's pause panel is out and the game stands still.
    static void ExpectPaused(bool paused) {
        auto* slider = engine::Object::FindObjectOfType<PauseSlider>();
        auto* pause = engine::Object::FindObjectOfType<PauseManager>();
        ASSERT_NE(slider, nullptr);
        ASSERT_NE(pause, nullptr);
        EXPECT_EQ(slider->sliderShown, paused);
        EXPECT_EQ(pause->IsPauseOn(), paused);
        EXPECT_EQ(engine::Time::timeScale(), paused ? 0.f : 1.f);
        // Out, the panel lies fully inside the screen's right edge; in, fully beyond it.
        const float x = slider->Slider->localPosition().x;
        EXPECT_FLOAT_EQ(x, paused ? -slider->Slider->rect().width : 0.f);
    }
};

TEST_F(PlayControlsTest, TheBackKeyPausesAndResumesEveryPlayScene) {
    for (const std::string& scene : kPlayScenes) {
        SCOPED_TRACE(scene);
        Load(scene);
        ASSERT_EQ(Active(), scene);
        Back();
        WaitForSlide();
        ExpectPaused(true);
        Back();
        WaitForSlide();
        ExpectPaused(false);
        EXPECT_EQ(Active(), scene);
    }
}

TEST_F(PlayControlsTest, ThePauseButtonStopsACityLevelAndAFightUntilResumed) {
    for (const char* scene : {"PlayGround_Meteor", "Fight_Meteor"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        Step(30);
        Tap(Centre(PausePanel() + "/PauseButton"));
        WaitForSlide();
        ExpectPaused(true);
        const float stopped = engine::Time::time();
        Step(64);
        EXPECT_EQ(engine::Time::time(), stopped);
        Tap(Centre(PausePanel() + "/Holder/Slider/Resume"));
        WaitForSlide();
        ExpectPaused(false);
        EXPECT_GT(engine::Time::time(), stopped);
    }
    // The city level's timer stands still while paused.
    Load("PlayGround_Meteor");
    Step(64);
    auto* fill = At("CityLevel/Canvas/TimerBack/TimerFill")->GetComponent<engine::Image>();
    Tap(Centre(PausePanel() + "/PauseButton"));
    const float before = fill->fillAmount();
    Step(128);
    EXPECT_EQ(fill->fillAmount(), before);
    Tap(Centre(PausePanel() + "/Holder/Slider/Resume"));
    Step(128);
    EXPECT_NE(fill->fillAmount(), before);
}

TEST_F(PlayControlsTest, ALostFightIsPlayedAgainThroughTheEmptyScene) {
    Load("Fight_Meteor");
    std::vector<std::string> loaded;
    engine::SceneManager::activeSceneChanged() +=
        [&](engine::Scene, engine::Scene s) { loaded.push_back(s.name()); };
    // A hero that never attacks loses to the monster's attacks.
    GameObject* panel = At("FightFrame/Canvas/FallScreen");
    ASSERT_NE(panel, nullptr);
    int frames = 0;
    for (; frames < 64 * 90 && !panel->activeInHierarchy(); ++frames)
        Step();
    ASSERT_TRUE(panel->activeInHierarchy());
    // The panel drops in before its buttons can be met.
    StepSeconds(2);
    Tap(Centre("FightFrame/Canvas/FallScreen/ReplayButton"));
    WaitForScene("Fight_Meteor");
    EXPECT_EQ(loaded, (std::vector<std::string>{"None", "Fight_Meteor"}));
    EXPECT_EQ(Active(), "Fight_Meteor");
    // A fresh fight: no panel shown.
    GameObject* fresh = At("FightFrame/Canvas/FallScreen");
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(PlayControlsTest, TheMenuSettingsPanelMutesSoundAndFramesTheChosenLanguage) {
    using KWB::Languages;
    Load("MainMenu");
    const std::string langs = "Settings/Pannel/LangWindow/LangPanel/View/Content/";
    auto framed = [&](const char* lang) {
        return At(langs + lang + "/Chosen")->GetComponent<engine::Image>()->canvasRendererAlpha() > 0.5f;
    };
    Tap(Centre("Settings/SettingsButton"));
    StepSeconds(0.5);
    ASSERT_TRUE(At("Settings/Pannel")->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    ASSERT_EQ(KWB::LocalizationManager::GetLanguage(), Languages::Language::English);
    EXPECT_TRUE(framed("English"));
    EXPECT_FALSE(framed("Russian"));

    Tap(Centre(langs + "Russian"));
    EXPECT_TRUE(logged("Languages: SetLanguage to Russian"));
    EXPECT_TRUE(framed("Russian"));
    EXPECT_FALSE(framed("English"));

    ASSERT_FALSE(KWB::Audio::AudioControllerBase::IsMuted());
    Tap(Centre("Settings/Pannel/Sound"));
    EXPECT_TRUE(KWB::Audio::AudioControllerBase::IsMuted());
    EXPECT_GT(At("Settings/Pannel/Sound/Off")->GetComponent<engine::Image>()->canvasRendererAlpha(), 0.5f);
    Tap(Centre("Settings/Pannel/Sound"));
    EXPECT_FALSE(KWB::Audio::AudioControllerBase::IsMuted());

    // The blocker closes the panel and time runs again.
    Tap({20, 20});
    StepSeconds(0.5);
    EXPECT_FALSE(At("Settings/Pannel")->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(PlayControlsTest, DressUpsBackArrowAndBackKeyLeadToTheHub) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "back arrow");
        Load("DressUp");
        if (key)
            Back();
        else
            Tap(Centre("BackCanvas/BackButton"));
        WaitForScene("Intro");
        EXPECT_EQ(Active(), "Intro");
    }
}

TEST_F(PlayControlsTest, TheHubsGearSlidesOutTheSoundToggle) {
    Load("Intro");
    const std::string sound = "HubSettings/Window/Strip/Sound";
    // At rest the strip lies under its window's mask, out of reach.
    EXPECT_FALSE(Reaches(sound));
    Tap(Centre("HubSettings/Gear"));
    StepSeconds(1);
    Tap(Centre(sound));
    EXPECT_TRUE(KWB::Audio::AudioControllerBase::IsMuted());
    Tap(Centre("HubSettings/Gear"));
    StepSeconds(1);
    EXPECT_FALSE(Reaches(sound));
}

TEST_F(PlayControlsTest, TheMenusUpdateButtonShowsOnlyWhileTheStoreOffersANewerVersion) {
    Load("MainMenu");
    EXPECT_FALSE(At("Menu/UpdateButton")->activeSelf());
    setPlatform(engine::RuntimePlatform::Android);
    RestartWith(sourceAssets());
    Load("MainMenu");
    EXPECT_FALSE(At("Menu/UpdateButton")->activeSelf());
    engine::PlayerPrefs::SetString("requereVersionUpdateStr", "99.0");
    Load("MainMenu");
    EXPECT_TRUE(At("Menu/UpdateButton")->activeSelf());
}

} // namespace
