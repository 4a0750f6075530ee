#pragma once
// The older ads facade the result panels and monster cards still call; the extra arguments are ignored.
#include "ads/mediation/AdsManager.h"

namespace KWB {

class ManagerGoogle : public AdsManager {
public:
    static bool IsAdmobEnabled() { return AdsManager::IsAdsEnabled(); }
    static void HideSmallBanner(bool) { AdsManager::HideSmallBanner(); }
    static void ShowSmallBanner(bool, ADS::AdPosition ad_pos = ADS::AdPosition::Undefined) {
        AdsManager::ShowSmallBanner(ad_pos);
    }
    static bool ShowInterstitial(bool, bool ignore_delay) {
        return AdsManager::ShowInterstitial(ignore_delay);
    }
    static void ShowFullscreenBanner(bool = false, bool ignore_delay = false) {
        AdsManager::ShowInterstitial(ignore_delay);
    }
    static bool ShowRewardedVideoAd(bool, bool) { return AdsManager::ShowRewardedVideoAd(false); }
};

} // namespace KWB
