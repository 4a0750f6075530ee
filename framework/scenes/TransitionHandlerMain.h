#pragma once
// The usual scene change: cover, obscured event, offers, resources, asynchronous load with progress, wait
// until the target is active, uncover.
#include "engine/core/SceneManager.h"
#include "framework/scenes/TransitionHandler.h"

namespace KWB::SceneManagement {

class TransitionHandlerMain : public TransitionHandler {
public:
    TransitionHandlerMain(std::string scene, float duration,
                          engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    engine::LoadSceneMode scene_load_mode;
    const char* className() const override { return "TransitionHandlerMain"; }

protected:
    void PrepareTransition() override;
    engine::Routine LoadAction() override;

private:
    void ChangeScene();
};

} // namespace KWB::SceneManagement
