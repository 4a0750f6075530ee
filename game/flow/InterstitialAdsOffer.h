#pragma once
// The game's interstitial between scenes: none while a rewarded ad was shown, and none when leaving the menu,
// the rate-me scene or the home-ads box.
#include "ads/mediation/InterstitialAdsBaseOffer.h"

#include <string>
#include <unordered_set>

namespace KWB::SceneManagement {

class InterstitialAdsOffer : public KWB::ADS::Core::InterstitialAdsBaseOffer {
public:
    std::unordered_set<std::string> not_allowed_interstitial;

    InterstitialAdsOffer();

    std::optional<std::unordered_set<std::string>> ScenesList_() override { return not_allowed_interstitial; }
    bool CanBeShown(const std::string& current_scene) override;
    void OnShow(const std::string&) override {}
};

} // namespace KWB::SceneManagement
