// The interstitial offer inside real scene changes: leaving a scene outside its list always answers
// ShowWithAds; the change goes on at the closed event, which comes on the next frame when no ad shows, when
// a shown ad closes, or after the time-out when no closed event comes.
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

constexpr const char* kShownWithAds = "Scene Offer Shown with Ads: InterstitialAdsOffer:";
constexpr const char* kContinued = "Continue transition after check offers";

class InterstitialWaitTest : public FlowFixture {
protected:
    std::shared_ptr<ShowingBackEnd> backEnd = std::make_shared<ShowingBackEnd>();
    /// Starts in Intro with the loader's debug lines, `backEnd` installed when `withAds` and the interstitial
    /// delay passed when `delayDone`.
    void Start(bool withAds, bool delayDone = true) {
        projectSettings = R"({"first_scene_name": "MainMenu", "scene_loader_debug": true})";
        StartGame("Intro");
        if (withAds) AdsInterop::manager = backEnd;
        if (delayDone) KWB::AdsManager::SetInterDelayDone();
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
    /// Frames from the offers' answer to the load's start, at most `limit`.
    int FramesFromAnswerToLoad(int limit = 600) {
        int answered = -1;
        for (int f = 0; f < limit; ++f) {
            Step();
            if (answered < 0 && logged(kShownWithAds)) answered = f;
            if (logged(kContinued)) return answered < 0 ? -1 : f - answered;
        }
        return -1;
    }
};

TEST_F(InterstitialWaitTest, WithoutAnAdOnScreenTheChangeGoesOnOneFrameAfterTheAnswer) {
    struct Case {
        const char* name;
        bool withAds;
        bool delayDone;
    };
    for (const Case c : {Case{"no ads manager", false, true}, Case{"inside the delay", true, false}}) {
        SCOPED_TRACE(c.name);
        Start(c.withAds, c.delayDone);
        backEnd->shows = 0;
        ASSERT_TRUE(SceneLoader::SwitchToScene(Scenes::Fight_Meteor));
        EXPECT_EQ(FramesFromAnswerToLoad(), 1);
        EXPECT_LT(SecondsToIdle(15), 3);
        EXPECT_EQ(active(), "Fight_Meteor");
        EXPECT_EQ(backEnd->shows, 0);
        EXPECT_FALSE(logged("no closed event"));
    }
}

TEST_F(InterstitialWaitTest, LeavingTheMenuAsksForNoInterstitial) {
    Start(false);
    ASSERT_TRUE(SceneLoader::SwitchToScene(Scenes::MainMenu));
    ASSERT_LT(SecondsToIdle(15), 3);
    AdsInterop::manager = backEnd;
    clearLog();
    ASSERT_TRUE(SceneLoader::SwitchToScene(Scenes::Intro));
    EXPECT_LT(SecondsToIdle(15), 3);
    EXPECT_EQ(active(), "Intro");
    EXPECT_EQ(backEnd->shows, 0) << "leaving MainMenu asks for no interstitial";
    EXPECT_FALSE(logged(kShownWithAds));
}

TEST_F(InterstitialWaitTest, ASimulatedTransitionAsksForAnInterstitialOnlyWhenTold) {
    struct Case {
        bool showAds;
        bool delayDone;
        int shows;
    };
    for (const Case c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.showAds) + " " + std::to_string(c.delayDone));
        Start(true, c.delayDone);
        backEnd->shows = 0;
        int changed = 0;
        ASSERT_TRUE(SceneLoader::SimulateTransition([&] { ++changed; }, c.showAds, 0.1f));
        bool closed = false;
        for (int f = 0; f < 300 && KWB::SceneLoaderBase::IsLoadingLevel(); ++f) {
            if (backEnd->shows && !closed) {
                closed = true;
                AdsInterop::InterstitialClosed();
            }
            Step();
        }
        EXPECT_FALSE(KWB::SceneLoaderBase::IsLoadingLevel());
        Step(2);
        EXPECT_EQ(backEnd->shows, c.shows);
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(active(), "Intro");
    }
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
        EXPECT_TRUE(logged(kShownWithAds));
        EXPECT_GE(t, c.idleFrom);
        EXPECT_LT(t, c.idleTo);
        EXPECT_EQ(active(), "DressOff");
        EXPECT_EQ(logged("no closed event after 10 s"), c.timedOut);
    }
}

} // namespace
