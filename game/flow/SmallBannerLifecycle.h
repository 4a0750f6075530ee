#pragma once
// The game's small-banner lifecycle: the banner table of BannerRules over the ads kit's lifecycle, installed
// by the start-up hook StaticAwake.
#include "ads/mediation/SmallBannerAdLifecycle.h"
#include "game/flow/BannerRules.h"

#include <map>
#include <set>
#include <string>

namespace KWB::ADS {

class SmallBannerLifecycle : public Core::SmallBannerAdLifecycle {
public:
    /// Scenes without a banner, and the banner's corner per scene.
    const std::set<std::string>& not_allowed_scenes = BannerRules::not_allowed_scenes();
    const std::map<std::string, AdPosition>& position_override_scenes =
        BannerRules::position_override_scenes();

    /// Start-up hook: makes and installs the lifecycle.
    static void StaticAwake();

    bool IsVisibleOnScene(const std::string& scene_name) override;
    AdPosition GetPositionOnScene(const std::string& scene_name) override;
};

} // namespace KWB::ADS
