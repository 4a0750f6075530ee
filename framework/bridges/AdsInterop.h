#pragma once
// The facade through which the game asks for ads and hears about them. The ads subsystem installs its
// back-end in `manager`. The enabled ad types live in the int preference "typesadsavailable" (15 when
// missing); the first use migrates an old "AdmobDisabled" switch to rewarded ads only.
// Plain events (OnShowBannerAd, OnHideBannerAd, OnInterstitialShown, OnRewardedShown, OnRewardedCompleted)
// call their handlers in order; a handler that throws is logged with the prefix "AdsInterop" and the rest of
// that raise is skipped. The safe events guard each handler and drop it after a failure.
#include "engine/core/Event.h"
#include "framework/bridges/AdPosition.h"
#include "framework/bridges/AdSize.h"
#include "framework/bridges/AdType.h"
#include "framework/bridges/AdTypeFlags.h"
#include "framework/bridges/IAdsManager.h"
#include "framework/core/SafeEvent.h"

#include <memory>
#include <string>

namespace KWB::ADS::Core {

class AdsInterop {
public:
    /// The installed back-end, or null.
    static std::shared_ptr<IAdsManager> manager;

    static engine::Event<bool> OnShowBannerAd;
    static engine::Event<> OnHideBannerAd;
    static engine::Event<> OnInterstitialShown;
    static engine::Event<> OnRewardedShown;
    static engine::Event<> OnRewardedCompleted;
    static SafeEvent<void(AdType, bool)> OnAdsEnabled;
    static SafeEvent<void()> OnInterstitialClosed;
    static SafeEvent<void()> OnRewardedClosed;
    static SafeEvent<void(AdPosition, AdSize)> OnRefreshBannerAd;

    static AdTypeFlags GetEnabledAdTypes();
    /// The Interstitial flag is enabled and the platform is a mobile one.
    static bool AllowAdditionalAd();
    static bool IsMutedAdSounds();
    static bool interstitial_shown();
    static bool rewarded_shown();

    /// Stores a changed set (preference, old key deleted, one coalesced save), then pushes every type.
    static void EnableAdTypes(AdTypeFlags types);
    /// Pushes each type's enabled state to the manager and raises OnAdsEnabled for the ones that changed.
    static void RefreshAdTypesStatus();
    static void SetMutedAdSounds(bool muted);
    static bool ShowAd(AdType type, const std::string& network = {});
    static bool ShowBannerAd(const std::string& network = {});
    static bool ShowInterstitialAd(const std::string& network = {});
    static bool ShowRewarded(const std::string& network = {});
    static bool HideAd(AdType type);
    static void RefreshBannerAd(AdPosition ad_pos, AdSize ad_size);

    /// Reports of the back-ends (main thread).
    static void InterstitialClosed();
    static void RewardedCompleted();
    static void RewardedClosed();

private:
    static void EnsureInit();
};

} // namespace KWB::ADS::Core
