// The test provider on the offscreen renderer with the immediate-mode overlay: its shown ads cover the
// screen and are closed, clicked and completed by presses; "No Fill" at a failure chance of 1.
#include "WaterfallFixture.h"

#include "ads/mediation/DummyProvider.h"
#include "engine/backend/headless/OffscreenRenderDevice.h"
#include "engine/backend/sdl_base/ImGuiOverlay.h"
#include "engine/backend/sdl_base/SdlRenderDevice.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/GUI.h"

namespace {

using namespace waterfall_test;
using KWB::ADS::Core::AdsInterop;
using KWB::ADS::Mediation::DummyProvider;

class DummyProviderTest : public WaterfallFixture {
protected:
    std::vector<std::string> events;

    void SetUp() override {
        WaterfallFixture::SetUp();
        // The order matters: the engine must be up before the renderer is installed, and the
        // overlay needs the device that the renderer provides.
        ASSERT_TRUE(engine::InstallOffscreenRenderer(200, 100));
        auto* dev = dynamic_cast<engine::SdlRenderDevice*>(&engine::Graphics::device());
        ASSERT_NE(dev, nullptr);
        ASSERT_TRUE(engine::ImGuiOverlay::Install(*dev));
        // All three facade events go into one list, so a test can check their order as well as
        // their number.
        AdsInterop::OnInterstitialClosed += [this] { events.push_back("interstitial closed"); };
        AdsInterop::OnRewardedClosed += [this] { events.push_back("rewarded closed"); };
        AdsInterop::OnRewardedCompleted += [this] { events.push_back("rewarded completed"); };
    }
    void TearDown() override {
        // The reverse of SetUp: the overlay goes first, while the engine it draws with still
        // stands.
        engine::ImGuiOverlay::Shutdown();
        WaterfallFixture::TearDown();
    }
    static DummyProvider* Provider() {
        // The provider lives on an object with this name, so the result is null until Build has
        // created it.
        engine::GameObject* go = engine::GameObject::Find("[Editor] Ads Provider");
        return go ? go->GetComponent<DummyProvider>() : nullptr;
    }
    void BuildLoaded() {
        Build(R"({"providers":[{"net":"Dummy","label":"t"}],"Interstitial":[0],"Rewarded":[0]})");
        // Enough frames for the network to start and both ads to load. A failing ASSERT here
        // leaves only this helper; the calling test goes on.
        Step(4);
        ASSERT_TRUE(MediationManager().IsAdLoaded(AdType::Interstitial));
        ASSERT_TRUE(MediationManager().IsAdLoaded(AdType::Rewarded));
    }
    /// Brightness of the pixel at (x, y), y down.
    static int Brightness(int x, int y) {
        std::vector<std::uint8_t> px;
        EXPECT_TRUE(engine::Graphics::device().ReadPixels(px));
        if (px.empty()) return -1;
        // Four bytes per pixel and 200 pixels per row, the width given in SetUp: (100, 50) starts
        // at byte (50 * 200 + 100) * 4 = 40400. The three colour channels are summed, giving 0 to
        // 765.
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * 200 + static_cast<std::size_t>(x)) * 4];
        return p[0] + p[1] + p[2];
    }
    /// A press and release at (x, y) in screen pixels, y up.
    void Press(float x, float y) {
        // The pointer is moved one frame ahead so that the press lands at the new place. Button
        // down and up each get a frame of their own, or the interface would not see both.
        engine::Input::FeedMousePosition({x, y});
        Step();
        engine::Input::FeedMouseButton(0, true);
        Step();
        engine::Input::FeedMouseButton(0, false);
        Step();
    }
};

TEST_F(DummyProviderTest, InterstitialCoversTheScreenAndAPressClicksAndCloses) {
    BuildLoaded();
    // Later readings are compared with this one, since the background's own brightness is not
    // fixed by the test.
    const int before = Brightness(100, 50);
    ASSERT_TRUE(AdsInterop::ShowInterstitialAd());
    Step();
    EXPECT_GT(Brightness(100, 50), before + 30);
    EXPECT_GT(Brightness(5, 95), before + 30) << "the whole screen";
    Press(100, 50);
    // The press has been handled, but the close is reported only some frames later; game code must
    // not expect it at once.
    EXPECT_TRUE(events.empty());
    Step(3);
    EXPECT_TRUE(logged("[Dummy_t] Click"));
    EXPECT_EQ(events, std::vector<std::string>{"interstitial closed"});
    EXPECT_FALSE(AdsInterop::interstitial_shown());
    // By now the closed ad has stopped drawing and the slot has requested and loaded its next one.
    Step(6);
    EXPECT_LT(Brightness(100, 50), before + 30) << "gone once closed";
    EXPECT_TRUE(MediationManager().IsAdLoaded(AdType::Interstitial)) << "loaded again after the close";
}

TEST_F(DummyProviderTest, RewardedUpperHalfClosesLowerHalfCompletes) {
    BuildLoaded();
    // Makes an action that records the given word; the word is captured by value because the
    // action runs long after this call.
    auto note = [this](std::string what) {
        return KWB::AdsManager::Action([this, what] { events.push_back(what); });
    };
    ASSERT_TRUE(KWB::AdsManager::TryShowRewardedVideoAd(note("success"), note("fail")));
    Press(100, 75); // upper half (y up)
    Step(3);
    // Closing without completing counts as a failed reward. The game's ads manager reports it
    // before the facade's event is raised.
    EXPECT_EQ(events, (std::vector<std::string>{"fail", "rewarded closed"}));
    events.clear();
    // Gives the slot time to load again, without which the second show would be refused.
    Step(4);
    ASSERT_TRUE(KWB::AdsManager::TryShowRewardedVideoAd(note("success"), note("fail")));
    // y = 25 counts from the bottom, so this is the lower half; Brightness counts from the top.
    Press(100, 25);
    Step(3);
    // The game ads manager hears the completion before the facade's event.
    EXPECT_EQ(events, (std::vector<std::string>{"success", "rewarded completed", "rewarded closed"}));
}

TEST_F(DummyProviderTest, FailChanceOfOneGivesNoFill) {
    Build(R"({"providers":[{"net":"Dummy"}],"Interstitial":[0]})");
    ASSERT_NE(Provider(), nullptr);
    // Set after Build has made the provider but before the first frame, so that it already applies
    // to the first request.
    Provider()->fail_percent = 1;
    Step(4);
    EXPECT_EQ(StateAt(AdType::Interstitial, 0), AdStatus::Error);
    EXPECT_EQ(SlotAt(AdType::Interstitial, 0)->message, "No Fill");
    // A change of consent reaches the running provider at once, with no frame in between.
    KWB::ADS::AdsSettings::SetConsent(true);
    EXPECT_TRUE(logged("Dummy Update consent True"));
}

TEST_F(DummyProviderTest, ThirtyEntriesOnThreeNetworksStartAtTheTopLevel) {
    std::string providers;
    std::string list;
    // Entry i uses network i % 3 + 1 and level i / 10: entry 20 becomes "Dummy3", label "20",
    // level 2.
    for (int i = 0; i < 30; ++i) {
        providers += std::string(i ? "," : "") + R"({"net":"Dummy)" + std::to_string(i % 3 + 1) +
                     R"(","label":")" + std::to_string(i) + R"(","lvl":)" + std::to_string(i / 10) +
                     R"(,"load_mode":2})";
        list += std::string(i ? "," : "") + std::to_string(i);
    }
    Build(R"({"providers":[)" + providers + R"(],"Interstitial":[)" + list + "]}");
    Step(3);
    EXPECT_EQ(engine::Object::FindObjectsOfType<DummyProvider>().size(), 3u) << "one provider per network";
    // The highest of the levels 0 to 2. Only entries 20 to 29 have it, so the twenty before them
    // must not even have a slot yet.
    EXPECT_EQ(Manager(AdType::Interstitial)->target_level, 2);
    EXPECT_EQ(StateAt(AdType::Interstitial, 20), AdStatus::Loading);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(SlotAt(AdType::Interstitial, i), nullptr) << i;
}

TEST_F(DummyProviderTest, ShownBannerIsPreviewedAtItsPlace) {
    Build(R"({"providers":[{"net":"Dummy"}],"Banner":[0]})");
    // Just past the five seconds that the first banner change has to wait.
    StepSeconds(5.1);
    // Rows count from the top here, so 95 is near the lower edge. The preview spans about x 50 to
    // 150, which puts x = 100 inside it and x = 20 outside.
    const int bottom = Brightness(100, 95);
    const int top = Brightness(100, 10);
    ASSERT_TRUE(MediationManager().ShowAd(AdType::Small, ""));
    Step();
    EXPECT_GT(Brightness(100, 95), bottom + 30) << "bottom centre, 100 x 16 pixels on a 200 x 100 screen";
    EXPECT_EQ(Brightness(100, 10), top);
    EXPECT_EQ(Brightness(20, 95), Brightness(20, 50)) << "narrower than the screen";
    // The preview's style is the skin's button at 0.04 of the shorter screen side.
    ASSERT_TRUE(Provider()->btnStyle);
    // 0.04 of the shorter side, 100 pixels, is 4.
    EXPECT_EQ(Provider()->btnStyle->fontSize, 4);
    EXPECT_EQ(Provider()->btnStyle->alignment, engine::GUI::skin().button.alignment);
}

TEST_F(DummyProviderTest, OrientationChangeReloadsTheBanner) {
    Build(R"({"providers":[{"net":"Dummy"}],"Banner":[0]})");
    StepSeconds(5.1);
    ASSERT_TRUE(MediationManager().ShowAd(AdType::Small, ""));
    auto* banner = dynamic_cast<DummyProvider::BannerAgent*>(SlotAt(AdType::Small, 0));
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->visible);
    // Flipping the flag imitates a banner loaded in the other orientation. It is flipped back
    // below so that the real change starts from a valid banner.
    banner->loadedLandscape = !banner->loadedLandscape;
    EXPECT_FALSE(banner->IsAdCached()) << "valid only in the orientation it was loaded for";
    banner->loadedLandscape = !banner->loadedLandscape;
    banner->OnOrientationChanged();
    EXPECT_FALSE(banner->visible);
    EXPECT_TRUE(logged("Before orientation changed"));
    // The banner is hidden within the call, but its failed state is reported one frame later.
    Step();
    EXPECT_EQ(banner->currStatus, AdStatus::Error);
    EXPECT_EQ(banner->message, "Orientation changed");
    // The stamp lies in the future: the slot is held back for about two seconds before it may be
    // tried again.
    EXPECT_NEAR(banner->status_time_stamp - engine::Time::time(), 2, 0.05);
    StepSeconds(1.6);
    EXPECT_TRUE(logged("After orientation changed"));
}

} // namespace
