/*
 * Answers two independent questions about a scene name: whether the banner shows, and where it
 * sits. Both answers come from tables built on first use out of Scenes values, so a lookup matches
 * only the exact text SceneName gives. Neither query consults the other's table, so a caller must
 * ask for visibility separately.
 */
#include "game/flow/BannerRules.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/flow/Scenes.h"

namespace KWB::ADS {

namespace {

// Scenes listed here get the Bottom_Right corner. A fight scene left out falls back to
// Bottom_Centered.
constexpr Scenes kFights[] = {Scenes::Fight_Brown,   Scenes::Fight_Clesh,  Scenes::Fight_Cloud,
                              Scenes::Fight_Flower,  Scenes::Fight_Meteor, Scenes::Fight_Orange,
                              Scenes::Fight_Osa,     Scenes::Fight_Robot,  Scenes::Fight_Slime,
                              Scenes::Fight_Slug,    Scenes::Fight_Spider, Scenes::Fight_Stone,
                              Scenes::Fight_Tornado, Scenes::Fight_Water};

} // namespace

const std::set<std::string>& BannerRules::not_allowed_scenes() {
    static const std::set<std::string> s = [] {
        std::set<std::string> out;
        for (Scenes x : {Scenes::KWB_Splash, Scenes::MainMenu, Scenes::RateMeScene, Scenes::HomeADSBox,
                         Scenes::Intro, Scenes::PlaygroundSky, Scenes::AllFight, Scenes::PlayGroundSpace,
                         Scenes::CatScene, Scenes::DressUp})
            out.insert(SceneName(x));
        return out;
    }();
    return s;
}

// PlaygroundSky has a corner here although it is also in the hidden set: its position query gives
// Bottom_Right while IsVisibleOnScene gives false.
const std::map<std::string, AdPosition>& BannerRules::position_override_scenes() {
    static const std::map<std::string, AdPosition> m = [] {
        std::map<std::string, AdPosition> out{{SceneName(Scenes::DressOff), AdPosition::Bottom_Left},
                                              {SceneName(Scenes::RoadMylt), AdPosition::Bottom_Left},
                                              {SceneName(Scenes::PlaygroundSky), AdPosition::Bottom_Right}};
        // emplace keeps an entry that already exists, so the explicit corners above would win over
        // this loop.
        for (Scenes f : kFights)
            out.emplace(SceneName(f), AdPosition::Bottom_Right);
        return out;
    }();
    return m;
}

// Works by exclusion: an unknown or empty name counts as visible.
bool BannerRules::IsVisibleOnScene(const std::string& scene_name) {
    return !not_allowed_scenes().contains(scene_name);
}

AdPosition BannerRules::GetPositionOnScene(const std::string& scene_name) {
    const auto& m = position_override_scenes();
    if (auto it = m.find(scene_name); it != m.end()) return it->second;
    constexpr AdPosition base = AdPosition::Bottom_Centered;
    // Logged on each fallback; a scene with an override returns earlier and logs nothing.
    engine::Log::Info("BANNER POSITION: " + std::string(engine::EnumName(base)));
    return base;
}

} // namespace KWB::ADS
