/*
 * Checks the panels that open over the game: how they grow and shrink, when they report, and how
 * they react to pause, the back key, clicks and other views. Most panel tests get a hidden panel
 * from MakePanel, toggle it and step time past or into the animation. Views, pause state, ads,
 * saved settings and quality levels are reached through static calls, so tests that loop put the
 * state they touched back before the next round.
 */
#include "framework/ui/DialoguePanel.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/PauseManager.h"
#include "framework/ui/CanvasBlocker.h"
#include "framework/ui/OrderedGameObject.h"
#include "framework/ui/PausePanel.h"
#include "framework/ui/QualitySettingsMenu.h"
#include "framework/ui/QuitMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/QualitySettings.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace {

using KWB::PauseManager;
using KWB::ADS::AdType;
using KWB::ADS::Core::AdsInterop;

// Agrees to every request, so an interstitial counts as shown and its pause begins without a real
// ad.
struct FakeAds : KWB::ADS::Core::IAdsManager {
    bool ShowAd(AdType, const std::string&) override { return true; }
    bool HideAd(AdType) override { return true; }
    bool IsAdLoaded(AdType) override { return true; }
    bool IsEnabled(AdType) override { return true; }
    void SetEnabled(AdType, bool) override {}
    void SetMutedAdSounds(bool) override {}
};

/// A view that covers everything below it while registered.
struct Cover : KWB::IOrderedView {
    void OnVisibilityChanged(bool) override {}
};

// Holds the two objects that a panel switches on and off, and the visibility reports it sends. A
// further MakePanel call replaces both pointers, so the helpers below act on the latest panel.
class DialoguePanelTest : public engine::testing::EngineFixture {
protected:
    engine::GameObject* pannelGo = nullptr;
    engine::GameObject* blockerGo = nullptr;
    std::vector<bool> visible;

    /// A panel over a blocker, woken and past its first frame (hidden).
    template <class P = KWB::DialoguePanel>
    P* MakePanel(bool externalLinks = false, bool disableOnOverlap = true) {
        auto* root = engine::GameObject::Create("Dialogue", true);
        // Off while it is put together: the panel must not wake before its references and switches
        // are set.
        root->SetActive(false);
        pannelGo = engine::GameObject::Create("Pannel", root->transform(), true);
        blockerGo = engine::GameObject::Create("Blocker", root->transform(), true);
        blockerGo->AddComponent<engine::Image>();
        auto* panel = root->AddComponent<P>();
        panel->pannel =
            engine::Ref<engine::RectTransform>(static_cast<engine::RectTransform*>(pannelGo->transform()));
        panel->blocker = engine::Ref<engine::GameObject>(blockerGo);
        panel->contains_external_links = externalLinks;
        panel->disable_on_overlap_view = disableOnOverlap;
        panel->OnVisibleChanged.Add([this](bool v) { visible.push_back(v); });
        root->SetActive(true);
        Step();
        // Drops whatever was reported while waking, so the tests see just the reports that they
        // cause.
        visible.clear();
        return panel;
    }
    float scale() const { return pannelGo->transform()->localScale().x; }
    // MakePanel gives the blocker an Image but no click handler. The panel adds that itself, so
    // this works only once the panel has woken.
    void ClickBlocker() { blockerGo->GetComponent<KWB::PointerClickHandler>()->Click(); }
};

TEST_F(DialoguePanelTest, GrowsAndShrinksOnUnscaledTimeAndReportsAtTheRightMoments) {
    auto* panel = MakePanel();
    EXPECT_FALSE(pannelGo->activeSelf());
    EXPECT_EQ(scale(), 0);
    // Game time stands still from here on. The animation can advance only if it runs on unscaled
    // time, as a panel shown during a pause has to.
    engine::Time::timeScale(0);
    panel->TogglePannel();
    EXPECT_EQ(visible, std::vector<bool>{true}); // before the grow starts
    EXPECT_TRUE(pannelGo->activeSelf() && blockerGo->activeSelf());
    // Loose bounds around the middle of the animation, so the test does not depend on the easing
    // curve or the exact frame length.
    StepSeconds(0.1);
    EXPECT_GT(scale(), 0.2f);
    EXPECT_LT(scale(), 0.9f);
    StepSeconds(0.2);
    EXPECT_EQ(scale(), 1);

    panel->TogglePannel();
    StepSeconds(0.1);
    EXPECT_EQ(visible, std::vector<bool>{true}); // still shrinking, objects still on
    EXPECT_TRUE(pannelGo->activeSelf());
    StepSeconds(0.2);
    // The two reports are not symmetrical: true comes when the opening starts, false when the
    // shrinking has ended and the objects are off.
    EXPECT_EQ(visible, (std::vector<bool>{true, false}));
    EXPECT_FALSE(pannelGo->activeSelf() || blockerGo->activeSelf());
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(DialoguePanelTest, BlockerClicksDuringTheAnimationAndAFrameAreIgnored) {
    auto* panel = MakePanel();
    panel->TogglePannel();
    StepSeconds(0.2); // anim_duration has passed, the extra frame has not
    ClickBlocker();
    EXPECT_TRUE(panel->isVisible());
    // Two frames are enough to pass the extra frame, so the same click is now accepted. isVisible
    // turns false at once, although the shrinking has only begun.
    Step(2);
    ClickBlocker();
    EXPECT_FALSE(panel->isVisible());
    // The handler goes with the disable.
    panel->TogglePannel();
    StepSeconds(0.5);
    // Off, on and off again: a handler that was added by the enable and not removed by the disable
    // would still be there for the click below.
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    panel->gameObject()->SetActive(false);
    // The blocker is switched on by hand, so the click is ignored because the handler is gone and
    // not because its object is off.
    blockerGo->SetActive(true);
    ClickBlocker();
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(DialoguePanelTest, ACoveredPanelShrinksAwayOrComesBackByItsSwitch) {
    // In both rounds the covered panel goes away. With the switch on it stays closed after the
    // cover leaves, with the switch off it comes back.
    for (bool disable : {true, false}) {
        SCOPED_TRACE(disable);
        visible.clear();
        auto* panel = MakePanel(true, disable);
        panel->TogglePannel();
        StepSeconds(0.3);
        auto cover = std::make_shared<Cover>();
        KWB::OrderedViewsManager::AddView(cover, 0);
        StepSeconds(0.3);
        EXPECT_FALSE(pannelGo->activeSelf());
        KWB::OrderedViewsManager::RemoveView(cover.get());
        StepSeconds(0.3);
        EXPECT_EQ(pannelGo->activeSelf(), !disable);
        EXPECT_EQ(panel->isVisible(), !disable);
        panel->gameObject()->SetActive(false);
        // The list of views is static. Taking the panel out by hand keeps this round's panel from
        // covering, or being covered by, the next one.
        KWB::OrderedViewsManager::RemoveView(panel);
        EXPECT_EQ(KWB::OrderedViewsManager::count(), 0);
    }
}

TEST_F(DialoguePanelTest, APanelOnItsWayOutRunsOnlyTheCompletion) {
    auto* panel = MakePanel();
    panel->TogglePannel();
    StepSeconds(0.3);
    // The object is only marked here and goes away in the Step at the end, so the toggle still
    // reaches a live component.
    engine::Object::Destroy(panel);
    panel->TogglePannel(); // reached while being destroyed: the shrink's completion hides at once
    // Just the report from opening: closing on the way out sends no false to the listeners.
    EXPECT_EQ(visible, (std::vector<bool>{true}));
    Step();
}

class PausePanelTest : public DialoguePanelTest {
protected:
    void SetUp() override {
        DialoguePanelTest::SetUp();
        AdsInterop::manager = std::make_shared<FakeAds>();
        // The pause logic is started anew for each test, after the engine is ready and the fake
        // ads are in place.
        PauseManager::StaticAwake();
    }
};

TEST_F(PausePanelTest, FollowsThePlayersPauseButNotAnAdsAndReleasesItWhenDisabled) {
    auto* panel = MakePanel<KWB::PausePanel>();
    // An ad pauses the game as well, but the panel must stay hidden, since it is meant for a pause
    // by the player.
    ASSERT_TRUE(AdsInterop::ShowInterstitialAd());
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_FALSE(panel->isVisible());
    // Ends the ad's pause first, so the pause seen after the key press is the player's own.
    AdsInterop::InterstitialClosed();

    engine::Input::FeedKey(engine::KeyCode::Escape, true);
    Step();
    engine::Input::FeedKey(engine::KeyCode::Escape, false);
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_TRUE(panel->isVisible());
    // Lets the opening and its extra frame pass, as the blocker's click would be ignored before
    // that.
    StepSeconds(0.3);
    ClickBlocker();
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_FALSE(panel->isVisible());

    PauseManager::SetPause(true);
    EXPECT_TRUE(panel->isVisible());
    // A disabled panel can no longer be closed by the player, so it has to release the pause or
    // the game would stay stuck.
    panel->gameObject()->SetActive(false);
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(PausePanelTest, WithoutIgnoringTheApplicationPauseTheGameStaysPausedAfterReturning) {
    for (bool ignore : {true, false}) {
        SCOPED_TRACE(ignore);
        auto* panel = MakePanel<KWB::PausePanel>();
        panel->IgnoreApplicationPause(ignore);
        // Leaves the application and returns to it, with a frame after each notice so that both
        // are handled separately.
        engine::Application::NotifyPause(true);
        Step();
        engine::Application::NotifyPause(false);
        Step();
        EXPECT_EQ(PauseManager::IsPaused(), !ignore);
        EXPECT_EQ(panel->isVisible(), !ignore);
        // Disabling releases the pause, so the next round starts with a running game.
        panel->gameObject()->SetActive(false);
    }
}

TEST_F(DialoguePanelTest, QuitBoxOpensAndClosesByTheBackKeyAndAcceptQuits) {
    auto* menu = engine::GameObject::Create("Quit")->AddComponent<KWB::QuitMenu>();
    // One full press: down, a frame to see it, up, and another frame so that the next call counts
    // as a new press.
    auto press = [this] {
        engine::Input::FeedKey(engine::KeyCode::Escape, true);
        Step();
        engine::Input::FeedKey(engine::KeyCode::Escape, false);
        Step();
    };
    press();
    KWB::WarningPanel* box = menu->panel.get();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->is_empty_prefab);
    EXPECT_EQ(box->warning_text->text(), "Do you want to quit ?");
    EXPECT_TRUE(box->accept_button->gameObject()->activeSelf());
    press();
    // Closing marks the box at once, but the object lives on while it fades. It is gone within the
    // 0.6 s below, and the menu's reference then reads as dead.
    EXPECT_TRUE(box->disposed);
    StepSeconds(0.6);
    EXPECT_FALSE(menu->panel.alive());

    // Cancel and a click on the fade close it; accept quits and leaves it open.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        menu->ShowQuitDialogue();
        box = menu->panel.get();
        engine::PointerEventData e;
        if (way == 0) box->cancel_button->onClick().Invoke();
        if (way == 1) box->OnPointerClick(e);
        if (way == 2) box->accept_button->onClick().Invoke();
        EXPECT_EQ(box->disposed, way != 2);
        EXPECT_EQ(engine::Engine::quitRequested(), way == 2);
        StepSeconds(0.6);
    }
}

TEST_F(DialoguePanelTest, QualityLevelStaysInBoundsAndIsAppliedOnlyOnDisable) {
    engine::QualitySettings::SetNames({"Low", "Medium", "High"});
    engine::QualitySettings::SetQualityLevel(1);
    engine::PlayerPrefs::SetInt("QualitySettingsLevel", 7); // out of range: clamped
    auto* go = engine::GameObject::Create("Quality", true);
    go->SetActive(false);
    auto* fill = static_cast<engine::RectTransform*>(
        engine::GameObject::Create("Fill", go->transform(), true)->transform());
    auto* up =
        engine::GameObject::Create("Up", go->transform(), true)->AddComponent<KWB::PointerClickHandler>();
    auto* down =
        engine::GameObject::Create("Down", go->transform(), true)->AddComponent<KWB::PointerClickHandler>();
    auto* name = engine::GameObject::Create("Name", go->transform(), true)->AddComponent<engine::Text>();
    auto* menu = go->AddComponent<KWB::QualitySettingsMenu>();
    menu->fillProgress = engine::Ref<engine::RectTransform>(fill);
    menu->increaseLevel = engine::Ref<KWB::PointerClickHandler>(up);
    menu->decreaseLevel = engine::Ref<KWB::PointerClickHandler>(down);
    menu->levelName = engine::Ref<engine::Text>(name);
    go->SetActive(true);
    // Three names give the indices 0 to 2, so the saved 7 becomes 2. Waking applies it at once,
    // over the level 1 set above.
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(menu->targetLevel(), 2);
    up->Click();
    EXPECT_EQ(menu->targetLevel(), 2);
    // From 2 the three clicks give 1, 0 and 0 again: the last one is held at the lower bound.
    down->Click();
    down->Click();
    down->Click();
    EXPECT_EQ(menu->targetLevel(), 0);
    EXPECT_EQ(name->text(), "Low");
    EXPECT_EQ(fill->anchorMax(), engine::Vector2(0, 1));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("QualitySettingsLevel"), 0);
    // The clicks have moved the target and saved it, yet the engine still runs at 2. The costly
    // switch waits for the menu to close.
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    up->Click();
    // The fill is the level over the highest index: 1 of 2 gives 0.5, and level 0 above gave 0.
    EXPECT_EQ(fill->anchorMax(), engine::Vector2(0.5f, 1));
    go->SetActive(false);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(engine::QualitySettings::lastAppliedExpensiveChanges());

    // A single level shows a full fill.
    engine::QualitySettings::SetNames({"Only"});
    auto* single = engine::GameObject::Create("Single", true);
    single->SetActive(false);
    // With one level the highest index is 0 and the division would be 0 / 0, so a full bar is
    // expected instead. The buttons and the name are left unset, which the menu must tolerate.
    auto* menu1 = single->AddComponent<KWB::QualitySettingsMenu>();
    menu1->fillProgress = engine::Ref<engine::RectTransform>(fill);
    single->SetActive(true);
    EXPECT_EQ(fill->anchorMax(), engine::Vector2(1, 1));
}

TEST_F(DialoguePanelTest, BlockerAndOrderedObjectReportThemselves) {
    std::vector<bool> locks;
    int clicks = 0;
    KWB::CanvasBlocker::OnCanvasLocked.Add([&](bool l) { locks.push_back(l); });
    KWB::CanvasBlocker::OnClick.Add([&] { ++clicks; });
    auto* go = engine::GameObject::Create("Blocker", true);
    auto* blocker = go->AddComponent<KWB::CanvasBlocker>();
    engine::PointerEventData e;
    blocker->OnPointerClick(e);
    go->SetActive(false);
    // Adding the component to an active object reports the lock, and switching the object off
    // reports the release.
    EXPECT_EQ(locks, (std::vector<bool>{true, false}));
    EXPECT_EQ(clicks, 1);

    auto* a = engine::GameObject::Create("A");
    a->AddComponent<KWB::OrderedGameObject>();
    auto* b = engine::GameObject::Create("B");
    b->AddComponent<KWB::OrderedGameObject>();
    EXPECT_EQ(KWB::OrderedViewsManager::count(), 2);
    // Being switched off by a covering view is not the same as leaving: A keeps its place in the
    // list, or it could never come back.
    EXPECT_FALSE(a->activeSelf()); // covered by B, still registered
    // Here B is switched off from outside while on top, and so it does leave the list, which
    // uncovers A.
    b->SetActive(false);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(KWB::OrderedViewsManager::count(), 1);
    engine::Object::Destroy(a);
    // Destroy takes effect with the frame, and A must take itself out of the list then.
    Step();
    EXPECT_EQ(KWB::OrderedViewsManager::count(), 0);
}

} // namespace
