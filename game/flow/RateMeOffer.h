#pragma once
// The rate-me dialog after the third and after the eighth finished fight of a run, when one of the fourteen
// fight scenes is left and the rate-me module allows it.
#include "ads/rateme/RataMeBaseOffer.h"

#include <string>
#include <vector>

namespace RateMePlugin {

class RateMeOffer : public RataMeBaseOffer {
public:
    std::vector<std::string> rate_me_after_end;

    RateMeOffer();

    std::optional<std::string> OfferScene() override;
    std::optional<std::vector<std::string>> ScenesList() override { return rate_me_after_end; }
    bool CanBeShown(const std::string& current_scene) override;
    /// Whether a count of finished fights offers the dialog: 3 and 8 only.
    static bool IsRateMeCount(int count) { return count == 3 || count == 8; }
};

} // namespace RateMePlugin
