#pragma once
// The home-ads box scene, shown only when forced (opened from the promotional notification, or
// ForceShowNextScene); not forced, its empty scene list makes it invalid and the loader drops it.
#include "ads/popularity/HomeAdsBaseOffer.h"

#include <limits>
#include <string>
#include <vector>

namespace KWB::PopularNotify {

class HomeAdsOffer : public HomeAdsBaseOffer {
public:
    std::vector<std::string> home_ads_after_end;

    HomeAdsOffer() : HomeAdsBaseOffer(false) {}
    explicit HomeAdsOffer(bool is_force_show) : HomeAdsBaseOffer(is_force_show) {}

    std::optional<std::string> OfferScene() override;
    std::optional<std::vector<std::string>> ScenesList() override { return home_ads_after_end; }
    float Interval(const std::string&) override { return std::numeric_limits<float>::max(); }

    /// Makes the box show at the next scene change.
    static void ForceShowNextScene();
};

} // namespace KWB::PopularNotify
