#pragma once
// The game's small-banner table: the scenes without a banner and the banner's corner per scene. Every other
// scene (any name outside the game's list included) has the banner at the bottom centre.
#include "framework/bridges/AdPosition.h"

#include <map>
#include <set>
#include <string>

namespace KWB::ADS {

struct BannerRules {
    /// Scenes without a banner; this wins over a position entry.
    static const std::set<std::string>& not_allowed_scenes();
    /// Corner overrides per scene.
    static const std::map<std::string, AdPosition>& position_override_scenes();

    static bool IsVisibleOnScene(const std::string& scene_name);
    /// The override, else Bottom_Centered with the log line "BANNER POSITION: Bottom_Centered".
    static AdPosition GetPositionOnScene(const std::string& scene_name);
};

} // namespace KWB::ADS
