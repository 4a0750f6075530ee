#pragma once
// The service window: a full-screen canvas "HiddenInfo" built in four steps, one frame apart, on the
// application's routine host: the information text, the control rows, the last-ad lines with the waterfall
// switches, and the ads header with the banner marker. It also shows one waterfall list at a time
// (MediationView), refreshed every 10 seconds and on the ads manager's status event.
#include "ads/service_window/HiddenInformation.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "framework/bridges/AdPosition.h"
#include "framework/bridges/AdType.h"
#include "framework/ui/CanvasConstructor.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace KWB {

namespace ADS {
class IAdStatus;
}

class HiddenInformation::HiddenWindow : public CanvasConstructor {
public:
    /// One row per mediation entry of a type's order.
    class MediationView {
    public:
        MediationView(ADS::AdType type, engine::RectTransform* parent);
        /// Builds the rows at `position`; answers the content height down to the list's end.
        float CreateView(float position, std::vector<std::shared_ptr<ADS::IAdStatus>> status);
        /// Switches the slot of a row off or on for testing.
        void TogleIgnoreMode(int index);

        ADS::AdType type;
        engine::Ref<engine::GameObject> container;
        engine::Ref<engine::RectTransform> transform;
        std::vector<std::string> identifiers;
        std::vector<engine::Ref<engine::Text>> elements;
        std::vector<std::shared_ptr<ADS::IAdStatus>> status;
    };

    explicit HiddenWindow(std::string backToSceneName);
    ~HiddenWindow() override;
    HiddenWindow(const HiddenWindow&) = delete;
    HiddenWindow& operator=(const HiddenWindow&) = delete;

    // Building.
    void BuildFrame();
    void BuildControls();
    void BuildLastAds();
    void BuildAdsHeader();
    /// The information text (application, device, ads settings, rate-me offer, rating, notifications).
    static std::string InformationText();
    /// The rate-me part of the information text.
    static std::string RateMeInfo();
    /// The rating part: "Not popular" unless the position is 1 to 7.
    static std::string RatingInfo(std::optional<int> position);

    // Handlers.
    void OnShowInterstitial();
    void OnShowRewarded();
    void OnRewardedSuccses() { OnRewardedrResult("Success"); }
    void OnRewardedFail() { OnRewardedrResult("Fail"); }
    void OnFullScreenAdClosed();
    void UpdateLastInterInfo();
    void OnRewardedrResult(const std::string& result);
    void OnToggledBanner(bool on);
    void SetEnableADSIndicator(ADS::AdType type, bool enabled);
    void UpdateAdsHeaderLabel();
    void OnEnableTypeChanged(bool on);
    void CallNotification();
    void MoveBannerLeft();
    void MoveBannerCenter();
    void MoveBannerRight();
    void MoveBannerTopBot(bool bottom);
    void RefreshBannerPlace();
    void CloseWindow();

    // The waterfall list.
    void ToogleWaterfall(ChangeToggle* toggle, bool on);
    void CreateMediationView(ADS::AdType type);
    void UpdateAdStatus();
    void OnAdStatusChanged(ADS::IAdStatus& status);
    static std::string GetStatusInfo(ADS::IAdStatus* status, int index, const std::string& identifier);

    std::string backToSceneName;
    engine::Ref<engine::RectTransform> mainContentTran;
    engine::Ref<engine::ScrollRect> mainScrollRect;
    float rightScrollOffset = 25;
    engine::Ref<engine::Toggle> debugToggle;
    engine::Ref<engine::Toggle> bannerDownToggle;
    engine::Ref<engine::Toggle> enabledTypeToggle;
    engine::Ref<engine::Text> adsEnabledInfo;
    float mediationPosition = 0;
    engine::Ref<engine::Text> lastInterstitialInfo;
    engine::Ref<engine::Text> lastRewardedInfo;
    engine::Ref<engine::Text> adsHeaderType;
    ADS::AdType currentAdsType = ADS::AdType::None;
    std::unique_ptr<MediationView> targetMediation;
    std::array<engine::Ref<engine::Toggle>, 4> mediationToggles;
    engine::Ref<engine::Image> bannerPlace;
    engine::Coroutine updateAdStatusInvoke;

private:
    engine::Routine Build();
    void RebuildList();
    void StartRefresh();
    void StopRefresh();
    void Unsubscribe();
    float m_height = 5;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    engine::Delegate<void(ADS::IAdStatus&)> m_statusHandler;
    engine::Delegate<void(ADS::AdType, bool)> m_enabledHandler;
    engine::Delegate<void(bool)> m_bannerShownHandler;
    engine::Delegate<void()> m_bannerHiddenHandler;
    engine::Delegate<void()> m_closedHandler;
};

} // namespace KWB
