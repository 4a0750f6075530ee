/*
 * Looks up the scene for the controller's current boss and loads it in single mode; without a
 * controller, or when the lookup gives None, nothing happens.
 */
#include "game/demo/PerehodTest.h"

#include "game/flow/C_Game_Controller.h"
#include "game/flow/SceneLoader.h"
#include "game/menus/ResultPanel.h"

namespace {
void SwitchTo(KWB::Scenes scene) {
    if (scene != KWB::Scenes::None) KWB::SceneLoader::SwitchToScene(scene, -1, engine::LoadSceneMode::Single);
}
} // namespace

void PerehodTest::GoToFight() {
    // Leaves the level flags as they stand, unlike the other jump.
    if (auto* game = C_Game_Controller::Instance()) SwitchTo(FightSceneOf(game->currentBoss));
}

void PerehodTest::GoToPlayground() {
    auto* game = C_Game_Controller::Instance();
    if (!game) return;
    game->isRoadLevel = game->isSkyLevel = game->isRoadMylt = game->isFightLevel = false;
    SwitchTo(CitySceneOf(game->currentBoss));
}
