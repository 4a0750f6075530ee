/*
 * Decides when the game's interstitial may show, by filling a scene list and checking the
 * rewarded-ad flag.
 */
#include "game/flow/InterstitialAdsOffer.h"

#include "game/flow/C_Game_Controller.h"
#include "game/flow/Scenes.h"

namespace KWB::SceneManagement {

InterstitialAdsOffer::InterstitialAdsOffer() {
    for (Scenes s : {Scenes::MainMenu, Scenes::RateMeScene, Scenes::HomeADSBox})
        not_allowed_interstitial.insert(SceneName(s));
}

// A rewarded ad vetoes before the base is asked; without a game controller the base decides alone.
bool InterstitialAdsOffer::CanBeShown(const std::string& current_scene) {
    const auto* game = C_Game_Controller::Instance();
    if (game && game->rewardedShown) return false;
    return InterstitialAdsBaseOffer::CanBeShown(current_scene);
}

} // namespace KWB::SceneManagement
