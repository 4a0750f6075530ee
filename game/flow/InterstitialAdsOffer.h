#pragma once
// The game's interstitial between scenes: none while a rewarded ad was shown, and none when leaving the menu,
// the rate-me scene or the home-ads box. A change waits for the interstitial-closed event only while an ad
// is really on screen, and no longer than `closed_timeout` seconds of real time.
#include "ads/mediation/InterstitialAdsBaseOffer.h"

#include <string>
#include <unordered_set>

namespace KWB::SceneManagement {

class InterstitialAdsOffer : public KWB::ADS::Core::InterstitialAdsBaseOffer {
public:
    std::unordered_set<std::string> not_allowed_interstitial;
    /// Real-time seconds a scene change waits for the closed event of a shown interstitial.
    float closed_timeout = 10.f;

    InterstitialAdsOffer();

    std::optional<std::unordered_set<std::string>> ScenesList_() override { return not_allowed_interstitial; }
    bool CanBeShown(const std::string& current_scene) override;
    void OnShow(const std::string&) override {}
    /// ShowWithAds only when an interstitial went on screen; otherwise the change goes on at once.
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
};

} // namespace KWB::SceneManagement
