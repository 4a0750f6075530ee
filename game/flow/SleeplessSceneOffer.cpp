/*
 * Lists RoadMylt and CatScene by name as the scenes the sleepless offer covers.
 */
#include "game/flow/SleeplessSceneOffer.h"

#include "game/flow/Scenes.h"

namespace KWB::SceneManagement {

SleeplessSceneOffer::SleeplessSceneOffer()
    : slepless_scenes{SceneName(Scenes::RoadMylt), SceneName(Scenes::CatScene)} {}

} // namespace KWB::SceneManagement
