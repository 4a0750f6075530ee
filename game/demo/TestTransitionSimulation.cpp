/*
 * Asks the scene loader for the previous scene's name and switches there in Single mode with no
 * transition.
 */
#include "game/demo/TestTransitionSimulation.h"

#include "framework/scenes/SceneLoaderBase.h"

void TestTransitionSimulation::LoadNextLevel() {
    using KWB::SceneManagement::SceneLoaderBase;
    SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetPreviousSceneName(),
                                   KWB::SceneManagement::TransitionMethod::None, -1,
                                   engine::LoadSceneMode::Single);
}
