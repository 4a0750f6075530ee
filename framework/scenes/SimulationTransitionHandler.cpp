/*
 * Covers the screen, optionally shows an ad and uncovers the same scene again. The fade started by
 * PrepareTransition ends in ScreenGotObscured, which either leaves the next step to the ad or
 * calls ContinueLoad itself. ContinueLoad starts LoadAction, which loads waiting resources,
 * completes the transition and then reports through screen_changed.
 */
#include "framework/scenes/SimulationTransitionHandler.h"

#include "framework/core/Utils.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/detail/ServiceCalls.h"

namespace KWB::SceneManagement {

SimulationTransitionHandler::SimulationTransitionHandler(Action screen_changed_, Action show_ads_,
                                                         float override_duration)
    : TransitionHandler(SceneLoaderBase::simulation_scene, override_duration), show_ads(std::move(show_ads_)),
      screen_changed(std::move(screen_changed_)) {
    visible_loading_ui = false;
    handle_loadables = true;
    // Alpha 1 makes this a real black; with alpha 0 the fade would use the cover's own colour.
    fade_color = engine::Color(0, 0, 0, 1);
}

void SimulationTransitionHandler::PrepareTransition() {
    SceneLoaderBase::LogMessage("Prepare simulation transition without change scene");
    // The captured pointer keeps the handler alive until the fade calls back.
    auto self = std::static_pointer_cast<SimulationTransitionHandler>(shared_from_this());
    FadeTo(1, fade_in_duration, [self] { self->ScreenGotObscured(); });
}

void SimulationTransitionHandler::ScreenGotObscured() {
    ScreenObscured();
    if (show_ads) {
        try {
            show_ads();
            return; // goes on when an ad closes
        } catch (const std::exception& e) {
            Utils::LogException(e, SceneLoaderBase::logTag() + "Show Ads");
        } catch (...) {
            Utils::LogException(std::current_exception(), SceneLoaderBase::logTag() + "Show Ads");
        }
    }
    // Reached with no ad action or after one threw, so that a failed ad call does not leave the
    // screen covered.
    ContinueLoad();
}

engine::Routine SimulationTransitionHandler::LoadAction() {
    if (handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
        if (visible_loading_ui) ServiceCalls::ShowLoadingUI();
        if (auto resources = SceneLoaderBase::LoadResourcesAction()) co_await resources;
    }
    Complete();
    // After the fade back has started; a transition stopped before this point does not call it.
    if (!screen_changed) co_return;
    // An exception from the callback is logged here, so it does not escape into the routine.
    try {
        screen_changed();
    } catch (const std::exception& e) {
        Utils::LogException(e, SceneLoaderBase::logTag() + "On Screen Changed");
    } catch (...) {
        Utils::LogException(std::current_exception(), SceneLoaderBase::logTag() + "On Screen Changed");
    }
}

} // namespace KWB::SceneManagement
