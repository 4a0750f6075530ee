/*
 * Turns a button click into a scene change. The plain button only picks a scene name, while the
 * extended one first puts time, level state and saved data in order and tells its listeners, then
 * switches.
 */
#include "game/flow/GoToSceneButton.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "framework/bridges/AnalyticsManager.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/SceneLoader.h"

namespace KWB::SceneManagement {

engine::Event<> GoToSceneButtonExtended::s_goToIntroPressed;
const bool GoToSceneButtonExtended::s_reset =
    engine::StaticReset::Register([] { s_goToIntroPressed.Clear(); });

void GoToSceneButton::Click(engine::PointerEventData*) {
    if (resetGameMode) AnalyticsManager::game_mode = 0;
    // With safeTarget "Push" and target Intro, the switch goes to "Push".
    const std::string scene = safeTarget.empty() ? SceneName(target) : safeTarget;
    SceneLoaderBase::SwitchToScene(scene, -1, engine::LoadSceneMode::Single);
}

void GoToSceneButtonExtended::OnPointerClick(engine::PointerEventData&) {
    Click();
}

void GoToSceneButtonExtended::Click() {
    // Comes first, so that a click in a paused or slowed level does not carry that time scale into
    // the next scene.
    engine::Time::timeScale(1);
    C_Game_Controller* game = C_Game_Controller::Instance();
    if (!game) engine::Log::Error("GoToSceneButtonExtended: there is no C_Game_Controller; nothing is saved");
    if (CompareTag("Restart")) {
        if (game) game->levelIsDone = false;
        s_goToIntroPressed.Raise();
    }
    if (CompareTag("RestartAllFight")) {
        target = Scenes::AllFight;
        s_goToIntroPressed.Raise();
    }
    // This test is separate from the tag tests, so a "Restart" button whose target is Intro raises
    // the event twice; listeners must bear a second raise.
    if (target == Scenes::DressOff || target == Scenes::Intro) {
        if (game) game->SavePlayerPrefs();
        s_goToIntroPressed.Raise();
    }
    // Runs after the save and the event, so both still see the level's state as it was before the
    // reload.
    if (game) game->ReloadGameController();
    SceneLoader::SwitchToScene(target, -1, engine::LoadSceneMode::Single);
}

} // namespace KWB::SceneManagement
