/*
 * Checks when AdsManager lets an interstitial or rewarded ad through, and which event or callback
 * each request ends with. Requests pass through the shared AdsInterop to a fake back-end that
 * notes them and answers by ad type, and handlers on the closed and completed events write to the
 * same list. That one list therefore gives the exact order of shows, events and callbacks. Events
 * that AdsManager posts itself arrive on a later frame, so the tests compare the list both before
 * and after a Step. A restart drops the installed back-end and handlers, so Install has to follow
 * it.
 */
#include "ads/mediation/AdsManager.h"

#include "ads/mediation/AdsSettings.h"
#include "ads/mediation/InterstitialAdsBaseOffer.h"
#include "ads/mediation/ManagerGoogle.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Reachability.h"
#include "engine/services/RemoteSettings.h"
#include "engine/testing/EngineFixture.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/bridges/AnalyticsManager.h"
#include "framework/bridges/IAdsInternalManager.h"
#include "framework/scenes/SceneLoaderBase.h"

#include <map>

namespace {

using KWB::AdsManager;
using KWB::ADS::AdType;
using KWB::ADS::Core::AdsInterop;
using KWB::ADS::Core::AdTypeFlags;

// A back-end that accepts or refuses shows per type and records them.
struct FakeBackEnd : KWB::ADS::Core::IAdsManager, KWB::ADS::Core::IAdsInternalManager {
    // A type that was never set is refused, because operator[] creates a missing entry as false.
    std::map<AdType, bool> accept;
    // Not owned. Install points it at the fixture's list, and this has to happen before the first
    // ShowAd, which uses it without a check.
    std::vector<std::string>* log = nullptr;
    // Notes the request before answering, so a refused show leaves a line in the log as well. No
    // "show" line means the back-end was not asked at all.
    bool ShowAd(AdType t, const std::string&) override {
        log->push_back("show " + std::string(engine::EnumName(t)));
        return accept[t];
    }
    bool HideAd(AdType) override { return true; }
    bool IsAdLoaded(AdType t) override { return accept[t]; }
    bool IsEnabled(AdType) override { return true; }
    void SetEnabled(AdType, bool) override {}
    void SetMutedAdSounds(bool) override {}
    // A fixed name that comes back as lastNet in the analytics records below.
    std::string GetInfoLastActiveAd(AdType) override { return "Dummy_1"; }
    std::vector<std::shared_ptr<KWB::ADS::IAdStatus>> GetAdMediationStatus(AdType) override { return {}; }
    std::vector<std::shared_ptr<KWB::ADS::IMediationInfo>> GetAdMediationOrder(AdType) override { return {}; }
};

class AdsManagerTest : public engine::testing::EngineFixture {
protected:
    std::vector<std::string> log; // shows, events and callbacks in order
    // Created once per test and kept through a restart, so its answers survive while its place in
    // AdsInterop has to be restored.
    std::shared_ptr<FakeBackEnd> backEnd = std::make_shared<FakeBackEnd>();

    void SetUp() override {
        EngineFixture::SetUp();
        Install();
    }
    // Run this once after each start of the engine. The += adds a handler and does not replace
    // one, so a second call without a restart would log each event twice.
    void Install() {
        backEnd->log = &log;
        AdsInterop::manager = backEnd;
        KWB::ADS::AdsSettings::settings()->debugMode = true;
        AdsInterop::OnInterstitialClosed += [this] { log.push_back("interstitial closed"); };
        AdsInterop::OnRewardedClosed += [this] { log.push_back("rewarded closed"); };
        AdsInterop::OnRewardedCompleted += [this] { log.push_back("rewarded completed"); };
    }
    // Makes a callback that writes one word to the log. The text is captured by value, because the
    // callback may run frames after the argument is gone.
    AdsManager::Action Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(AdsManagerTest, InterstitialDelayTable) {
    struct Case {
        float interval;
        bool setDone;
        bool ignoreDelay;
        bool shows;
    };
    const Case cases[] = {
        {0, false, false, true},   // no delay at all
        {30, false, false, false}, // inside the first interval after start
        {30, true, false, true},   // SetInterDelayDone
        {30, false, true, true},   // ignore_delay
    };
    for (const Case& c : cases) {
        // The delay counts from the start, so each row needs a new start to stand inside its first
        // interval. The log is cleared before Install so that nothing from the row before remains.
        RestartWith(sourceAssets());
        log.clear();
        Install();
        backEnd->accept[AdType::Interstitial] = true;
        KWB::ADS::AdsSettings::SetInterstitialInterval(c.interval);
        if (c.setDone) AdsManager::SetInterDelayDone();
        EXPECT_EQ(AdsManager::ShowInterstitial(c.ignoreDelay), c.shows) << c.interval;
        // Checked before any frame: an accepted request has already reached the back-end, while a
        // refused one has left nothing yet, since its closed event is only posted.
        const std::vector<std::string> shown{"show Interstitial"};
        EXPECT_EQ(log, c.shows ? shown : std::vector<std::string>{}) << c.interval;
        Step();
        if (!c.shows) {
            EXPECT_EQ(log, std::vector<std::string>{"interstitial closed"});
            EXPECT_TRUE(logged("It not time to show interstitial, wait 30 seconds left"));
        }
        // Further frames would bring out a second event. The single line is the show in the
        // accepted rows and the posted closed event in the refused one.
        Step(3);
        EXPECT_EQ(log.size(), 1u) << "exactly one event of the request";
    }
}

TEST_F(AdsManagerTest, DelayRestartsAndAShownInterstitialPostsNothing) {
    backEnd->accept[AdType::Interstitial] = true;
    KWB::ADS::AdsSettings::SetInterstitialInterval(1);
    // 1.2 s is past the 1 s interval, so the first show is allowed without SetInterDelayDone.
    StepSeconds(1.2);
    EXPECT_TRUE(AdsManager::IsInterDelayPassed());
    EXPECT_TRUE(AdsManager::ShowInterstitial(false));
    EXPECT_TRUE(AdsManager::ShowInterstitial(false)); // on screen: true, nothing posted
    EXPECT_TRUE(logged("Interstitial ad already displayed"));
    Step(2);
    EXPECT_EQ(log, std::vector<std::string>{"show Interstitial"});
    // Starts the delay again, which leaves nearly the whole second.
    AdsManager::ResetLastInterstitialTime();
    EXPECT_GT(AdsManager::GetInterDelayLeft(), 0.9f);
    // Takes the ad off the screen. Without it the next request would return true as already
    // displayed and never reach the delay check. It also logs a closed line, so the log is cleared
    // after it.
    AdsInterop::InterstitialClosed();
    log.clear();
    EXPECT_FALSE(AdsManager::ShowInterstitial(false));
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"interstitial closed"});
}

TEST_F(AdsManagerTest, RewardedShowGivesOneCallback) {
    backEnd->accept[AdType::Rewarded] = true;
    // The delay must have run out before the rewarded ad, or the restart checked after its close
    // could not be seen.
    KWB::ADS::AdsSettings::SetInterstitialInterval(1);
    StepSeconds(1.5);
    ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd(Note("success"), Note("fail")));
    AdsManager::RewardedComplete();
    EXPECT_TRUE(AdsManager::IsInterDelayPassed());
    AdsManager::RewardedClosed(); // a rewarded ad that was on screen restarts the interstitial delay
    EXPECT_FALSE(AdsManager::IsInterDelayPassed());
    // AdsManager::RewardedClosed settles the callbacks and the delay, while this call raises the
    // event that the fixture logs. The second half leaves it out, and so has no "rewarded closed"
    // line.
    AdsInterop::RewardedClosed();
    EXPECT_EQ(log, (std::vector<std::string>{"show Rewarded", "success", "rewarded closed"}));

    log.clear();
    ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd(Note("success"), Note("fail")));
    // The second request does not go to the back-end, so there is one "show" line, but its
    // callbacks are kept behind the first ones.
    EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(Note("second"), Note("fail2"))); // joins the ad on screen
    // A close with no completion before it counts as a failure for both requests, in the order
    // they were made. The completion that follows finds no callbacks left, so success does not run
    // too.
    AdsManager::RewardedClosed();
    AdsManager::RewardedComplete();
    EXPECT_EQ(log, (std::vector<std::string>{"show Rewarded", "fail", "fail2"}));
}

// A refused request returns false and drops both callbacks. The completion and close sent
// afterwards prove it, since neither word appears; the caller learns of the refusal from the
// return value and the closed event.
TEST_F(AdsManagerTest, RefusedRewardedPostsTheClosedEventOnly) {
    EXPECT_FALSE(AdsManager::TryShowRewardedVideoAd(Note("success"), Note("fail")));
    Step();
    AdsManager::RewardedComplete();
    AdsManager::RewardedClosed();
    EXPECT_EQ(log, (std::vector<std::string>{"show Rewarded", "rewarded closed"}));
    log.clear();
    EXPECT_FALSE(AdsManager::ShowRewardedVideoAd());
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"show Rewarded", "rewarded closed"}));
}

// With all types off, the request succeeds without asking the back-end, so there is no "show"
// line. Nothing runs inside the call itself: the callback and the events come on the next frame,
// which means a caller can finish its own setup first.
TEST_F(AdsManagerTest, SuccessOnDisabledRunsInOrderOnTheNextFrame) {
    AdsInterop::EnableAdTypes(AdTypeFlags::None);
    EXPECT_TRUE(AdsManager::TryShowRewardedVideoAd(Note("success"), Note("fail"), true));
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"success", "rewarded completed", "rewarded closed"}));
    log.clear();
    // The same success path without the third argument, followed by an interstitial closed event,
    // since this request covers both types.
    EXPECT_TRUE(AdsManager::ShowRewardedElseInterAd(Note("success"), Note("fail")));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"success", "rewarded completed", "rewarded closed",
                                             "interstitial closed"}));
}

TEST_F(AdsManagerTest, InterstitialFallbackOfARewardedRequest) {
    // Rewarded has no entry and is refused, which sends the request on to the interstitial.
    backEnd->accept[AdType::Interstitial] = true;
    ASSERT_TRUE(AdsManager::ShowRewardedElseInterAd(Note("success"), Note("fail")));
    AdsInterop::InterstitialClosed();
    AdsInterop::InterstitialClosed(); // the one-shot handler is gone
    // The fallback's handler joined the closed event after the test's own.
    EXPECT_EQ(log, (std::vector<std::string>{"show Rewarded", "show Interstitial", "interstitial closed",
                                             "success", "interstitial closed"}));

    log.clear();
    // With both types refused, fail runs inside the call, before any event. The two closed events
    // follow on the next frame in the order of the attempts.
    backEnd->accept[AdType::Interstitial] = false;
    EXPECT_FALSE(AdsManager::ShowRewardedElseInterAd(Note("success"), Note("fail")));
    EXPECT_EQ(log, (std::vector<std::string>{"show Rewarded", "show Interstitial", "fail"}));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"show Rewarded", "show Interstitial", "fail", "rewarded closed",
                                             "interstitial closed"}));
}

TEST_F(AdsManagerTest, AdsOnRulesAndTheOldFacade) {
    // Rewarded alone does not count as ads being on, because the question without an argument is
    // about the other types.
    AdsInterop::EnableAdTypes(AdTypeFlags::Rewarded);
    EXPECT_FALSE(AdsManager::IsAdsEnabled());
    EXPECT_FALSE(KWB::ManagerGoogle::IsAdmobEnabled());
    // Asking for no type at all is answered with true.
    EXPECT_TRUE(AdsManager::IsAdsEnabled(AdTypeFlags::None));
    // Adds to the enabled set and does not replace it: Rewarded stays on until it is removed
    // below, which leaves Small alone.
    AdsManager::EnableAdTypes(AdTypeFlags::Small);
    EXPECT_TRUE(AdsManager::IsAdsEnabled());
    AdsManager::DisableAdTypes(AdTypeFlags::Rewarded);
    EXPECT_EQ(AdsInterop::GetEnabledAdTypes(), AdTypeFlags::Small);
    // Switching ads off does not clear the whole set. From Small alone the result is Rewarded, so
    // the ads a player chooses to watch stay available.
    AdsManager::SetAdsEnabled(false);
    EXPECT_EQ(AdsInterop::GetEnabledAdTypes(), AdTypeFlags::Rewarded);
    // A null lifecycle is allowed. Banner calls then log a message, the size reads as zero and the
    // position falls back to the bottom centre.
    AdsManager::SetSmallBannerLifecycle(nullptr);
    AdsManager::HideSmallBanner(); // no lifecycle installed
    EXPECT_TRUE(logged("Small Banner Lifecycle not found"));
    EXPECT_EQ(AdsManager::GetBannerSizeInPX(), engine::Vector2(0, 0));
    EXPECT_EQ(AdsManager::GetAdPos(), KWB::ADS::AdPosition::Bottom_Centered);
}

// Repeats the setup as Android and collects the KWB_AdShows records, leaving other analytics
// events out.
class AdsManagerAnalyticsTest : public AdsManagerTest {
protected:
    std::vector<std::string> events;
    void SetUp() override {
        // Skips AdsManagerTest::SetUp on purpose, because its Install would run before the
        // platform is changed and the engine restarted.
        engine::testing::EngineFixture::SetUp();
        setPlatform(engine::RuntimePlatform::Android); // analytics leave the desktop silent
        RestartWith(sourceAssets());
        Install();
        // Fixes the network state, so the valid field does not depend on the machine that runs the
        // test.
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        KWB::AnalyticsManager::AddOnLogEvent(
            [this](const std::string& n, const KWB::AnalyticsManager::Fields* f) {
                if (n == "KWB_AdShows")
                    events.push_back(n + "|" + KWB::AnalyticsManager::ConvertFieldsToString(f));
            });
    }
    void TearDown() override {
        // The override is shared by the whole process and would otherwise reach the tests that run
        // later.
        engine::Reachability::ClearOverride();
        AdsManagerTest::TearDown();
    }
};

TEST_F(AdsManagerAnalyticsTest, AdShowsRecordsOnlyWhenRemotelyAllowed) {
    AdsManager::ShowInterstitial(false);
    EXPECT_TRUE(events.empty());
    engine::services::RemoteSettings::SetValues({{"analytics_ad_allowed", true}});
    // Two seconds pass, which let the remote value take effect and give the lastTime of 2 expected
    // below.
    StepSeconds(2);
    AdsManager::ShowInterstitial(false);
    AdsManager::ShowRewardedVideoAd();
    engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    AdsManager::Show(AdType::Interstitial, "Dummy");
    ASSERT_EQ(events.size(), 3u);
    // The valid field does not say whether an ad appeared: the interstitial is False because of
    // the delay, and the rewarded one is True although the back-end refuses it. The time is kept
    // per ad type: rewarded still reads 2 right after the interstitial request, while the repeated
    // interstitial reads 0.
    EXPECT_EQ(events[0], "KWB_AdShows|lastTime:2;valid:False;ad:Interstitial;lastNet:Dummy_1");
    EXPECT_EQ(events[1], "KWB_AdShows|lastTime:2;valid:True;ad:Rewarded;lastNet:Dummy_1");
    EXPECT_EQ(events[2], "KWB_AdShows|lastTime:0;valid:noNet;ad:Interstitial;lastNet:Dummy_1");
}

// The game's kind of offer: no interstitial when leaving the menu.
struct MenuOffer : KWB::ADS::Core::InterstitialAdsBaseOffer {
    // The scenes whose leaving shows no ad. Resetting the optional gives no list at all, which is
    // not the same as an empty set.
    std::optional<std::unordered_set<std::string>> names = std::unordered_set<std::string>{"A"};
    std::optional<std::unordered_set<std::string>> ScenesList_() override { return names; }
};

TEST_F(AdsManagerAnalyticsTest, OfferSkipsListedScenesAndOtherwiseWaitsForTheClosedEvent) {
    engine::services::RemoteSettings::SetValues({{"analytics_ad_allowed", true}});
    MenuOffer offer;
    EXPECT_EQ(offer.priority(), -300);
    EXPECT_FALSE(offer.IsEmpty());
    // The list is matched against the scene being left. "A" to "B" is skipped with no record and
    // no event, while "B" to "A" goes on although "A" is listed.
    EXPECT_EQ(offer.TryShow("A", "B"), KWB::OfferReply::Skipped);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.empty());
    // The reply promises an ad even though the delay refuses it. That is fine for the scene
    // loader, since the refusal still posts the closed event it waits for.
    EXPECT_EQ(offer.TryShow("B", "A"), KWB::OfferReply::ShowWithAds); // inside the delay
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("valid:False"), std::string::npos);
    MenuOffer none;
    none.names.reset();
    EXPECT_TRUE(none.IsEmpty()); // kept as it reads: an offer excluding nothing counts as empty

    makeAssets({"A", "B"});
    for (const char* s : {"A", "B"})
        writeFile(std::string("assets/scenes/") + s + ".json", R"({"objects":[{"name":"Thing"}]})");
    RestartWith(tempDir() / "assets");
    Install();
    engine::SceneManager::LoadFirstScene("A");
    KWB::SceneManagement::SceneLoaderBase::StaticAwake();
    KWB::SceneManagement::SceneLoaderBase::AddOffer(std::make_shared<MenuOffer>());
    KWB::SceneManagement::SceneLoaderBase::SwitchToScene("B"); // leaving "A": skipped
    // The limit of 200 frames turns a load that never ends into a failed scene check instead of a
    // hanging test.
    for (int i = 0; i < 200 && KWB::SceneManagement::SceneLoaderBase::IsLoadingLevel(); ++i)
        Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "B");
    // Drops what the first switch logged, so the list below holds the second switch alone.
    log.clear();
    KWB::SceneManagement::SceneLoaderBase::SwitchToScene("A"); // no ad can show: on one frame later
    for (int i = 0; i < 200 && KWB::SceneManagement::SceneLoaderBase::IsLoadingLevel(); ++i)
        Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "A");
    // Then the banner lifecycle shows the banner on the new scene.
    EXPECT_EQ(log, (std::vector<std::string>{"interstitial closed", "show Small"}));
}

} // namespace
