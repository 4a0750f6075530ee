/*
 * Maps the current monster to its fight scene and switches there; with no game controller the
 * press does nothing.
 */
#include "fights/boss_fight/GoFightButton.h"

#include "game/flow/C_Game_Controller.h"
#include "game/flow/SceneLoader.h"

using KWB::Scenes;

void GoFightButton::Action() {
    auto* game = C_Game_Controller::Instance();
    if (!game) return;
    Scenes target = Scenes::None;
    switch (game->currentBoss) {
    case Bosses::LavaMonster:
        target = Scenes::Fight_Meteor;
        break;
    case Bosses::WaterMonster:
        target = Scenes::Fight_Water;
        break;
    case Bosses::SpiderMonster:
        target = Scenes::Fight_Spider;
        break;
    case Bosses::TornadoMonster:
        target = Scenes::Fight_Tornado;
        break;
    case Bosses::CloudMonster:
        target = Scenes::Fight_Cloud;
        break;
    case Bosses::SlimeMonster:
        target = Scenes::Fight_Slime;
        break;
    case Bosses::FlowerMonster:
        target = Scenes::Fight_Flower;
        break;
    // Leaving here keeps Scenes::None from reaching the loader. A further monster has no effect on
    // this button until it gets its own case.
    default:
        return;
    }
    KWB::SceneLoader::SwitchToScene(target);
}
