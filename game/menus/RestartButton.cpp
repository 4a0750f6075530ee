/*
 * Reads the current scene at click time, so one button serves any scene.
 */
#include "game/menus/RestartButton.h"

#include "game/flow/SceneLoader.h"

void RestartButton::OnButtonClick() {
    KWB::SceneLoader::SwitchToScene(KWB::SceneLoader::GetCurrentScene(), -1, engine::LoadSceneMode::Single);
}
