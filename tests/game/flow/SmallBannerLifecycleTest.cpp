// The game's banner lifecycle: installed by its start-up hook in place of the ads kit's own, it shows the
// banner per the game's table when a scene has become visible.
#include "game/flow/SmallBannerLifecycle.h"
#include "ads/mediation/AdsManager.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/bridges/IAdsManager.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/ServiceFade.h"
#include "framework/core/StartupHooks.h"
#include "game/flow/SceneLoader.h"

#include <algorithm>
#include <memory>

namespace {

using KWB::AdsManager;
using KWB::ADS::AdPosition;
using KWB::ADS::AdType;
using KWB::ADS::SmallBannerLifecycle;
using KWB::ADS::Core::AdsInterop;

// A back-end that serves banners and counts the shows and hides.
struct BannerBackEnd : KWB::ADS::Core::IAdsManager {
    int shows = 0, hides = 0;
    // Counts the call and reports success in one expression, since the incremented counter is
    // above zero.
    bool ShowAd(AdType, const std::string&) override { return ++shows > 0; }
    bool HideAd(AdType) override { return ++hides > 0; }
    bool IsAdLoaded(AdType) override { return true; }
    // Small is the one enabled type, so other kinds of ad are reported as disabled.
    bool IsEnabled(AdType t) override { return t == AdType::Small; }
    void SetEnabled(AdType, bool) override {}
    void SetMutedAdSounds(bool) override {}
};

// Puts the counting back-end behind AdsInterop before each test body runs. The lifecycle under
// test is not installed here: each test calls StaticAwake itself, so it can also look at the state
// before that call.
class SmallBannerLifecycleTest : public engine::testing::EngineFixture {
protected:
    std::shared_ptr<BannerBackEnd> backEnd = std::make_shared<BannerBackEnd>();
    void SetUp() override {
        EngineFixture::SetUp();
        setPlatform(engine::RuntimePlatform::Android); // banners show on mobile platforms only
        RestartWith(sourceAssets());
        // Assigned last, so nothing that runs during the restart can replace it. The pointer is
        // shared, so the fixture and AdsInterop refer to the same counters.
        AdsInterop::manager = backEnd;
    }
};

TEST_F(SmallBannerLifecycleTest, TheHookInstallsTheGamesTableInPlaceOfTheKitsLifecycle) {
    const auto& hooks = KWB::StartupHooks::hooks();
    EXPECT_TRUE(std::any_of(hooks.begin(), hooks.end(),
                            [](const auto& h) { return h.name == "SmallBannerLifecycle::StaticAwake"; }));
    // Cleared before the hook is called by hand, so that the position line checked below comes
    // from this creation and not from the restart in SetUp.
    clearLog();
    SmallBannerLifecycle::StaticAwake();
    // The cast gives null when the installed lifecycle is of another type, and the assertion then
    // ends the test before the pointer is used.
    auto installed = std::dynamic_pointer_cast<SmallBannerLifecycle>(AdsManager::smallBannerLifecycle());
    ASSERT_TRUE(installed);
    EXPECT_EQ(KWB::ServiceFade::receivers().size(), 1u);
    EXPECT_EQ(installed->GetPosition(), AdPosition::Bottom_Centered);
    EXPECT_TRUE(logged("BANNER POSITION: Bottom_Centered")); // the empty scene's position at creation

    struct Case {
        const char* scene;
        bool visible;
        AdPosition pos;
    };
    // The order of the rows matters, because one lifecycle goes through all of them. Intro expects
    // Bottom_Left, the corner left by DressOff, although the table alone would answer
    // Bottom_Centered for it.
    for (const Case c :
         {Case{"Fight_Meteor", true, AdPosition::Bottom_Right},
          Case{"PlaygroundSky", false, AdPosition::Bottom_Right},
          Case{"DressOff", true, AdPosition::Bottom_Left}, Case{"Intro", false, AdPosition::Bottom_Left},
          Case{"PlayGround_Meteor", true, AdPosition::Bottom_Centered}}) {
        SCOPED_TRACE(c.scene);
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene(c.scene));
        // Called by hand in place of a real fade, after the scene has been made active, since the
        // refresh goes by the active scene's name.
        installed->OnScreenBecameFullyVisible();
        EXPECT_EQ(installed->IsVisible(), c.visible);
        EXPECT_EQ(installed->GetPosition(), c.pos); // a hidden banner keeps the corner it had
    }
}

TEST_F(SmallBannerLifecycleTest, TheLoadersOverrideRulesTheNextRefreshOnce) {
    KWB::SceneLoader::OverrideBannerSettings(false); // no lifecycle yet: nothing happens
    SmallBannerLifecycle::StaticAwake();
    auto installed = AdsManager::smallBannerLifecycle();
    ASSERT_TRUE(installed);
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Fight_Meteor"));
    // The override asks for hidden, while the table would show the banner in Fight_Meteor.
    KWB::SceneLoader::OverrideBannerSettings(false, AdPosition::Top_Left);
    installed->OnScreenBecameFullyVisible();
    EXPECT_FALSE(installed->IsVisible());
    // The second refresh has no override left: the banner is visible again at the table's
    // Bottom_Right, so the Top_Left given with the hidden override was dropped as well.
    installed->OnScreenBecameFullyVisible();
    EXPECT_TRUE(installed->IsVisible());
    EXPECT_EQ(installed->GetPosition(), AdPosition::Bottom_Right);
    // An empty visibility leaves that choice to the table, which shows the banner here, while the
    // given position still replaces the table's corner.
    KWB::SceneLoader::OverrideBannerSettings(std::nullopt, AdPosition::Top_Left);
    installed->OnScreenBecameFullyVisible();
    EXPECT_TRUE(installed->IsVisible());
    EXPECT_EQ(installed->GetPosition(), AdPosition::Top_Left);
}

TEST_F(SmallBannerLifecycleTest, HooksSwitchedOffInstallNothing) {
    // Remembered as it is, null or not, because the point is that the failed hook leaves it
    // unchanged.
    auto before = AdsManager::smallBannerLifecycle();
    KWB::AwakeStatic::enabled = false;
    EXPECT_THROW(SmallBannerLifecycle::StaticAwake(), KWB::AwakeStatic::SkipAwakeStatic);
    // The switch is static and would stay off for later tests. EXPECT_THROW does not end the test
    // on failure, so this line is reached even if the wrong exception, or none, is thrown.
    KWB::AwakeStatic::enabled = true;
    EXPECT_EQ(AdsManager::smallBannerLifecycle(), before);
}

} // namespace
