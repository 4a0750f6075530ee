/*
 * Checks when the home-ads offer redirects to its box scene and what happens when the player
 * leaves that scene. Start restarts the engine on a chosen platform, then puts in a back-end that
 * counts shows and a fake Java class that answers with the launch intent. The first test runs a
 * table of platform, intent, flag and enabled ad types through the offer's queries and TryShow.
 * The second calls TryShow from the box itself and reads the back-end's count.
 */
#include "ads/popularity/HomeAdsBaseOffer.h"

#include "engine/android/FakeJavaClass.h"
#include "engine/android/JavaBridge.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Reachability.h"
#include "engine/testing/EngineFixture.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/bridges/IAdsManager.h"
#include "framework/bridges/NativeNotifications.h"

namespace {

using engine::android::FakeJavaClass;
using engine::android::JavaBridge;
using engine::android::Value;
using KWB::OfferReply;
using KWB::ADS::AdType;
using KWB::ADS::Core::AdsInterop;
using KWB::ADS::Core::AdTypeFlags;
using KWB::PopularNotify::HomeAdsBaseOffer;

// Supplies the two overrides with fixed answers: the scene to open and an empty list of scenes.
struct BoxOffer : HomeAdsBaseOffer {
    using HomeAdsBaseOffer::HomeAdsBaseOffer;
    std::optional<std::string> OfferScene() override { return "HomeADSBox"; }
    std::optional<std::vector<std::string>> ScenesList() override { return std::vector<std::string>{}; }
};

// A back-end that shows every interstitial.
struct ShowingBackEnd : KWB::ADS::Core::IAdsManager {
    int shows = 0;
    // Counts the call and reports success in one expression: the count is at least 1 after the
    // increment, so the answer is true.
    bool ShowAd(AdType, const std::string&) override { return ++shows > 0; }
    bool HideAd(AdType) override { return true; }
    bool IsAdLoaded(AdType) override { return true; }
    bool IsEnabled(AdType) override { return true; }
    void SetEnabled(AdType, bool) override {}
    void SetMutedAdSounds(bool) override {}
};

class HomeAdsBaseOfferTest : public engine::testing::EngineFixture {
protected:
    std::shared_ptr<ShowingBackEnd> backEnd = std::make_shared<ShowingBackEnd>();
    // The platform is set before the restart, and the back-end, network state and plugin class are
    // put in after it, so they belong to the restarted engine. May be called again within a test;
    // backEnd is the same object each time and keeps its count.
    void Start(engine::RuntimePlatform platform, const std::string& intent = "") {
        setPlatform(platform);
        RestartWith(sourceAssets());
        AdsInterop::manager = backEnd;
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        auto plugin = std::make_shared<FakeJavaClass>(KWB::NativeNotifications::kPluginClass);
        plugin->ReturnsStatic("getLastIntentContent", Value(intent));
        JavaBridge::RegisterClass(plugin);
    }
};

TEST_F(HomeAdsBaseOfferTest, ForcedByTheLaunchIntentOrTheFlagOnlyWithInterstitials) {
    struct Case {
        engine::RuntimePlatform platform;
        std::string intent;
        bool force;
        bool interstitials;
        // Kept apart from shows because the two can differ: in the iPhone row the offer is empty
        // and still shows.
        bool empty;
        bool shows;
    };
    using P = engine::RuntimePlatform;
    const Case cases[] = {
        {P::Android, "NotificationPushAds", false, true, false, true},
        {P::Android, "Other", false, true, false, false},
        {P::Android, "", true, true, false, true},
        {P::Android, "NotificationPushAds", true, false, false, false}, // interstitials off: no redirect
        {P::IPhonePlayer, "NotificationPushAds", true, true, true, true},
        {P::LinuxPlayer, "", true, true, false, false}, // not mobile: no additional ads
    };
    for (const Case& c : cases) {
        Start(c.platform, c.intent);
        // Rewarded alone leaves interstitials off. In the fourth row both the intent and the flag
        // ask for the box, and the expected answer is still no.
        AdsInterop::EnableAdTypes(c.interstitials ? AdTypeFlags::Everything : AdTypeFlags::Rewarded);
        BoxOffer offer(c.force);
        EXPECT_EQ(offer.priority(), -100);
        EXPECT_EQ(offer.IsEmpty(), c.empty) << c.intent;
        EXPECT_EQ(offer.is_force_show(), c.shows) << c.intent;
        EXPECT_EQ(offer.IsValid(), c.shows) << c.intent;
        // Compares with ShownNoAds, so the redirect to the box must come without an ad; rows that
        // do not show must give some other reply.
        EXPECT_EQ(offer.TryShow("MainMenu", "Intro") == OfferReply::ShownNoAds, c.shows) << c.intent;
    }
}

TEST_F(HomeAdsBaseOfferTest, LeavingTheBoxShowsAnUndelayedInterstitialUnlessAChildrensGame) {
    for (bool children : {false, true}) {
        Start(engine::RuntimePlatform::Android);
        // Set after Start, which restarts the engine, and before the offer is built.
        if (children) engine::PlayerPrefs::SetString("IsChildrenAdsOnly", "1");
        BoxOffer offer(true);
        EXPECT_EQ(offer.TryShow("HomeADSBox", "Intro"),
                  children ? OfferReply::Skipped : OfferReply::ShowWithAds);
        EXPECT_EQ(backEnd->shows, children ? 0 : 1);
        // The force ends on leaving the box in both cases, even in the children's game where the
        // interstitial was skipped.
        EXPECT_FALSE(offer.is_force_show());
        EXPECT_EQ(offer.TryShow("MainMenu", "Intro"), OfferReply::Skipped); // the force has ended
        // The back-end outlives the next Start, so without this the show of the first round would
        // be counted in the second, which expects 0.
        backEnd->shows = 0;
    }
}

} // namespace
