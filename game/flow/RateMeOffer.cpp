/*
 * Fills the list of fight scenes that may lead to the rate-me dialog and checks the count of
 * finished fights.
 */
#include "game/flow/RateMeOffer.h"

#include "game/flow/C_Game_Controller.h"
#include "game/flow/Scenes.h"

namespace RateMePlugin {

RateMeOffer::RateMeOffer() {
    using KWB::Scenes;
    // A new fight scene must be added here by hand. AllFight and TrainFight are not in the list.
    for (Scenes s : {Scenes::Fight_Brown, Scenes::Fight_Clesh, Scenes::Fight_Cloud, Scenes::Fight_Flower,
                     Scenes::Fight_Meteor, Scenes::Fight_Orange, Scenes::Fight_Osa, Scenes::Fight_Robot,
                     Scenes::Fight_Slime, Scenes::Fight_Slug, Scenes::Fight_Spider, Scenes::Fight_Stone,
                     Scenes::Fight_Tornado, Scenes::Fight_Water})
        rate_me_after_end.push_back(KWB::SceneName(s));
}

std::optional<std::string> RateMeOffer::OfferScene() {
    return KWB::SceneName(KWB::Scenes::RateMeScene);
}

// The base rule is asked first. Without a game controller there is no count, so the answer is no;
// with one, a count of 3 passes and 4 does not.
bool RateMeOffer::CanBeShown(const std::string& current_scene) {
    const auto* game = C_Game_Controller::Instance();
    return RataMeBaseOffer::CanBeShown(current_scene) && game && IsRateMeCount(game->CountFightScenes);
}

} // namespace RateMePlugin
