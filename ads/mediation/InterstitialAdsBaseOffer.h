#pragma once
// The scene offer that shows an interstitial at a scene change: it never redirects the change, it asks for an
// interstitial and lets the loader wait for the closed event, which comes on the next frame when nothing can
// be shown. A closed event that never comes ends the wait after `closed_timeout` seconds of real time.
// Subclasses name the scenes that are left without an interstitial.
#include "framework/scenes/ISceneOffer.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace KWB::ADS::Core {

class InterstitialAdsBaseOffer : public ISceneOffer {
public:
    /// Real-time seconds a scene change waits for the closed event.
    float closed_timeout = 10.f;

    /// Kept as it reads: an offer whose list excludes no scene counts as empty.
    bool IsEmpty() override;
    bool IsValid() override { return true; }
    int priority() const override { return -300; }
    /// ShowWithAds whenever the scene left allows an interstitial, shown or not.
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;
    std::optional<std::vector<std::string>> ScenesList() override;
    std::optional<std::string> OfferScene() override { return std::nullopt; }

    /// The scenes left without an interstitial.
    virtual std::optional<std::unordered_set<std::string>> ScenesList_() = 0;
    virtual bool CanBeShown(const std::string& current_scene);
    /// False: the interstitial delay applies.
    virtual bool IsForceShow(const std::string& current_scene);
    /// Called after an interstitial was shown.
    virtual void OnShow(const std::string& current_scene);
};

} // namespace KWB::ADS::Core
