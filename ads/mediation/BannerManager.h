#pragma once
// The banner waterfall: banners are requested at the position and size the banner lifecycle asks for, the
// first ready one in list order is shown while a banner is wanted, and a shown banner stays at least 5 s
// before a better one replaces it. A new position or size (the facade's banner-refresh event) hides the
// shown banner and requests again.
#include "ads/mediation/AdBannerAgent.h"
#include "ads/mediation/AdBaseManager.h"
#include "engine/core/Delegate.h"
#include "framework/bridges/AdPosition.h"
#include "framework/bridges/AdSize.h"

#include <string>

namespace KWB::ADS::Core {

class BannerManager : public AdBaseManager {
public:
    static constexpr float minimum_visible_time = 5.f;

    AdPosition position = AdPosition::Bottom_Centered;
    AdSize size = AdSize::Standard_banner_320x50();
    bool visible = false;
    /// Game time of the last change of the shown banner; 0 = none.
    float last_shown_timestamp = 0;
    engine::Coroutine update_visible_delayed;
    /// Only banners of this network may be shown (empty: any).
    std::string target_network;

    BannerManager(const std::vector<int>& settings, const std::vector<MediationInfo>* all_providers,
                  BannerManager* source);
    ~BannerManager() override;

    void UpdateStatus(StackInfo& stack) override;
    void BeforeRequest(int index) override;
    using AdBaseManager::IsReady;
    bool IsReady(int index) override;
    bool Show(const std::string& network) override;
    bool Show() override;
    bool Hide() override;
    AdPosition GetPosition() override { return position; }
    AdSize GetSize() override { return size; }
    void OnLoaded(AdAgent& slot) override;
    void OnFailedToLoad(AdAgent& slot) override;

    /// Handler of the facade's banner-refresh event.
    void RefreshBannerAd(AdPosition ad_pos, AdSize ad_size);
    /// Chooses and shows the banner.
    void UpdateVisible();
    /// UpdateVisible once the shown banner has been on screen for 5 s.
    void DelayedUpdateVisible();
    void CancelDelayedUpdateVisible();

private:
    Mediation::AdBannerAgent* BannerAt(int index) const;
    bool LoadedHere(const Mediation::AdBannerAgent& slot) const {
        return slot.loadedPosition == position && slot.loadedSize == size;
    }
    void ScheduleUpdateVisible(float seconds);
    void StopListening();

    engine::Delegate<void(AdPosition, AdSize)> m_refresh;
};

} // namespace KWB::ADS::Core
