/*
 * Shows the panel and maps the current monster's number to its fight scene through a table.
 */
#include "levels/playground/TimeEndPanel.h"

#include "engine/core/Log.h"
#include "framework/audio/AudioController.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/SceneLoader.h"

namespace {

// Indexed by the numeric value of currentBoss, so the order is binding: 3 gives Fight_Tornado. A
// new monster needs its scene at its own number.
constexpr KWB::Scenes kFights[] = {
    KWB::Scenes::Fight_Meteor,  KWB::Scenes::Fight_Water, KWB::Scenes::Fight_Spider,
    KWB::Scenes::Fight_Tornado, KWB::Scenes::Fight_Cloud, KWB::Scenes::Fight_Slime,
    KWB::Scenes::Fight_Flower,  KWB::Scenes::Fight_Clesh, KWB::Scenes::Fight_Osa,
    KWB::Scenes::Fight_Stone,   KWB::Scenes::Fight_Brown, KWB::Scenes::Fight_Slug,
    KWB::Scenes::Fight_Robot,   KWB::Scenes::Fight_Orange};

} // namespace

void TimeEndPanel::CallResultPanel() {
    if (panel) panel->SetActive(true);
    KWB::AudioController::PlaySound("fireworks", KWB::StreamGroup::FX, 1, false);
}

void TimeEndPanel::GoToNextScene() {
    C_Game_Controller* game = C_Game_Controller::Instance();
    // Without a game controller the index is 0, Fight_Meteor. A negative value turns into a huge
    // unsigned one and is caught by the range check.
    const auto i = static_cast<std::size_t>(game ? static_cast<int>(game->currentBoss) : 0);
    if (i >= std::size(kFights)) {
        engine::Log::Error("TimeEndPanel: no fight for the current monster");
        return;
    }
    KWB::SceneLoader::SwitchToScene(kFights[i], -1);
}
