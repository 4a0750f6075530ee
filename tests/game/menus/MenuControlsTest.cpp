// The game's pause slider and settings panel over the back key and the blocker, their release of the pause
// on a scene change, the store button's name check and the title sequence's hand-over to the menu.
#include "../flow/FlowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/CanvasBlocker.h"
#include "game/menus/ButtonGoToGame.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/MySettingPanel.h"
#include "game/menus/PauseManager.h"
#include "game/menus/PauseSlider.h"

#include <string>

namespace {

using engine::GameObject;
using engine::Time;

class MenuControlsTest : public FlowFixture {
protected:
    // The key goes down and comes up in separate frames. Without the release and its frame, a
    // second Back would find Escape still held and would not count as a new press.
    void Back() {
        engine::Input::FeedKey(engine::KeyCode::Escape, true);
        Step();
        engine::Input::FeedKey(engine::KeyCode::Escape, false);
        Step();
    }
    static engine::RectTransform* Rect(GameObject* go) {
        return static_cast<engine::RectTransform*>(go->transform());
    }
    // The panel is 300 units wide, and that width is how far the slide goes: x runs from 0 when
    // hidden to -300 when shown. The PauseManager is created first, so it is there before the
    // slider's first frame.
    PauseSlider* MakeSlider() {
        GameObject::Create("Pause")->AddComponent<PauseManager>();
        auto* panel = GameObject::Create("Slider", true);
        Rect(panel)->sizeDelta({300, 100});
        auto* s = GameObject::Create("PauseSlider")->AddComponent<PauseSlider>();
        s->Slider = engine::Ref<engine::RectTransform>(Rect(panel));
        Step();
        return s;
    }
    MySettingPanel* MakePanel() {
        auto* root = GameObject::Create("Settings", true);
        // The root stays inactive until both references are assigned, so the panel's start-up code
        // finds them set when SetActive(true) runs it. Assigning them after activation would be
        // too late.
        root->SetActive(false);
        pannel = GameObject::Create("Pannel", root->transform(), true);
        blocker = GameObject::Create("Blocker", root->transform(), true);
        blocker->AddComponent<KWB::CanvasBlocker>();
        auto* p = root->AddComponent<MySettingPanel>();
        p->pannel = engine::Ref<engine::RectTransform>(Rect(pannel));
        p->blocker = engine::Ref<GameObject>(blocker);
        root->SetActive(true);
        Step();
        return p;
    }
    GameObject* pannel = nullptr;
    GameObject* blocker = nullptr;
};

TEST_F(MenuControlsTest, PauseSliderBackKeyTwiceStopsThenResumesAndSavesEachTime) {
    StartGame("Intro");
    auto* s = MakeSlider();
    // The stored keys are wiped and the wipe is saved, so a later hit on indexBoss can only come
    // from the save made by the key press. The wipe is repeated before the second press for the
    // same reason.
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    Back();
    EXPECT_TRUE(s->sliderShown);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(Stored("indexBoss"));
    for (int i = 0; i < 60; ++i)
        Step(); // the slide runs on unscaled time
    EXPECT_FLOAT_EQ(s->Slider->localPosition().x, -300);
    EXPECT_FALSE(s->isMoving);
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    Back();
    EXPECT_FALSE(s->sliderShown);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(Stored("indexBoss"));
}

TEST_F(MenuControlsTest, SlidePressedMidwayTurnsBack) {
    StartGame("Intro");
    auto* s = MakeSlider();
    s->ShowMenu();
    for (int i = 0; i < 10; ++i)
        Step();
    const float mid = s->Slider->localPosition().x;
    EXPECT_LT(mid, 0);
    EXPECT_GT(mid, -300);
    // The second press comes while the panel is still between 0 and -300. It must reverse the
    // slide and lift the pause, not be ignored until the slide ends.
    s->ShowMenu();
    for (int i = 0; i < 60; ++i)
        Step();
    EXPECT_FLOAT_EQ(s->Slider->localPosition().x, 0);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(MenuControlsTest, PauseIsReleasedOnASceneChange) {
    StartGame("Intro");
    auto* s = MakeSlider();
    s->ShowMenu();
    auto* p = MakePanel();
    // The slider and the settings panel are both open here, so two holders want time stopped. The
    // scene change has to release both, or the new scene would start frozen at time scale 0.
    p->ShowPannel(true);
    for (int i = 0; i < 30; ++i)
        Step();
    ASSERT_EQ(Time::timeScale(), 0);
    engine::SceneManager::LoadScene("MainMenu");
    Step(2);
    EXPECT_EQ(active(), "MainMenu");
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(MenuControlsTest, SettingsPanelStaysOpenOnBackKeyAndItsBlockerClosesAtOnce) {
    StartGame("Intro");
    auto* p = MakePanel();
    EXPECT_FALSE(pannel->activeSelf());
    Back();
    EXPECT_TRUE(p->pannel_shown);
    EXPECT_TRUE(pannel->activeSelf());
    EXPECT_TRUE(blocker->activeSelf());
    for (int i = 0; i < 30; ++i)
        Step(); // the scale tween runs on unscaled time
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FLOAT_EQ(Rect(pannel)->localScale().x, 1);
    // A second back key leaves this panel open, unlike the pause slider, which toggles. Only the
    // blocker click below closes it.
    Back();
    EXPECT_TRUE(p->pannel_shown);
    EXPECT_EQ(Time::timeScale(), 0);
    // Closing has two stages: time resumes within the click itself, while the panel and its
    // blocker stay active until the scale-down has finished.
    p->OnBlockerClick();
    EXPECT_EQ(Time::timeScale(), 1); // before the scale-down ends
    EXPECT_TRUE(pannel->activeSelf());
    for (int i = 0; i < 30; ++i)
        Step();
    EXPECT_FALSE(pannel->activeSelf());
    EXPECT_FALSE(blocker->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(MenuControlsTest, StoreButtonOpensOnlyPlainPackageNames) {
    struct Case {
        const char* id;
        bool ok;
    };
    // Letters, digits, dots and underscores pass. An empty id, a space, an ampersand, a slash, a
    // newline or non-ASCII letters each make the whole id fail.
    for (const Case c : {Case{"com.example.game_2", true}, Case{"", false}, Case{"a b", false},
                         Case{"x&y", false}, Case{"id/../x", false}, Case{"x\ny", false}, Case{"ünï", false}})
        EXPECT_EQ(ButtonGoToGame::IsSafeBundleID(c.id), c.ok) << c.id;
    auto* b = GameObject::Create("Store")->AddComponent<ButtonGoToGame>();
    b->BundleID = "evil;rm";
    b->ContinueButton();
    b->ContinueButton();
    int lines = 0;
    // Each matching line adds 1, since the comparison converts to 0 or 1. Two presses with the
    // same refused id must leave one line, so the refusal is not repeated in the log.
    for (const auto& l : logLines())
        lines += l.text.find("ButtonGoToGame: refused") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

} // namespace
