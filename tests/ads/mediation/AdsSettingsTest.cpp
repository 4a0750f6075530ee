/*
 * Checks the static settings interface: change listeners, consent, delays, identifiers and the
 * order built for the editor. Setters and lookups work on one shared settings object, which some
 * tests also alter directly through settings(). Values from RemoteSettings stand above the local
 * ones and can make a setter ineffective. Consent reaches further than a stored value, since
 * giving it while it is awaited lets AdsManager build the back end a frame later.
 */
#include "ads/mediation/AdsSettings.h"

#include "ads/mediation/AdsManager.h"
#include "engine/services/RemoteSettings.h"
#include "engine/testing/EngineFixture.h"
#include "framework/bridges/AdsInterop.h"

namespace {

using engine::services::RemoteSettings;
using KWB::ADS::AdsSettings;

// Records notifications as short texts in order of arrival. It serves both the options list and
// the content filters list, which are registered and removed separately.
struct Listener : AdsSettings::IOptionsListener, AdsSettings::Content::IListener {
    std::vector<std::string> calls;
    bool throws = false;
    void OnConsentChanged(bool c) override { note(std::string("consent ") + (c ? "1" : "0")); }
    void OnNativeDebugChanged(bool d) override { note(std::string("debug ") + (d ? "1" : "0")); }
    void OnMuteAdSoundsChanged(bool) override { note("mute"); }
    void OnTaggedForChildrenChanged(bool c) override { note(std::string("children ") + (c ? "1" : "0")); }
    void OnDesignedForFamiliesChanged(bool) override { note("families"); }
    void OnRatingFilterChanged(KWB::ADS::ContentRating) override { note("rating"); }
    void note(std::string s) {
        // Recorded before the throw, so a failing listener still shows that it was called.
        calls.push_back(std::move(s));
        if (throws) throw std::runtime_error("listener failed");
    }
};

class AdsSettingsTest : public engine::testing::EngineFixture {};

TEST_F(AdsSettingsTest, ListenersHearChangesAndSurviveAThrow) {
    Listener a, b;
    a.throws = true;
    AdsSettings::AddOptionsListener(&a);
    // A repeated registration is ignored: `a` later has one "debug 1", not two.
    AdsSettings::AddOptionsListener(&a);
    AdsSettings::AddOptionsListener(&b);
    AdsSettings::Content::AddFiltersListener(&a);
    // `b` comes after the throwing `a` in both lists, so its calls prove that an exception does
    // not stop the round.
    AdsSettings::Content::AddFiltersListener(&b);
    AdsSettings::SetNativeDebug(true);
    AdsSettings::Content::SetTaggedForChildren(false);
    EXPECT_EQ(a.calls, (std::vector<std::string>{"debug 1", "children 0"}));
    EXPECT_EQ(b.calls, (std::vector<std::string>{"debug 1", "children 0"}));
    EXPECT_TRUE(AdsSettings::IsNativeDebugEnabled());
    EXPECT_FALSE(AdsSettings::Content::IsTaggedForChildren());
    AdsSettings::RemoveOptionsListener(&a);
    AdsSettings::SetNativeDebug(false);
    EXPECT_EQ(a.calls.size(), 2u);
    EXPECT_EQ(b.calls.back(), "debug 0");
    // The lists are given plain addresses of locals, so each listener has to leave both lists
    // before this scope ends.
    AdsSettings::RemoveOptionsListener(&b);
    AdsSettings::Content::RemoveFiltersListener(&a);
    AdsSettings::Content::RemoveFiltersListener(&b);
}

TEST_F(AdsSettingsTest, ConsentAwaitedBuildsTheBackEndOnceOnTheNextFrame) {
    // With this value initialisation holds back until consent is given.
    AdsSettings::settings()->ask_consent = 2;
    KWB::AdsManager::ForceInitialize(); // waits for consent
    EXPECT_FALSE(KWB::ADS::Core::AdsInterop::manager);
    AdsSettings::SetConsent(true);
    EXPECT_TRUE(AdsSettings::GetConsent());
    // SetConsent only posts the work; the back end appears when the next frame runs.
    EXPECT_FALSE(KWB::ADS::Core::AdsInterop::manager);
    Step();
    EXPECT_TRUE(KWB::ADS::Core::AdsInterop::manager);
    auto built = KWB::ADS::Core::AdsInterop::manager;
    AdsSettings::SetConsent(false); // no longer awaited: nothing posted
    Step();
    EXPECT_EQ(KWB::ADS::Core::AdsInterop::manager, built);
    EXPECT_FALSE(AdsSettings::GetConsent());
}

TEST_F(AdsSettingsTest, DelaysAndTheirRemoteGuards) {
    // Pairs of input and stored value. The delay is held between 10 and 32767: 5 is raised, 40000
    // is cut, 25 passes unchanged.
    const std::pair<int, int> refresh[] = {{5, 10}, {40000, 32767}, {25, 25}};
    for (auto [in, out] : refresh) {
        AdsSettings::SetBannerRefreshDelay(in);
        EXPECT_EQ(AdsSettings::GetBannerRefreshDelay(), out);
    }
    AdsSettings::SetInterstitialInterval(12);
    EXPECT_EQ(AdsSettings::GetInterstitialInterval(), 12);

    // A remote 0 counts as a defined interstitial interval, so it replaces 12 and blocks the
    // setter below. The remote banner delay of 5 goes through the same lower limit and reads as
    // 10.
    RemoteSettings::SetValues({{"delay_ad_intertitial", 0}, {"refresh_banner", 5}});
    EXPECT_EQ(AdsSettings::GetInterstitialInterval(), 0); // the remote value replaces it
    EXPECT_EQ(AdsSettings::GetBannerRefreshDelay(), 10);
    AdsSettings::SetInterstitialInterval(20);
    EXPECT_EQ(AdsSettings::GetInterstitialInterval(), 0);
    EXPECT_TRUE(logged("Interstitial Interval failed to change as defined by RemoteSettings."));
    AdsSettings::BannerRefreshDelay(50);
    EXPECT_EQ(AdsSettings::GetBannerRefreshDelay(), 10);

    RemoteSettings::SetValues({{"refresh_banner", 0}, {"use_ad_rewarded", false}});
    AdsSettings::BannerRefreshDelay(50); // a remote 0 does not block the setter
    EXPECT_EQ(AdsSettings::GetBannerRefreshDelay(), 50);
    // The remote false wins over the default passed in. Small has no remote value here, so its
    // default of true comes back.
    EXPECT_FALSE(AdsSettings::Remote::IsAdTypeEnabled(KWB::ADS::AdType::Rewarded, true));
    EXPECT_TRUE(AdsSettings::Remote::IsAdTypeEnabled(KWB::ADS::AdType::Small, true));
}

TEST_F(AdsSettingsTest, IdentifiersAndLookups) {
    AdsSettings::SetAppIdForNetwork("AdMob", "app-1");
    // An unknown network is passed over without an error, and the lookup then gives an empty
    // string.
    AdsSettings::SetAppIdForNetwork("Unknown", "x");
    EXPECT_EQ(AdsSettings::FindAppIDForNetwork("AdMob"), "app-1");
    EXPECT_EQ(AdsSettings::FindAppIDForNetwork("Unknown"), "");
    EXPECT_EQ(AdsSettings::FindDemoAppIDForNetwork("Vungle", engine::RuntimePlatform::Android), "");
    EXPECT_TRUE(logged("Not found Demo Vungle App Id for Android"));
    ASSERT_NE(AdsSettings::FindMediationInfo("Dummy"), nullptr);
    // The whole identifier must match; sharing the network part "Dummy" is not enough.
    EXPECT_EQ(AdsSettings::FindMediationInfo("Dummy_x"), nullptr);
    EXPECT_EQ(AdsSettings::GetDefaultBannerSize(), KWB::ADS::AdSize::Standard_banner_320x50());
    // The default size is worked out from the field at each call, so a direct change takes effect
    // at once.
    AdsSettings::settings()->banner_size = KWB::ADS::Core::AdSizeName::Adaptive;
    EXPECT_EQ(AdsSettings::GetDefaultBannerSize(), KWB::ADS::AdSize::Adaptive_banner());
}

TEST_F(AdsSettingsTest, EditorTestOrderMergesTheTargetAsset) {
    setEditor(true);
    setPlatform(engine::RuntimePlatform::IPhonePlayer);
    RestartWith(sourceAssets());
    AdsSettings::settings()->debugMode = true;
    // Emptied in memory only. The order must keep this list empty, while the untouched
    // Interstitial list arrives as {0}.
    AdsSettings::settings()->Banner.clear();
    auto order = AdsSettings::CreateForEditor();
    EXPECT_TRUE(logged("AdsRemoteSettings loaded for Editor with mode 0"));
    ASSERT_TRUE(order->HasEntries());
    EXPECT_EQ((*order->providers)[0].identifier(), "Dummy");
    EXPECT_TRUE(order->Banner.empty());
    EXPECT_EQ(order->Interstitial, (std::vector<int>{0}));
    EXPECT_EQ(order->ask_consent, 0);
    EXPECT_EQ(order->interstitial_delay, 30);
}

} // namespace
