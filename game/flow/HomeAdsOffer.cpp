/*
 * Offers the home-ads box and lets game code force it for the next scene change.
 */
#include "game/flow/HomeAdsOffer.h"

#include "framework/scenes/SceneLoaderBase.h"
#include "game/flow/Scenes.h"

namespace KWB::PopularNotify {

std::optional<std::string> HomeAdsOffer::OfferScene() {
    return SceneName(Scenes::HomeADSBox);
}

void HomeAdsOffer::ForceShowNextScene() {
    // An offer already in the loader is switched to forced, so that no second one is added beside
    // it.
    if (auto found = SceneManagement::SceneLoaderBase::FindOffer<HomeAdsOffer>()) {
        found->is_force_show(true);
        return;
    }
    SceneManagement::SceneLoaderBase::AddOffer(std::make_shared<HomeAdsOffer>(true));
}

} // namespace KWB::PopularNotify
