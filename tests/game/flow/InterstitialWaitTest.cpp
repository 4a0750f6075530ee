// The interstitial offer inside real scene changes: the change waits for the closed event only while an ad
// is on screen, goes on at once when none could show, and goes on after the time-out when no closed event
// comes.
#include "FlowFixture.h"

#include "ads/mediation/AdsManager.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/bridges/IAdsManager.h"
#include "game/flow/SceneLoader.h"

#include <memory>

namespace {

using KWB::SceneLoader;
using KWB::Scenes;
using KWB::ADS::AdType;
using KWB::ADS::Core::AdsInterop;

// A back-end that puts every interstitial on screen and never closes one by itself.
struct ShowingBackEnd : KWB::ADS::Core::IAdsManager {
    int shows = 0;
    bool ShowAd(AdType type, const std::string&) override { return type == AdType::Interstitial && ++shows; }
    bool HideAd(AdType) override { return true; }
    bool IsAdLoaded(AdType) override { return true; }
    bool IsEnabled(AdType) override { return true; }
    void SetEnabled(AdType, bool) override {}
    void SetMutedAdSounds(bool) override {}
};

class InterstitialWaitTest : public FlowFixture {
protected:
    std::shared_ptr<ShowingBackEnd> backEnd = std::make_shared<ShowingBackEnd>();
    /// Starts in Intro, with the interstitial delay passed and `backEnd` installed when `withAds`.
    void Start(bool withAds) {
        StartGame("Intro");
        KWB::SceneLoaderBase::StaticAwake(); // the loader listens to the closed events, as after start-up
        if (withAds) AdsInterop::manager = backEnd;
        KWB::AdsManager::SetInterDelayDone();
        clearLog();
    }
    /// Seconds of play until no transition runs, at most `limit`.
    double SecondsToIdle(double limit) {
        const double frame = 1.0 / 64;
        for (double t = 0; t < limit; t += frame) {
            Step();
            if (!KWB::SceneLoaderBase::IsLoadingLevel()) return t;
        }
        return limit;
    }
};

TEST_F(InterstitialWaitTest, NoAdsManagerOrLeavingTheMenuGoesOnAtOnce) {
    Start(false);
    ASSERT_TRUE(SceneLoader::SwitchToScene(Scenes::Fight_Meteor));
    EXPECT_LT(SecondsToIdle(15), 3);
    EXPECT_EQ(active(), "Fight_Meteor");

    ASSERT_TRUE(SceneLoader::SwitchToScene(Scenes::MainMenu));
    ASSERT_LT(SecondsToIdle(15), 3);
    AdsInterop::manager = backEnd;
    ASSERT_TRUE(SceneLoader::SwitchToScene(Scenes::Intro));
    EXPECT_LT(SecondsToIdle(15), 3);
    EXPECT_EQ(backEnd->shows, 0) << "leaving MainMenu asks for no interstitial";
}

TEST_F(InterstitialWaitTest, AShownAdHoldsTheChangeUntilItsCloseOrTheTimeOut) {
    struct Case {
        const char* name;
        double closeAt; // seconds after the request; negative: never
        double idleFrom, idleTo;
        bool timedOut;
    };
    for (const Case c : {Case{"closed", 3, 3, 5, false}, Case{"never closed", -1, 10, 13, true}}) {
        SCOPED_TRACE(c.name);
        Start(true);
        backEnd->shows = 0;
        ASSERT_TRUE(SceneLoader::SwitchToScene(Scenes::DressOff));
        double t = 0;
        for (; t < 20 && KWB::SceneLoaderBase::IsLoadingLevel(); t += 1.0 / 64) {
            if (c.closeAt >= 0 && t < c.closeAt && t + 1.0 / 64 >= c.closeAt)
                AdsInterop::InterstitialClosed();
            Step();
        }
        EXPECT_EQ(backEnd->shows, 1);
        EXPECT_GE(t, c.idleFrom);
        EXPECT_LT(t, c.idleTo);
        EXPECT_EQ(active(), "DressOff");
        EXPECT_EQ(logged("no closed event after 10 s"), c.timedOut);
    }
}

} // namespace
