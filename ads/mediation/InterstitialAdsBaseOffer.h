#pragma once
// The scene offer that shows an interstitial at a scene change: it never redirects the change, it asks for an
// interstitial and lets the loader wait for the closed event, which comes on the next frame when nothing can
// be shown. Subclasses name the scenes that are left without an interstitial.
#include "framework/scenes/ISceneOffer.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace KWB::ADS::Core {

class InterstitialAdsBaseOffer : public ISceneOffer {
public:
    /// Kept as it reads: an offer whose list excludes no scene counts as empty.
    bool IsEmpty() override;
    bool IsValid() override { return true; }
    int priority() const override { return -300; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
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
