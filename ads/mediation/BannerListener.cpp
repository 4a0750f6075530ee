/*
 * Reduces several banner events to one overridable call, BannerUpdated. The handlers ignore the
 * values the events carry, and UpdateBannerPanel reads size and position again from AdsManager, so
 * a subclass gets the state held at that moment. Subscriptions last from OnEnable to OnDisable.
 */
#include "ads/mediation/BannerListener.h"

#include "ads/mediation/AdsManager.h"
#include "framework/bridges/AdsInterop.h"

namespace KWB::ADS::Core {

void BannerListener::BannerUpdated(engine::Vector2, engine::Vector2) {}

void BannerListener::UpdateBannerPanel() {
    BannerUpdated(AdsManager::GetBannerSizeInPX(), GetAnchor(AdsManager::GetAdPos()));
}

engine::Vector2 BannerListener::GetAnchor(AdPosition p) {
    switch (p) {
    case AdPosition::Top_Centered:
        return {0.5f, 1};
    case AdPosition::Top_Left:
        return {0, 1};
    case AdPosition::Top_Right:
        return {1, 1};
    case AdPosition::Bottom_Centered:
        return {0.5f, 0};
    case AdPosition::Bottom_Left:
        return {0, 0};
    case AdPosition::Bottom_Right:
        return {1, 0};
    default:
        // Any other value, Undefined included, gives the same anchor as Bottom_Left.
        return {0, 0};
    }
}

void BannerListener::OnRefreshBanner(AdPosition, AdSize) {
    UpdateBannerPanel();
}

void BannerListener::AdsInterop_OnShowBannerAd(bool) {
    UpdateBannerPanel();
}

void BannerListener::OnAdsEnabled(AdType type, bool) {
    if (type == AdType::Small) UpdateBannerPanel();
}

void BannerListener::OnEnable() {
    // Updating before subscribing gives a component enabled while a banner is already up its size
    // without waiting for an event.
    UpdateBannerPanel();
    AdsInterop::OnAdsEnabled += {this, &BannerListener::OnAdsEnabled};
    AdsInterop::OnHideBannerAd += {this, &BannerListener::UpdateBannerPanel};
    AdsInterop::OnShowBannerAd += {this, &BannerListener::AdsInterop_OnShowBannerAd};
    AdsInterop::OnRefreshBannerAd += {this, &BannerListener::OnRefreshBanner};
}

void BannerListener::OnDisable() {
    // Each object and method pair must match one added in OnEnable, so a new subscription there
    // needs its removal here.
    AdsInterop::OnAdsEnabled -= {this, &BannerListener::OnAdsEnabled};
    AdsInterop::OnHideBannerAd -= {this, &BannerListener::UpdateBannerPanel};
    AdsInterop::OnShowBannerAd -= {this, &BannerListener::AdsInterop_OnShowBannerAd};
    AdsInterop::OnRefreshBannerAd -= {this, &BannerListener::OnRefreshBanner};
}

} // namespace KWB::ADS::Core
