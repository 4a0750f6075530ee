#pragma once
// The entry point through which the game asks for ads: builds the back-end at start-up, shows and hides the
// small banner through the banner lifecycle, keeps the interstitial delay, runs the rewarded flows with
// one-shot callbacks, forwards the facade's events, sends "KWB_AdShows" and writes the ads kit's log lines.
// Every interstitial or rewarded request that shows nothing still yields its closed event on the next frame.
#include "ads/mediation/BaseBannerLifecycle.h"
#include "ads/mediation/IAdStatus.h"
#include "ads/mediation/IMediationInfo.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "framework/bridges/AdPosition.h"
#include "framework/bridges/AdSize.h"
#include "framework/bridges/AdType.h"
#include "framework/bridges/AdTypeFlags.h"

#include <memory>
#include <string>
#include <vector>

namespace KWB {

class AdsManager {
public:
    using Action = engine::Delegate<void()>;
    using StatusHandler = engine::Delegate<void(ADS::IAdStatus&)>;
    using AdsEnabledHandler = engine::Delegate<void(ADS::AdType, bool)>;

    /// The start-up hook (after the first scene) and the post that follows the first consent.
    static void ForceInitialize();

    static bool IsAdsEnabled();
    static bool IsAdsEnabled(ADS::Core::AdTypeFlags types);
    static bool IsAdsProcessing(ADS::AdType type);
    static void SetAdsEnabled(bool enabled);
    static void EnableAdTypes(ADS::Core::AdTypeFlags types);
    static void DisableAdTypes(ADS::Core::AdTypeFlags types);

    // Events of the facade.
    static void AddOnAdsEnabled(AdsEnabledHandler h);
    static void RemoveOnAdsEnabled(const AdsEnabledHandler& h);
    static void AddOnInterstitialShown(Action h);
    static void RemoveOnInterstitialShown(const Action& h);
    static void AddOnInterstitialClosed(Action h);
    static void RemoveOnInterstitialClosed(const Action& h);
    static void AddOnRewardedShown(Action h);
    static void RemoveOnRewardedShown(const Action& h);
    static void AddOnRewardedClosed(Action h);
    static void RemoveOnRewardedClosed(const Action& h);
    static void AddOnRewardedComplete(Action h);
    static void RemoveOnRewardedComplete(const Action& h);
    static void AddOnStatusChanged(StatusHandler h);
    static void RemoveOnStatusChanged(const StatusHandler& h);
    /// Whether the status event has a handler.
    static bool HasStatusHandlers();

    // Banner.
    static std::shared_ptr<ADS::Core::BaseBannerLifecycle> smallBannerLifecycle();
    /// Installs the lifecycle (the lifecycle's constructor does it).
    static void SetSmallBannerLifecycle(std::shared_ptr<ADS::Core::BaseBannerLifecycle> lifecycle);
    static void ShowSmallBanner(ADS::AdPosition ad_pos = ADS::AdPosition::Undefined);
    static void HideSmallBanner();
    static void RefreshSmallBannerForCurrentScene();
    static void RefreshSmallBanner(ADS::AdPosition ad_pos, ADS::AdSize ad_size);
    static bool GetBannerVisible();
    static ADS::AdPosition GetAdPos();
    static ADS::AdSize GetAdSize();
    static engine::Vector2 GetBannerSizeInPX();

    // Interstitials.
    static bool ShowInterstitial(bool ignore_delay);
    static void ShowInterstitial();
    static bool IsInterstitialReady();
    static float GetInterDelayLeft();
    static bool IsInterDelayPassed();
    static bool IsDisplayedInterstitial();
    static void ResetLastInterstitialTime();
    static void SetInterDelayDone();

    // Rewarded ads.
    static bool ShowRewardedVideoAd(bool not_used = false);
    static bool TryShowRewardedVideoAd(Action successful, Action fail, bool successOnDisabled = false,
                                       bool not_used = false);
    static bool ShowRewardedElseInterAd(Action successful, Action fail, bool successOnDisabled = true);
    static bool IsRewardedReady();
    static bool IsDisplayedRewardedVideo();
    static bool IsRewardedDelayPassed() { return true; }
    static float GetRewardedDelayLeft() { return 0; }
    static void ResetLastRewardedTime() {}
    static void SetRewardedDelayDone() {}
    /// Reports of the back-ends, ahead of the facade's events (main thread).
    static void RewardedComplete();
    static void RewardedClosed();

    // Any type.
    static bool Show(ADS::AdType type, const std::string& network = {});
    static bool IsAdReady(ADS::AdType type);
    static std::string GetInfoLastActiveAd(ADS::AdType type);
    static std::vector<std::shared_ptr<ADS::IAdStatus>> GetAdStatus(ADS::AdType type);
    static std::vector<std::shared_ptr<ADS::IMediationInfo>> GetAdOrder(ADS::AdType type);
    /// Raises the status event; a throwing handler is not caught here.
    static void ChangeAdStatus(ADS::IAdStatus& status);

    /// The ads kit's lines: Log only while the settings' debug mode is on, the others always.
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);

private:
    static void EnsureInit();
    static void CallRewardOnInterstitialClosed();
    static void AdInterstitialAnanlyticsCall(bool allowed);
    static void AdRewardedAnanlyticsCall();
    static void SendAdShows(ADS::AdType type, const std::string& valid, float& stamp);
};

} // namespace KWB
