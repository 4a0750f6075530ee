/*
 * Decides at a scene change whether to ask for an interstitial, and guards the wait that follows
 * with a timer. TryShow checks the scene left against the subclass's list, requests the ad, and
 * arms a delayed call that resumes the change if it is still waiting.
 */
#include "ads/mediation/InterstitialAdsBaseOffer.h"

#include "ads/mediation/AdsManager.h"
#include "engine/core/Log.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/TransitionHandler.h"

#include <algorithm>
#include <charconv>
#include <memory>

namespace KWB::ADS::Core {

bool InterstitialAdsBaseOffer::IsEmpty() {
    auto list = ScenesList_();
    return !list || list->empty();
}

// Sorted because the set has no fixed order; a missing list stays distinct from an empty one.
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
    // The reply does not depend on the result; only the OnShow hook does.
    if (AdsManager::ShowInterstitial(IsForceShow(current_scene))) OnShow(current_scene);
    // A closed event that never comes must not hold the change for ever.
    std::weak_ptr<SceneManagement::TransitionHandler> waiting =
        SceneManagement::SceneLoaderBase::GetTransitionHandler();
    // Copied so that the delayed call does not need this offer to be alive.
    const float timeout = closed_timeout;
    DelayedCallHandler::DelayedCall(
        [waiting, timeout] {
            auto h = waiting.lock();
            // Does nothing when the handler is gone, another change has taken its place, or the
            // load has already gone on; otherwise a late timer would resume the wrong change.
            if (!h || h != SceneManagement::SceneLoaderBase::GetTransitionHandler() || h->loadStartedOrDone())
                return;
            char text[16];
            // The shortest form of a float fits in 16 characters, so the error code is not needed.
            auto [end, ec] = std::to_chars(text, text + sizeof text, timeout);
            (void)ec;
            engine::Log::Warning("InterstitialAdsOffer: no closed event after " + std::string(text, end) +
                                 " s, the scene change goes on");
            h->ContinueLoad();
        },
        timeout, true);
    return OfferReply::ShowWithAds;
}

} // namespace KWB::ADS::Core
