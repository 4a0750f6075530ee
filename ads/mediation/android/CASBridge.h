#pragma once
// The ads back-end on Android: every operation is a call on one Java object of the SDK's bridge class.
// Made once per run by AdsManager::ForceInitialize; the SDK's callbacks reach the program only through the
// next-frame queue. All calls into the SDK are made on the main thread.
#include "ads/mediation/android/AdCallback.h"
#include "ads/mediation/android/AdStatusListener.h"
#include "engine/core/Delegate.h"
#include "framework/bridges/AdPosition.h"
#include "framework/bridges/AdSize.h"
#include "framework/bridges/AdTypeFlags.h"
#include "framework/bridges/IAdsInternalManager.h"
#include "framework/bridges/IAdsManager.h"

#include <memory>
#include <optional>
#include <string>

namespace KWB::ADS::Android {

class CASBridge : public Core::IAdsInternalManager, public Core::IAdsManager {
public:
    /// The SDK's start sequence; a Java failure passes on after the activity is released.
    CASBridge(const std::optional<std::string>& appID, Core::AdTypeFlags adTypes);
    ~CASBridge() override;
    CASBridge(const CASBridge&) = delete;
    CASBridge& operator=(const CASBridge&) = delete;

    std::string GetInfoLastActiveAd(AdType type) override;
    std::vector<std::shared_ptr<IAdStatus>> GetAdMediationStatus(AdType type) override;
    std::vector<std::shared_ptr<IMediationInfo>> GetAdMediationOrder(AdType type) override;

    bool ShowAd(AdType type, const std::string& network = {}) override;
    bool HideAd(AdType type) override;
    bool IsAdLoaded(AdType type) override;
    bool IsEnabled(AdType type) override;
    void SetEnabled(AdType type, bool enabled) override;
    /// No call: muting reaches the SDK through CASSettings.
    void SetMutedAdSounds(bool muted) override;

    Core::AdTypeFlags GetActiveAdFlags();
    void SetBannerSize(AdSize size);
    AdSize GetBannerSize();
    void SetBannerPosition(AdPosition pos);
    AdPosition GetBannerPosition();
    /// A new banner place: size (0, 0) moves it only, any other size refreshes the view.
    void onRefreshPosition(AdPosition pos, AdSize size);
    void EnableStatusChangedListener();
    void DisableStatusChangedListener();

    std::shared_ptr<engine::android::JavaObject> obj;
    std::shared_ptr<AdStatusListener> statusListener;
    bool statusListenerEnabled = false;
    std::shared_ptr<InterstitialAdCallback> interstitialCallback;
    std::shared_ptr<RewardedAdCallback> rewardedCallback;

private:
    engine::Delegate<void(AdPosition, AdSize)> m_refreshHandler;
};

} // namespace KWB::ADS::Android
