/*
 * Checks the static layer between the game and an ads manager: which ad types are enabled and how
 * that is saved, how showing and closing an ad drives views, flags and events, and what happens
 * with no manager. FakeAds takes the manager's place, accepts or refuses on demand and logs the
 * calls in order. Some tests leave the manager unset on purpose, so each test that needs one
 * assigns it first.
 */
#include "framework/bridges/AdsInterop.h"
#include "framework/core/OrderedViewsManager.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"

#include <map>
#include <memory>
#include <vector>

namespace {

using namespace KWB::ADS;
using namespace KWB::ADS::Core;

// The call log is a list of strings, so tests can check order and content together.
struct FakeAds : IAdsManager {
    bool accept = true;
    std::map<AdType, bool> enabled;
    std::vector<std::string> calls;
    bool ShowAd(AdType t, const std::string&) override {
        // Adds " flagged" if the interstitial flag is already up at the moment the manager is
        // asked, which can't be observed after the call returns.
        calls.push_back("show " + std::string(engine::EnumName(t)) +
                        (AdsInterop::interstitial_shown() ? " flagged" : ""));
        return accept;
    }
    bool HideAd(AdType) override { return true; }
    bool IsAdLoaded(AdType) override { return true; }
    // operator[] creates a missing type as false, so a test that wants to see a type being
    // switched off must first set it to true.
    bool IsEnabled(AdType t) override { return enabled[t]; }
    void SetEnabled(AdType t, bool e) override {
        enabled[t] = e;
        calls.push_back("set " + std::string(engine::EnumName(t)) + (e ? " on" : " off"));
    }
    void SetMutedAdSounds(bool) override {}
};

struct View : KWB::IOrderedView {
    // -1 means never notified, which keeps "no call" apart from hidden (0) and shown (1).
    int visible = -1;
    void OnVisibilityChanged(bool v) override { visible = v; }
};

class AdsInteropTest : public engine::testing::EngineFixture {
protected:
    std::shared_ptr<FakeAds> fake = std::make_shared<FakeAds>();
    View view;
    void TearDown() override {
        // The view is a member of the fixture and was registered by address, so it has to leave
        // the static manager before the fixture is destroyed. This also runs in tests that never
        // added it.
        KWB::OrderedViewsManager::RemoveView(&view);
        EngineFixture::TearDown();
    }
};

TEST_F(AdsInteropTest, FirstRunDefaultsToEverything) {
    EXPECT_EQ(AdsInterop::GetEnabledAdTypes(), AdTypeFlags::Everything);
    EXPECT_FALSE(AdsInterop::AllowAdditionalAd()); // desktop
}

TEST_F(AdsInteropTest, OldAdmobSwitchMigratesToRewardedOnlyOnce) {
    engine::PlayerPrefs::SetInt("AdmobDisabled", 1);
    // The first query does the migration: the old switch becomes "rewarded only", is saved under
    // the new key as 4, and its own key is deleted.
    EXPECT_EQ(AdsInterop::GetEnabledAdTypes(), AdTypeFlags::Rewarded);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("typesadsavailable", -1), 4);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("AdmobDisabled"));
}

TEST_F(AdsInteropTest, OldSwitchIgnoredWhenTypesWereChosen) {
    // The value is a sum of flags: 6 = 2 (Interstitial) + 4 (Rewarded).
    engine::PlayerPrefs::SetInt("typesadsavailable", 6);
    engine::PlayerPrefs::SetInt("AdmobDisabled", 1);
    EXPECT_EQ(AdsInterop::GetEnabledAdTypes(), AdTypeFlags::Interstitial | AdTypeFlags::Rewarded);
    // Reading alone leaves the old key in place when the new one exists.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("AdmobDisabled"));
    AdsInterop::EnableAdTypes(AdTypeFlags::Small); // any change deletes it
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("AdmobDisabled"));
    // The missing manager is logged, but the preferences are changed all the same.
    EXPECT_TRUE(logged("Manager is null"));
}

TEST_F(AdsInteropTest, EnableAdTypesPushesEveryTypeAndReportsChanges) {
    AdsInterop::manager = fake;
    // All types start enabled, so pushing Everything changes nothing and a later switch-off shows
    // as a change.
    fake->enabled = {{AdType::Small, true},
                     {AdType::Interstitial, true},
                     {AdType::Rewarded, true},
                     {AdType::Native, true}};
    std::vector<std::string> changes;
    AdsInterop::OnAdsEnabled +=
        [&](AdType t, bool e) { changes.push_back(std::string(engine::EnumName(t)) + (e ? "+" : "-")); };
    AdsInterop::EnableAdTypes(AdTypeFlags::Everything); // current value: nothing written, still pushed
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("typesadsavailable"));
    // One call for each of the four types, even though none of them changes.
    EXPECT_EQ(fake->calls.size(), 4u);
    EXPECT_TRUE(changes.empty());
    AdsInterop::EnableAdTypes(AdTypeFlags::Rewarded | AdTypeFlags::Small);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("typesadsavailable"), 5);
    // 5 = 4 (Rewarded) + 1 (Small), so only the other two go off, and only those two raise the
    // event.
    EXPECT_EQ(changes, (std::vector<std::string>{"Interstitial-", "Native-"}));
}

TEST_F(AdsInteropTest, InterstitialShowAndCloseDriveViewsFlagsAndEvents) {
    AdsInterop::manager = fake;
    KWB::OrderedViewsManager::AddView(&view, 0);
    int shown = 0, closed = 0;
    AdsInterop::OnInterstitialShown += [&] { ++shown; };
    AdsInterop::OnInterstitialClosed += [&] { ++closed; };
    // A refusal must undo the preparation: the flag is down again, the view is told it is visible,
    // and no shown event is raised.
    fake->accept = false;
    EXPECT_FALSE(AdsInterop::ShowInterstitialAd());
    EXPECT_FALSE(AdsInterop::interstitial_shown());
    EXPECT_EQ(view.visible, 1);
    EXPECT_EQ(shown, 0);
    fake->accept = true;
    EXPECT_TRUE(AdsInterop::ShowInterstitialAd());
    EXPECT_EQ(fake->calls.back(), "show Interstitial flagged"); // set before asking
    EXPECT_EQ(view.visible, 0);
    EXPECT_EQ(shown, 1);
    // Reports the closing from the manager's side. It brings the views back, lowers the flag and
    // raises the closed event.
    AdsInterop::InterstitialClosed();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(view.visible, 1);
    EXPECT_FALSE(AdsInterop::interstitial_shown());
}

TEST_F(AdsInteropTest, ThrowingPlainHandlerStopsThatRaiseButNotTheAnswer) {
    AdsInterop::manager = fake;
    std::vector<int> order;
    AdsInterop::OnRewardedShown += [&] { order.push_back(1); };
    AdsInterop::OnRewardedShown += [&] { throw std::runtime_error("listener failed"); };
    AdsInterop::OnRewardedShown += [&] { order.push_back(3); };
    EXPECT_TRUE(AdsInterop::ShowRewarded());
    // The exception ends this raise, so the third handler is never reached. It is caught and
    // logged, and ShowRewarded still returns true.
    EXPECT_EQ(order, (std::vector<int>{1}));
    EXPECT_TRUE(logged("AdsInterop runtime_error - listener failed"));
    // Safe events guard each handler and drop the failing one.
    int after = 0;
    AdsInterop::OnRewardedClosed += [] { throw std::runtime_error("x"); };
    AdsInterop::OnRewardedClosed += [&] { ++after; };
    AdsInterop::RewardedClosed();
    // The second raise shows the difference: the healthy handler has run both times, giving 2, and
    // the failing one is gone, leaving a count of 1.
    AdsInterop::RewardedClosed();
    EXPECT_EQ(after, 2);
    EXPECT_EQ(AdsInterop::OnRewardedClosed.Count(), 1);
}

TEST_F(AdsInteropTest, WithoutManagerShowsAndHidesAnswerFalse) {
    int banner = 0;
    AdsInterop::OnShowBannerAd += [&](bool) { ++banner; };
    EXPECT_FALSE(AdsInterop::ShowAd(AdType::Small));
    EXPECT_FALSE(AdsInterop::ShowAd(AdType::Native));
    EXPECT_FALSE(AdsInterop::HideAd(AdType::Small));
    // The banner event stays silent too, so listeners don't make room for an ad that can't appear.
    EXPECT_EQ(banner, 0);
}

TEST_F(AdsInteropTest, AdSizeEqualityTextAndPixels) {
    EXPECT_EQ(AdSize(320, 50), AdSize::Standard_banner_320x50());
    // Differs by one in height only, so equality must compare both dimensions.
    EXPECT_NE(AdSize(320, 51), AdSize::Standard_banner_320x50());
    // Adaptive and smart sizes print a word instead of numbers.
    EXPECT_EQ(AdSize::Adaptive_banner().ToString(), "(Adaptive size)");
    EXPECT_EQ(AdSize::Smart_banner().ToString(), "(Smart size)");
    EXPECT_EQ(AdSize(728, 90).ToString(), "(728 : 90)");
    EXPECT_EQ(AdSize::ConvertToPixels(AdSize(0, 0)), engine::Vector2(0, 0));
    // Equal sizes must hash alike, or lookups in hashed containers would miss them.
    EXPECT_EQ(AdSize(3, 4).GetHashCode(), AdSize(3, 4).GetHashCode());
}

} // namespace
