/*
 * Covers the screen, consults the offers and loads the target scene under the cover. The covering
 * fade ends in ChangeScene, and LoadAction follows once ContinueLoad is called.
 */
#include "framework/scenes/TransitionHandlerMain.h"

#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/detail/ServiceCalls.h"

#include <algorithm>

namespace KWB::SceneManagement {

TransitionHandlerMain::TransitionHandlerMain(std::string scene, float duration, engine::LoadSceneMode mode)
    : TransitionHandler(std::move(scene), duration), scene_load_mode(mode) {}

void TransitionHandlerMain::PrepareTransition() {
    SceneLoaderBase::LogMessage("Prepare default transition");
    auto self = std::static_pointer_cast<TransitionHandlerMain>(shared_from_this());
    FadeTo(1, fade_in_duration, [self] { self->ChangeScene(); });
}

void TransitionHandlerMain::ChangeScene() {
    ScreenObscured();
    // The reply is not used here; this method does not start the load itself.
    CheckAllOffers(SceneLoaderBase::GetCurrentSceneName());
}

engine::Routine TransitionHandlerMain::LoadAction() {
    if (visible_loading_ui) ServiceCalls::ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(0.01f);
    if (handle_loadables) {
        if (auto resources = SceneLoaderBase::LoadResourcesAction())
            co_await resources;
        else
            co_await engine::NextFrame{};
    }
    auto op = StartTargetLoad(scene_load_mode);
    if (op) {
        while (!op->isDone()) {
            // A progress of 0.45 is reported as 0.55, and from 0.9 on the value is held at 1.
            SceneLoaderBase::ChangeLoadProgress(std::min(op->progress() + 0.1f, 1.f));
            co_await engine::NextFrame{};
        }
    }
    // A null op means that the target and the first scene both failed to start, and the transition
    // then ends without waiting.
    co_await WaitActiveAndComplete(static_cast<bool>(op));
}

} // namespace KWB::SceneManagement
