/*
 * Passes ad requests to the installed manager and turns the results into events, while one static
 * state holds the enabled types, the mute switch and the two full-screen flags. The methods that
 * depend on stored settings call EnsureInit first, so preferences are read on first use. A
 * successful interstitial or rewarded ad hides the ordered views and leaves its flag set until the
 * back-end reports the close. That report must arrive, since it is what shows the views again and
 * clears the flag.
 */
#include "framework/bridges/AdsInterop.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/Utils.h"

namespace KWB::ADS::Core {

std::shared_ptr<IAdsManager> AdsInterop::manager;
engine::Event<bool> AdsInterop::OnShowBannerAd;
engine::Event<> AdsInterop::OnHideBannerAd;
engine::Event<> AdsInterop::OnInterstitialShown;
engine::Event<> AdsInterop::OnRewardedShown;
engine::Event<> AdsInterop::OnRewardedCompleted;
SafeEvent<void(AdType, bool)> AdsInterop::OnAdsEnabled;
SafeEvent<void()> AdsInterop::OnInterstitialClosed;
SafeEvent<void()> AdsInterop::OnRewardedClosed;
SafeEvent<void(AdPosition, AdSize)> AdsInterop::OnRefreshBannerAd;

namespace {
constexpr const char* kTypesKey = "typesadsavailable";
constexpr const char* kOldKey = "AdmobDisabled";

struct State {
    bool initialised = false;
    AdTypeFlags enabledAds = AdTypeFlags::Everything;
    bool isAdMuted = false;
    bool interstitialShown = false;
    bool rewardedShown = false;
};
State s_state;

// Restores the starting state. Because initialised becomes false again, the next use rereads the
// preferences.
const bool s_reset = engine::StaticReset::Register([] {
    s_state = State{};
    AdsInterop::manager.reset();
    AdsInterop::OnShowBannerAd.Clear();
    AdsInterop::OnHideBannerAd.Clear();
    AdsInterop::OnInterstitialShown.Clear();
    AdsInterop::OnRewardedShown.Clear();
    AdsInterop::OnRewardedCompleted.Clear();
    AdsInterop::OnAdsEnabled.Clear();
    AdsInterop::OnInterstitialClosed.Clear();
    AdsInterop::OnRewardedClosed.Clear();
    AdsInterop::OnRefreshBannerAd.Clear();
});

// A plain event: raised only when someone listens; a throwing handler ends the raise and is logged.
template <class... A> void RaisePlain(engine::Event<A...>& ev, A... args) {
    if (ev.empty()) return;
    try {
        ev.Raise(args...);
    } catch (const std::exception& e) {
        Utils::LogException(e, "AdsInterop");
    } catch (...) {
        Utils::LogException(std::current_exception(), "AdsInterop");
    }
}

// Shared path of the interstitial and rewarded ads; the caller passes the flag and the event that
// belong to the type. Without a manager nothing changes and the result is false.
bool ShowFullScreen(AdType type, bool& shownFlag, engine::Event<>& shownEvent, const std::string& network) {
    if (!AdsInterop::manager) return false;
    shownFlag = true; // a report arriving during the call sees it
    if (!AdsInterop::manager->ShowAd(type, network)) {
        // A refused ad takes the flag back, and neither the views nor the listeners are touched.
        shownFlag = false;
        return false;
    }
    OrderedViewsManager::SetVisibility(false);
    RaisePlain(shownEvent);
    return true;
}
} // namespace

void AdsInterop::EnsureInit() {
    if (s_state.initialised) return;
    s_state.initialised = true;
    s_state.enabledAds = static_cast<AdTypeFlags>(
        engine::PlayerPrefs::GetInt(kTypesKey, static_cast<int>(AdTypeFlags::Everything)));
    // Everything is also what a missing preference yields, so only then is the old switch
    // consulted. With no stored set and an old value of 1, the result goes from 15 to 4
    // (Rewarded), and deleting the old key keeps this from happening again.
    if (s_state.enabledAds == AdTypeFlags::Everything && engine::PlayerPrefs::GetInt(kOldKey, 0) != 0) {
        s_state.enabledAds = AdTypeFlags::Rewarded;
        engine::PlayerPrefs::SetInt(kTypesKey, static_cast<int>(s_state.enabledAds));
        engine::PlayerPrefs::DeleteKey(kOldKey);
        NextFrameCall::SavePrefs();
    }
}

AdTypeFlags AdsInterop::GetEnabledAdTypes() {
    EnsureInit();
    return s_state.enabledAds;
}

bool AdsInterop::AllowAdditionalAd() {
    EnsureInit();
    return HasFlag(s_state.enabledAds, AdTypeFlags::Interstitial) && engine::Application::isMobilePlatform();
}

bool AdsInterop::IsMutedAdSounds() {
    EnsureInit();
    return s_state.isAdMuted;
}
bool AdsInterop::interstitial_shown() {
    return s_state.interstitialShown;
}
bool AdsInterop::rewarded_shown() {
    return s_state.rewardedShown;
}

void AdsInterop::EnableAdTypes(AdTypeFlags types) {
    EnsureInit();
    if (types != s_state.enabledAds) {
        s_state.enabledAds = types;
        engine::PlayerPrefs::SetInt(kTypesKey, static_cast<int>(types));
        // If the old key stayed, a stored Everything would be narrowed to Rewarded at the next
        // initialisation.
        engine::PlayerPrefs::DeleteKey(kOldKey);
        NextFrameCall::SavePrefs();
    }
    // Runs even for an unchanged set, so a manager installed later can be brought in line by
    // repeating the call.
    RefreshAdTypesStatus();
}

void AdsInterop::RefreshAdTypesStatus() {
    EnsureInit();
    if (!manager) {
        engine::Log::Error("Manager is null");
        return;
    }
    for (AdType type : {AdType::Small, AdType::Interstitial, AdType::Rewarded, AdType::Native}) {
        // The manager is asked before and after, so listeners hear about its real state: if it
        // ignores the request, no event is raised.
        const bool before = manager->IsEnabled(type);
        manager->SetEnabled(type, HasFlag(s_state.enabledAds, FlagOf(type)));
        const bool after = manager->IsEnabled(type);
        if (OnAdsEnabled && after != before) OnAdsEnabled.Invoke(type, after);
    }
}

void AdsInterop::SetMutedAdSounds(bool muted) {
    EnsureInit();
    // A repeated value ends here and is not sent to the manager again.
    if (muted == s_state.isAdMuted) return;
    s_state.isAdMuted = muted;
    if (manager) manager->SetMutedAdSounds(muted);
}

bool AdsInterop::ShowAd(AdType type, const std::string& network) {
    switch (type) {
    case AdType::Small:
        return ShowBannerAd(network);
    case AdType::Interstitial:
        return ShowInterstitialAd(network);
    case AdType::Rewarded:
        return ShowRewarded(network);
    // Native and None have no show path here and report failure.
    default:
        return false;
    }
}

bool AdsInterop::ShowBannerAd(const std::string& network) {
    EnsureInit();
    if (!manager || !manager->ShowAd(AdType::Small, network)) return false;
    RaisePlain(OnShowBannerAd, false);
    return true;
}

bool AdsInterop::ShowInterstitialAd(const std::string& network) {
    EnsureInit();
    return ShowFullScreen(AdType::Interstitial, s_state.interstitialShown, OnInterstitialShown, network);
}

bool AdsInterop::ShowRewarded(const std::string& network) {
    EnsureInit();
    return ShowFullScreen(AdType::Rewarded, s_state.rewardedShown, OnRewardedShown, network);
}

bool AdsInterop::HideAd(AdType type) {
    EnsureInit();
    if (!manager || !manager->HideAd(type)) return false;
    // Only the banner has a hide event; for other types the result alone tells the caller.
    if (type == AdType::Small) RaisePlain(OnHideBannerAd);
    return true;
}

void AdsInterop::RefreshBannerAd(AdPosition ad_pos, AdSize ad_size) {
    if (OnRefreshBannerAd) OnRefreshBannerAd.Invoke(ad_pos, ad_size);
}

void AdsInterop::InterstitialClosed() {
    // Close handlers run before the views return and before the flag falls, so
    // interstitial_shown() is still true inside them.
    if (OnInterstitialClosed) OnInterstitialClosed.Invoke();
    OrderedViewsManager::SetVisibility(true);
    s_state.interstitialShown = false;
}

// Completion only notifies; the views and the shown flag wait for RewardedClosed.
void AdsInterop::RewardedCompleted() {
    RaisePlain(OnRewardedCompleted);
}

void AdsInterop::RewardedClosed() {
    // Same order as for the interstitial: handlers first, then the views, then the flag.
    if (OnRewardedClosed) OnRewardedClosed.Invoke();
    OrderedViewsManager::SetVisibility(true);
    s_state.rewardedShown = false;
}

} // namespace KWB::ADS::Core
