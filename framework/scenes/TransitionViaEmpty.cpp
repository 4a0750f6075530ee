/*
 * Replaces the old scene with an empty one before loading the target, so the two are not loaded
 * together. SceneFaded starts LoadEmptyScene, which unloads the old scene and then asks the
 * offers. LoadAction runs separately, once ContinueLoad is called. Unloading reports progress up
 * to 0.5 and loading reports it from 0.6.
 */
#include "framework/scenes/TransitionViaEmpty.h"

#include "engine/core/SceneManager.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/detail/ServiceCalls.h"

#include <algorithm>

namespace KWB::SceneManagement {

namespace {
engine::Routine KeepAlive(std::shared_ptr<TransitionHandler> self, engine::Routine body) {
    (void)self;
    co_await std::move(body);
}
} // namespace

// The -1 selects the settings' duration for both fades.
TransitionViaEmpty::TransitionViaEmpty(std::string scene) : TransitionHandler(std::move(scene), -1) {}

void TransitionViaEmpty::PrepareTransition() {
    SceneLoaderBase::LogMessage("Prepare transition via empty");
    auto self = std::static_pointer_cast<TransitionViaEmpty>(shared_from_this());
    FadeTo(1, fade_in_duration, [self] { self->SceneFaded(); });
}

void TransitionViaEmpty::SceneFaded() {
    ScreenObscured();
    if (visible_loading_ui) ServiceCalls::ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(0.01f);
    // Stored now because the unload and the offers need the old scene's name after the empty scene
    // has been created.
    current_scene = SceneLoaderBase::GetCurrentSceneName();
    // The handle is not stored in loadAction, so Stop does not end this routine; LoadEmptyScene
    // checks completed() for that reason.
    CoroutineHandler::Start(KeepAlive(shared_from_this(), LoadEmptyScene()), false);
}

engine::Routine TransitionViaEmpty::LoadEmptyScene() {
    SceneLoaderBase::LogMessage("Load empty scene");
    // Created before the unload starts, so a scene remains while the old one goes.
    engine::SceneManager::CreateScene(SceneLoaderBase::empty_scene);
    auto op = engine::SceneManager::UnloadSceneAsync(current_scene);
    if (op) {
        while (!op->isDone()) {
            SceneLoaderBase::ChangeLoadProgress(op->progress() * 0.5f);
            co_await engine::NextFrame{};
        }
    }
    if (completed()) co_return; // stopped while the old scene was unloading
    // Makes the cover transparent while ads are shown; LoadAction makes it opaque again before it
    // loads anything.
    if (CheckAllOffers(current_scene) == OfferReply::ShowWithAds) ServiceCalls::SetAlpha(0);
}

engine::Routine TransitionViaEmpty::LoadAction() {
    ServiceCalls::SetAlpha(1);
    if (handle_loadables) {
        if (auto resources = SceneLoaderBase::LoadResourcesAction())
            co_await resources;
        else
            co_await engine::NextFrame{};
    }
    auto op = StartTargetLoad(engine::LoadSceneMode::Single);
    if (op) {
        while (!op->isDone()) {
            // A progress of 0.5 is reported as 0.85; from 0.8 on the sum would pass 1 and is
            // capped.
            SceneLoaderBase::ChangeLoadProgress(std::min(op->progress() * 0.5f + 0.6f, 1.f));
            co_await engine::NextFrame{};
        }
    }
    co_await WaitActiveAndComplete(static_cast<bool>(op));
}

} // namespace KWB::SceneManagement
