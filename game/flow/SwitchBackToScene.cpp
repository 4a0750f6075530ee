/*
 * Listens for the back key while enabled and switches to the chosen scene.
 */
#include "game/flow/SwitchBackToScene.h"

#include "framework/core/KeyListener.h"
#include "game/flow/SceneLoader.h"

namespace KWB::SceneManagement {

void SwitchBackToScene::OnEnable() {
    KeyListener::AddKey(engine::KeyCode::Escape, KeyListener::Handler(this, &SwitchBackToScene::ProcessKey));
}

void SwitchBackToScene::OnDisable() {
    // Builds the handler from the same object and method as OnEnable, so that the listener can
    // match and remove it.
    KeyListener::RemoveOnKeyPressed(KeyListener::Handler(this, &SwitchBackToScene::ProcessKey));
}

void SwitchBackToScene::ProcessKey(engine::KeyCode key) {
    // ProcessKey is public, so it checks the key itself and ignores others.
    if (key == engine::KeyCode::Escape) Action();
}

void SwitchBackToScene::Action() {
    if (sceneName.empty())
        SceneLoader::SwitchToScene(target_scene, -1, engine::LoadSceneMode::Single);
    else
        SceneLoaderBase::SwitchToScene(sceneName, -1, engine::LoadSceneMode::Single);
}

} // namespace KWB::SceneManagement
