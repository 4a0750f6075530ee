#include "game/flow/InterstitialAdsOffer.h"

#include "ads/mediation/AdsManager.h"
#include "engine/core/Log.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/TransitionHandler.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/Scenes.h"

#include <charconv>

namespace KWB::SceneManagement {

InterstitialAdsOffer::InterstitialAdsOffer() {
    for (Scenes s : {Scenes::MainMenu, Scenes::RateMeScene, Scenes::HomeADSBox})
        not_allowed_interstitial.insert(SceneName(s));
}

bool InterstitialAdsOffer::CanBeShown(const std::string& current_scene) {
    const auto* game = C_Game_Controller::Instance();
    if (game && game->rewardedShown) return false;
    return InterstitialAdsBaseOffer::CanBeShown(current_scene);
}

OfferReply InterstitialAdsOffer::TryShow(const std::string& current_scene, const std::string&) {
    if (!CanBeShown(current_scene)) return OfferReply::Skipped;
    // Nothing went on screen (no ads manager, no ad, the delay): the closed event the ads manager posts for
    // the next frame finds the load already started.
    if (!AdsManager::ShowInterstitial(IsForceShow(current_scene))) return OfferReply::Skipped;
    OnShow(current_scene);
    // A closed event that never comes must not hold the change for ever.
    std::weak_ptr<TransitionHandler> waiting = SceneLoaderBase::GetTransitionHandler();
    const float timeout = closed_timeout;
    DelayedCallHandler::DelayedCall(
        [waiting, timeout] {
            auto h = waiting.lock();
            if (!h || h != SceneLoaderBase::GetTransitionHandler() || h->loadStartedOrDone()) return;
            char text[16];
            auto [end, ec] = std::to_chars(text, text + sizeof text, timeout);
            (void)ec;
            engine::Log::Warning("InterstitialAdsOffer: no closed event after " + std::string(text, end) +
                                 " s, the scene change goes on");
            h->ContinueLoad();
        },
        timeout, true);
    return OfferReply::ShowWithAds;
}

} // namespace KWB::SceneManagement
