/*
 * Drives the small banner's lifecycle through scenes, overrides, dialogs and fades, and checks the
 * collider that covers the banner. AdsManager's calls go to the installed lifecycle, which weighs
 * the wish to show against platform, back end, scene and view stack. The outcome leaves by two
 * paths: show and hide calls reach the back end, while position and size go out through
 * AdsInterop::OnRefreshBannerAd. The fixture records both, so tests can check their order and that
 * unchanged values are not sent again.
 */
#include "ads/mediation/AdsManager.h"
#include "ads/mediation/AdsSettings.h"
#include "ads/mediation/BannerPannelCollider.h"
#include "ads/mediation/SmallBannerAdLifecycle.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/bridges/IAdsManager.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/ServiceFade.h"

#include <string>
#include <vector>

namespace {

using KWB::AdsManager;
using KWB::ADS::AdPosition;
using KWB::ADS::AdSize;
using KWB::ADS::AdType;
using KWB::ADS::Core::AdsInterop;
using KWB::ADS::Core::SmallBannerAdLifecycle;

// A back-end that serves banners and records what reaches it.
struct BannerBackEnd : KWB::ADS::Core::IAdsManager {
    std::vector<std::string> calls;
    bool enabled = true;
    bool ShowAd(AdType, const std::string&) override {
        calls.push_back("show");
        return true;
    }
    bool HideAd(AdType) override {
        calls.push_back("hide");
        return true;
    }
    bool IsAdLoaded(AdType) override { return true; }
    bool IsEnabled(AdType t) override { return enabled && t == AdType::Small; }
    void SetEnabled(AdType, bool) override {}
    void SetMutedAdSounds(bool) override {}
};

// The game's kind of lifecycle: a black list of scenes and a position per scene.
struct TableLifecycle : SmallBannerAdLifecycle {
    bool IsVisibleOnScene(const std::string& scene) override { return scene != "Hidden"; }
    // The empty name is what a new lifecycle asks about before a scene is entered. It gets a
    // corner of its own so that a test can tell that first answer from a named scene's.
    AdPosition GetPositionOnScene(const std::string& scene) override {
        return scene.empty() ? AdPosition::Top_Left : AdPosition::Bottom_Right;
    }
};

// A dialog on the view stack.
struct Dialog : KWB::IOrderedView {
    void OnVisibilityChanged(bool) override {}
};

class BannerLifecycleTest : public engine::testing::EngineFixture {
protected:
    std::shared_ptr<BannerBackEnd> backEnd = std::make_shared<BannerBackEnd>();
    // One text per push, such as "Top_Right (0 : 0)". Undefined and (0 : 0) stand for the half
    // that did not change.
    std::vector<std::string> pushes;

    void SetUp() override {
        EngineFixture::SetUp();
        setPlatform(engine::RuntimePlatform::Android);
        RestartWith(sourceAssets());
        // Set after the restart, so the lifecycle talks to this recorder and not to a back end
        // built by AdsManager.
        AdsInterop::manager = backEnd;
        KWB::ADS::AdsSettings::settings()->debugMode = true;
        AdsInterop::OnRefreshBannerAd +=
            [this](AdPosition p, AdSize s) { pushes.push_back(engine::EnumName(p) + " " + s.ToString()); };
    }
    void EnterScene(const std::string& name) {
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene(name));
    }
};

TEST_F(BannerLifecycleTest, ClassInitialisationInstallsTheSmallLifecycleAsFadeReceiver) {
    auto l = AdsManager::smallBannerLifecycle();
    ASSERT_TRUE(l);
    EXPECT_EQ(KWB::ServiceFade::FindReceiver<SmallBannerAdLifecycle>(), l.get());
    EXPECT_EQ(l->GetPosition(), AdPosition::Bottom_Centered);
    // The game's own lifecycle takes over the slot and the receiver; its tables answer the first position.
    auto game = SmallBannerAdLifecycle::Create<TableLifecycle>();
    EXPECT_EQ(AdsManager::smallBannerLifecycle(), game);
    // Still one receiver: the new lifecycle replaces the old one, so a fade does not reach both.
    EXPECT_EQ(KWB::ServiceFade::receivers().size(), 1u);
    EXPECT_EQ(game->GetPosition(), AdPosition::Top_Left);
    EXPECT_TRUE(logged("TableLifecycle with system linked"));
    l->Show(); // no longer installed: marks the wish only
    EXPECT_EQ(KWB::OrderedViewsManager::count(), 0);
}

TEST_F(BannerLifecycleTest, IsVisiblePerOverride) {
    auto l = SmallBannerAdLifecycle::Create<TableLifecycle>();
    struct Case {
        std::optional<bool> overrideVisible;
        const char* scene;
        bool visible;
    };
    // An override decides alone, even for InitScene. Without one, InitScene stays hidden although
    // the table above does not list it, so that rule comes from the base class.
    const Case cases[] = {
        {std::nullopt, "Intro", true}, {std::nullopt, "Hidden", false}, {std::nullopt, "InitScene", false},
        {true, "Hidden", true},        {true, "InitScene", true},       {false, "Intro", false},
    };
    for (const Case& c : cases) {
        // Given anew for each case; nullopt hands the decision back to the scene rules.
        l->OverrideSettings(c.overrideVisible);
        EXPECT_EQ(l->IsVisible(c.scene), c.visible) << c.scene;
    }
    EXPECT_TRUE(logged("Hidden because the behavior is overridden for the current one shown!"));
    EXPECT_TRUE(logged("Hidden because Scene InitScene in black list!"));
    EXPECT_TRUE(
        logged("TableLifecycle Set Behaviour overrides to Visible False pos: Undefined size: (0 : 0)"));
}

// An override lasts for one effective refresh. A refresh while the back end is disabled stops
// before using it up, so allow_next_show stays 1 and the override applies once the back end is
// enabled.
TEST_F(BannerLifecycleTest, AnOverrideIsConsumedByOneRefreshAndSurvivesARefreshWhileDisabled) {
    auto l = SmallBannerAdLifecycle::Create<TableLifecycle>();
    EnterScene("Hidden");
    l->OverrideSettings(true, AdPosition::Top_Centered);
    backEnd->enabled = false;
    l->RefreshForCurrentScene();
    EXPECT_TRUE(logged("Hidden because Internal manager are Disabled!"));
    EXPECT_EQ(l->allow_next_show, 1);
    backEnd->enabled = true;
    l->RefreshForCurrentScene();
    EXPECT_TRUE(l->IsVisible());
    EXPECT_EQ(l->GetPosition(), AdPosition::Top_Centered);
    EXPECT_TRUE(logged("TableLifecycle Visible on Scene Hidden with position Top_Centered"));
    EXPECT_EQ(l->allow_next_show, 0);
    l->RefreshForCurrentScene(); // the scene's own rule again
    EXPECT_FALSE(l->IsVisible());
    EXPECT_FALSE(l->ShouldVisible());
    EnterScene("Intro");
    l->RefreshForCurrentScene();
    // The override's Top_Centered is gone as well: the table again gives the position.
    EXPECT_EQ(l->GetPosition(), AdPosition::Bottom_Right);
}

// Five calls lead to three pushes. The first changes nothing, and the last asks for the 320 x 50
// already stored; the others each send only the half that changed.
TEST_F(BannerLifecycleTest, RefreshPushesOnlyChanges) {
    auto l = AdsManager::smallBannerLifecycle();
    AdsManager::ShowSmallBanner(AdPosition::Undefined); // keeps position and size
    EXPECT_TRUE(pushes.empty());
    AdsManager::ShowSmallBanner(AdPosition::Top_Right); // the position only
    AdsManager::RefreshSmallBanner(AdPosition::Undefined, AdSize(728, 90));
    AdsManager::RefreshSmallBanner(AdPosition::Undefined, AdSize::Smart_banner()); // stored as 320 x 50
    AdsManager::RefreshSmallBanner(AdPosition::Undefined, AdSize(320, 50));        // same as stored
    EXPECT_EQ(pushes, (std::vector<std::string>{"Top_Right (0 : 0)", "Undefined (728 : 90)",
                                                "Undefined (320 : 50)"}));
    EXPECT_EQ(l->size, AdSize(320, 50));
}

TEST_F(BannerLifecycleTest, ADialogOverTheBannerHidesItUntilItCloses) {
    auto l = AdsManager::smallBannerLifecycle();
    AdsManager::ShowSmallBanner();
    EXPECT_TRUE(AdsManager::GetBannerVisible());
    // The view stack is given the address of this local, so the dialog must be removed before the
    // test ends.
    Dialog dialog;
    KWB::OrderedViewsManager::AddView(&dialog, 0);
    EXPECT_FALSE(l->IsVisible());
    EXPECT_TRUE(logged("Hidden because found view with higher order!"));
    KWB::OrderedViewsManager::RemoveView(&dialog);
    EXPECT_TRUE(l->IsVisible());
    // The second "show" comes without a new ShowSmallBanner: the wish outlives the dialog and
    // closing it is enough.
    EXPECT_EQ(backEnd->calls, (std::vector<std::string>{"show", "hide", "show"}));

    // Hidden while the dialog is up: it stays hidden after the dialog closes.
    KWB::OrderedViewsManager::AddView(&dialog, 0);
    // The banner is already out of sight here, so this call only withdraws the wish, and closing
    // the dialog then brings nothing back.
    AdsManager::HideSmallBanner();
    KWB::OrderedViewsManager::RemoveView(&dialog);
    EXPECT_FALSE(l->IsVisible());
    EXPECT_EQ(backEnd->calls.back(), "hide");

    // A full-screen ad hides the stack and the banner with it.
    AdsManager::ShowSmallBanner();
    KWB::OrderedViewsManager::SetVisibility(false);
    EXPECT_FALSE(l->IsVisible());
    KWB::OrderedViewsManager::SetVisibility(true);
    EXPECT_TRUE(l->IsVisible());
}

TEST_F(BannerLifecycleTest, TheFadeHidesAndRefreshes) {
    auto l = AdsManager::smallBannerLifecycle();
    EnterScene("Intro");
    AdsManager::ShowSmallBanner();
    // Darkening withdraws the wish itself, not just the picture. The banner therefore returns only
    // through the refresh at the end of the fade, which judges the scene active at that moment.
    KWB::ServiceFade::CallEventBeganToGetDark();
    EXPECT_FALSE(l->ShouldVisible());
    EnterScene("InitScene");
    // The refresh runs, but InitScene is on the black list, so the wish stays withdrawn.
    KWB::ServiceFade::CallEventBecameFullyVisible();
    EXPECT_FALSE(l->ShouldVisible());
    EnterScene("Menu");
    KWB::ServiceFade::CallEventBecameFullyVisible();
    EXPECT_TRUE(l->IsVisible());
}

TEST_F(BannerLifecycleTest, OtherPlatformsLeaveTheBannerUnchanged) {
    setPlatform(engine::RuntimePlatform::LinuxPlayer);
    RestartWith(sourceAssets());
    // The restart comes between SetUp and the test, so the recorder and debugMode are put in place
    // again.
    AdsInterop::manager = backEnd;
    KWB::ADS::AdsSettings::settings()->debugMode = true;
    auto l = AdsManager::smallBannerLifecycle();
    l->OverrideSettings(false);
    l->RefreshForCurrentScene();
    EXPECT_TRUE(logged("Hidden because current runtime platform not supported!"));
    EXPECT_TRUE(backEnd->calls.empty());
    // Unlike a disabled back end, an unsupported platform does use up the override.
    EXPECT_EQ(l->allow_next_show, 0);
}

TEST_F(BannerLifecycleTest, BannerPannelColliderCoversTheBannerWithItsMargin) {
    // A camera of size 5 on a 640 x 480 screen: 48 pixels a unit, so a 480 x 96 banner is 10 x 2 units.
    auto* camObj = engine::GameObject::Create("Main Camera");
    camObj->tag("MainCamera");
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographicSize(5);
    auto* obj = engine::GameObject::Create("BannerArea");
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    auto* panel = obj->AddComponent<KWB::ADS::Core::BannerPannelCollider>();
    // An orthographic size is half the visible height, so 480 pixels span 10 units.
    const float ppu = static_cast<float>(engine::Screen::height()) / 10.f;
    // The banner is given in pixels with its pivot at bottom centre, which here makes 480 x 96.
    panel->BannerUpdated({10 * ppu, 2 * ppu}, {0.5f, 0});
    // 10 x 2 units plus 0.2 on each side give 10.4 x 2.4.
    EXPECT_NEAR(box->size().x, 10.4f, 1e-3f);
    EXPECT_NEAR(box->size().y, 2.4f, 1e-3f);
    EXPECT_NEAR(box->offset().x, 0, 1e-3f);
    // The object sits on the pivot at the lower screen edge, y = -5, so the box centre lies half
    // the banner's height, 1 unit, above it. The margin grows both ways and does not move the
    // centre.
    EXPECT_NEAR(box->offset().y, 1, 1e-3f);
    EXPECT_NEAR(obj->transform()->position().y, -5, 1e-3f);
    EXPECT_TRUE(box->enabled());

    // The banner goes: the box leaves quietly and keeps no shape; the next banner brings it back.
    panel->BannerUpdated({0, 0}, {0.5f, 0});
    // Removal is checked after two frames, while the next banner must enable the box within the
    // call.
    Step(2);
    EXPECT_FALSE(box->enabled());
    EXPECT_FALSE(logged("size must be positive"));
    panel->BannerUpdated({10 * ppu, 2 * ppu}, {0.5f, 0});
    EXPECT_TRUE(box->enabled());
    EXPECT_NEAR(box->size().x, 10.4f, 1e-3f);
}

} // namespace
