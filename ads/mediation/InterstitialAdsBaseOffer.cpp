#include "ads/mediation/InterstitialAdsBaseOffer.h"

#include "ads/mediation/AdsManager.h"

#include <algorithm>

namespace KWB::ADS::Core {

bool InterstitialAdsBaseOffer::IsEmpty() {
    auto list = ScenesList_();
    return !list || list->empty();
}

std::optional<std::vector<std::string>> InterstitialAdsBaseOffer::ScenesList() {
    auto set = ScenesList_();
    if (!set) return std::nullopt;
    std::vector<std::string> names(set->begin(), set->end());
    std::sort(names.begin(), names.end());
    return names;
}

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) {
    auto list = ScenesList_();
    return !list || !list->contains(current_scene);
}

bool InterstitialAdsBaseOffer::IsForceShow(const std::string&) {
    return false;
}

void InterstitialAdsBaseOffer::OnShow(const std::string&) {}

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
    if (!CanBeShown(current_scene)) return OfferReply::Skipped;
    if (AdsManager::ShowInterstitial(IsForceShow(current_scene))) OnShow(current_scene);
    return OfferReply::ShowWithAds;
}

} // namespace KWB::ADS::Core
