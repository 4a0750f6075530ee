// The banner waterfall: the five-second minimum before a better banner replaces the shown one, a move of the
// banner's place, and the preview geometry of EditorBannerUtils.
#include "WaterfallFixture.h"

#include "ads/mediation/BannerManager.h"
#include "ads/mediation/EditorBannerUtils.h"
#include "engine/platform/Screen.h"

namespace {

using namespace waterfall_test;
using KWB::ADS::Core::BannerManager;
using KWB::ADS::Core::EditorBannerUtils;

class BannerManagerTest : public WaterfallFixture {
protected:
    // Null when the slot is not made yet or holds another type, so a test reads members through it
    // only after the manager has had time to request the ad.
    FakeBanner* Banner(int i) { return dynamic_cast<FakeBanner*>(SlotAt(AdType::Small, i)); }
    std::shared_ptr<BannerManager> Banners() { return MediationManager::banner_manager(); }
};

TEST_F(BannerManagerTest, BetterBannerReplacesTheShownOneAfterFiveSeconds) {
    Build(R"({"providers":[{"net":"Fake","label":"a"},{"net":"Fake","label":"b"}],"Banner":[0,1]})");
    StepSeconds(5); // the first change waits 5 s from the start as well
    ASSERT_EQ(Banner(0)->currStatus, AdStatus::Loading);
    ASSERT_EQ(Banner(1)->currStatus, AdStatus::Loading);
    EXPECT_EQ(Banner(0)->loadedPosition, AdPosition::Bottom_Centered);
    EXPECT_TRUE(Banners()->Show());
    // Index 1 stands lower in the order than index 0. Loading it first puts the worse banner on
    // screen, so that a better one can arrive later.
    Banner(1)->OnAdLoaded();
    Step();
    EXPECT_TRUE(Banner(1)->shown);
    EXPECT_EQ(Banners()->active_index, 1);

    Banner(0)->OnAdLoaded(); // above the shown one
    Step();
    EXPECT_FALSE(Banner(0)->shown);
    // One frame plus 4.5 s stays under the five-second minimum; the further second below brings it
    // to about 5.5 s and lets the swap through.
    StepSeconds(4.5);
    EXPECT_FALSE(Banner(0)->shown) << "the shown banner keeps its five seconds";
    StepSeconds(1);
    EXPECT_TRUE(Banner(0)->shown);
    EXPECT_FALSE(Banner(1)->shown);
    // The replaced banner is hidden exactly once, as part of the swap.
    EXPECT_EQ(Banner(1)->hides, 1);

    Banner(1)->OnAdFailedToLoad("x", -1); // below the shown one: no change
    Step(2);
    EXPECT_TRUE(Banner(0)->shown);
    EXPECT_TRUE(Banners()->Hide());
    EXPECT_FALSE(Banner(0)->shown);
    // An index of -1 means that no banner is shown.
    EXPECT_EQ(Banners()->active_index, -1);
}

TEST_F(BannerManagerTest, MoveToTheTopHidesAndRequestsAgain) {
    Build(R"({"providers":[{"net":"Fake"}],"Banner":[0]})");
    StepSeconds(5);
    Banner(0)->OnAdLoaded();
    Step();
    ASSERT_TRUE(MediationManager().ShowAd(AdType::Small, ""));
    ASSERT_TRUE(Banner(0)->shown);
    // No frame is stepped before the checks below, so the hide and the second request must happen
    // inside this call. Size (0, 0) keeps the old size, as the logged 320 : 50 shows.
    KWB::ADS::Core::AdsInterop::RefreshBannerAd(AdPosition::Top_Centered, AdSize(0, 0));
    EXPECT_FALSE(Banner(0)->shown);
    EXPECT_EQ(Banner(0)->requests, 2);
    EXPECT_EQ(Banner(0)->loadedPosition, AdPosition::Top_Centered);
    EXPECT_FALSE(MediationManager().IsAdLoaded(AdType::Small))
        << "nothing shown until a load at the new place";
    Banner(0)->OnAdLoaded();
    Step();
    EXPECT_TRUE(Banner(0)->shown);
    EXPECT_TRUE(logged("Request Position(Top_Centered) Size(320 : 50)"));

    // A rebuild keeps the place; the old manager no longer hears the refresh event.
    Build(R"({"providers":[{"net":"Fake"}],"Banner":[0]})");
    EXPECT_EQ(Banners()->position, AdPosition::Top_Centered);
    KWB::ADS::Core::AdsInterop::RefreshBannerAd(AdPosition::Bottom_Left, AdSize(0, 0));
    EXPECT_EQ(Banners()->position, AdPosition::Bottom_Left);
}

TEST_F(BannerManagerTest, PreviewGeometry) {
    EditorBannerUtils utils;
    struct Case {
        float aspect;
        float expected;
    };
    // The nearest known aspect wins: 1.75 goes to 1920/1080 (about 1.778), not to 800/480 (about
    // 1.667). 1.0 and 3.0 lie outside all the expected values and still get an answer.
    for (const Case& c : {Case{1.4f, 2048.f / 1536}, Case{1.75f, 1920.f / 1080}, Case{1.0f, 2048.f / 1536},
                          Case{3.0f, 1110.f / 540}, Case{1.6667f, 800.f / 480}})
        EXPECT_NEAR(utils.GetBannerProp(c.aspect)->aspect, c.expected, 1e-4) << c.aspect;
    engine::Screen::SetSize(1920, 1080);
    const engine::Rect r =
        utils.GetBannerRect(AdSize::Standard_banner_320x50(), AdPosition::Bottom_Centered, 0);
    // Both sides of 320x50 are scaled by 3.3, giving 1056 x 165. Centred on x = 960, the left edge
    // is at 432; y counts down from the top, so the bottom banner starts at 915.
    EXPECT_NEAR(r.width, 1056, 0.5);
    EXPECT_NEAR(r.height, 165, 0.5);
    EXPECT_NEAR(r.x, 960 - 528, 0.5);
    EXPECT_NEAR(r.y, 1080 - 165, 0.5);
    // The right edge touches the screen's: 1920 - 100 = 1820. This relies on the screen size set
    // above.
    EXPECT_EQ(utils.GetBannerTopLeftCorner(AdPosition::Top_Right, {100, 10}), engine::Vector2(1820, 0));
    EXPECT_NEAR(utils.GetAdSizeForScreen(AdSize::Smart_banner(), 1920, 1080).y, 132, 0.5);
    // With no aspects to choose from, the lookup gives null and the size falls back to zero.
    utils.banner_aspects.clear();
    EXPECT_FALSE(utils.GetBannerProp(1.5f));
    EXPECT_EQ(utils.GetAdSizeForCurrentScreen(AdSize(320, 50)), engine::Vector2(0, 0));
}

} // namespace
