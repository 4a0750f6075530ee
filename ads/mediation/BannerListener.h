#pragma once
// A scene component that follows the small banner's size and place on screen: told on enable and whenever
// the facade reports the banner shown, hidden, refreshed or its type switched.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "framework/bridges/AdPosition.h"
#include "framework/bridges/AdSize.h"
#include "framework/bridges/AdType.h"

namespace KWB::ADS::Core {

class BannerListener : public engine::Behaviour {
public:
    /// `sz` in pixels; `anchor` a fraction of the screen with y growing upwards.
    virtual void BannerUpdated(engine::Vector2 sz, engine::Vector2 anchor);
    void UpdateBannerPanel();
    static engine::Vector2 GetAnchor(AdPosition ad_position);
    void OnRefreshBanner(AdPosition pos, AdSize size);
    void AdsInterop_OnShowBannerAd(bool obj);
    void OnAdsEnabled(AdType type, bool enabled);

public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace KWB::ADS::Core
