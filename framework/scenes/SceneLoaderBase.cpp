/*
 * Runs scene changes one at a time: the Switch methods build a handler, ApplyTransition stores it
 * in the shared State, and CompleteTransition frees the slot for the next. While a handler is
 * stored, offers may redirect its target through SetTargetScene, and ContinueLaodSceneAfterOffers
 * lets it go on loading. The same State holds the event listeners and the list of loadables that
 * the target scene waits for. StaticAwake connects the closing of ads to the running transition
 * and, in the zero scene, starts the first one.
 */
#include "framework/scenes/SceneLoaderBase.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "engine/render/Graphics.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/KWBSettings.h"
#include "framework/core/ServiceFade.h"
#include "framework/core/Utils.h"
#include "framework/scenes/InitializeSceneOfferAttribute.h"
#include "framework/scenes/SceneNames.h"
#include "framework/scenes/SimulationTransitionHandler.h"
#include "framework/scenes/TransitionHandlerMain.h"
#include "framework/scenes/TransitionViaEmpty.h"
#include "framework/scenes/detail/LoadResources.h"
#include "framework/scenes/detail/ServiceCalls.h"

#include <algorithm>

namespace KWB::SceneManagement {

SceneLoaderBase::State& SceneLoaderBase::s() {
    static std::unique_ptr<State> state;
    // Registered once, on the first call. A static reset destroys the whole State and the next
    // call builds a fresh one, so a reference taken from s() must not be kept across a reset.
    static const bool reset = engine::StaticReset::Register([] { state.reset(); });
    (void)reset;
    if (!state) state = std::make_unique<State>();
    return *state;
}

const std::string& SceneLoaderBase::first_scene() {
    return KWBSettings::settings().first_scene_name;
}
float SceneLoaderBase::transition_duration() {
    return KWBSettings::settings().transition_duration;
}
bool SceneLoaderBase::debug() {
    return KWBSettings::settings().scene_loader_debug;
}

const std::string& SceneLoaderBase::logTag() {
    static const std::string plain = "SceneLoader ► ";
    static const std::string editor = "<color=#00EEED><b>SceneLoader ► </b></color>";
    return engine::Application::isEditor() ? editor : plain;
}

void SceneLoaderBase::LogMessage(std::string_view msg, bool error) {
    // Errors are logged whatever the debug setting; ordinary messages need it switched on.
    if (error)
        engine::Log::Error(logTag() + std::string(msg));
    else if (debug())
        engine::Log::Info(logTag() + std::string(msg));
}

// --- starting transitions ---

std::shared_ptr<TransitionHandler> SceneLoaderBase::SwitchToScene(const std::string& target_scene,
                                                                  float fade_duration,
                                                                  engine::LoadSceneMode mode) {
    return ApplyTransition(std::make_shared<TransitionHandlerMain>(target_scene, fade_duration, mode));
}

std::shared_ptr<TransitionHandler> SceneLoaderBase::SwitchToScene(const std::string& target_scene,
                                                                  TransitionMethod type, float fade_duration,
                                                                  engine::LoadSceneMode mode) {
    // Default is resolved first, so a settings method of None also reaches the next line and sets
    // the duration to 0.
    if (type == TransitionMethod::Default) type = KWBSettings::settings().transition_method;
    if (type == TransitionMethod::None) fade_duration = 0;
    return ApplyTransition(std::make_shared<TransitionHandlerMain>(target_scene, fade_duration, mode));
}

std::shared_ptr<TransitionHandler> SceneLoaderBase::SwitchViaEmpty(const std::string& target_scene) {
    return ApplyTransition(std::make_shared<TransitionViaEmpty>(target_scene));
}

std::shared_ptr<TransitionHandler>
SceneLoaderBase::SimulateTransition(Action on_screen_obscured, Action show_ads, float override_duration) {
    return ApplyTransition(std::make_shared<SimulationTransitionHandler>(
        std::move(on_screen_obscured), std::move(show_ads), override_duration));
}

std::shared_ptr<TransitionHandler> SceneLoaderBase::SwithToFirstScene() {
    return SwitchToScene(first_scene(), -1.f, engine::LoadSceneMode::Single);
}

std::shared_ptr<TransitionHandler>
SceneLoaderBase::ApplyTransition(std::shared_ptr<TransitionHandler> handler) {
    State& st = s();
    // The running transition wins and the new handler is dropped unchecked. The caller gets the
    // running handler back, so a non-null answer does not prove that its own request was accepted.
    if (st.transition_handler) {
        LogMessage("There is still a transition to the scene, so the next transition is impossible!", true);
        return st.transition_handler;
    }
    // A null answer means that nothing was stored and the slot is still free.
    if (!handler || !handler->IsValid()) return nullptr;
    st.transition_handler = handler;
    if (debug()) LogMessage(std::string("Apply ") + handler->className() + ": " + handler->target_scene);
    return handler;
}

void SceneLoaderBase::CompleteTransition() {
    State& st = s();
    if (st.transition_handler && debug())
        LogMessage(std::string("Complete ") + st.transition_handler->className() + ": " +
                   st.transition_handler->target_scene);
    // Must come after the log, which reads the handler. From here on ApplyTransition accepts a new
    // transition.
    st.transition_handler.reset();
}

void SceneLoaderBase::ContinueLaodSceneAfterOffers() {
    // The local copy keeps the handler alive through ContinueLoad, even if that call ends in
    // CompleteTransition and empties the slot. Without a transition this does nothing.
    if (auto h = s().transition_handler) h->ContinueLoad();
}

void SceneLoaderBase::ScreenObscured() {
    LogMessage("Call Screen Obscured event");
    if (s().screenObscured) s().screenObscured.Invoke();
}

void SceneLoaderBase::ChangeLoadProgress(float percent) {
    auto& ev = s().loadProgress;
    if (ev.empty()) return;
    // Exceptions stop here, so a failing listener does not break the load that reports its
    // progress.
    try {
        ev.Raise(percent);
    } catch (const std::exception& e) {
        Utils::LogException(e, logTag() + "OnLoadProgressChange Error:");
    } catch (...) {
        Utils::LogException(std::current_exception(), logTag() + "OnLoadProgressChange Error:");
    }
}

// --- queries ---

std::string SceneLoaderBase::GetCurrentSceneName() {
    return engine::SceneManager::GetActiveScene().name();
}

std::string SceneLoaderBase::GetTargetSceneName() {
    // During a transition this is the handler's present target, which an offer may have changed
    // since the start.
    if (auto& h = s().transition_handler) return h->target_scene;
    return GetCurrentSceneName();
}

void SceneLoaderBase::SetTargetScene(const std::string& scene) {
    auto& h = s().transition_handler;
    if (!h) {
        LogMessage("You can set the target scene only when switching the scene transition.", true);
        return;
    }
    h->target_scene = scene;
}

bool SceneLoaderBase::IsSceneActive(std::string_view scene_name) {
    engine::Scene active = engine::SceneManager::GetActiveScene();
    if (SceneNames::EqualsIgnoreCase(active.name(), scene_name)) return true;
    // Build index 0 also answers to "None": with that scene active, both its own name and "none"
    // give true.
    if (active.buildIndex() == 0) return SceneNames::EqualsIgnoreCase(scene_name, empty_scene);
    return false;
}

// --- start-up ---

void SceneLoaderBase::StaticAwake() {
    AwakeStatic::Done(typeid(SceneLoaderBase));
    // Resumes a transition that CheckAllOffers left waiting with ShowWithAds.
    ServiceCalls::SubscribeAdsClosed(&SceneLoaderBase::ContinueLaodSceneAfterOffers);
    ServiceFade::Prepare(); // the first change's cover then draws at once
    if (GetCurrentSceneName() == zero_scene) {
        // Paints the screen opaque black at once, as the first transition starts only after the
        // end-of-frame wait below.
        engine::Graphics::device().Clear(engine::Color(0, 0, 0, 1));
        CoroutineHandler::Start(engine::Yield(engine::WaitForEndOfFrame{}),
                                Action([] { SwithToFirstScene(); }), false, false);
    }
}

// --- loadables ---

void SceneLoaderBase::AddLoadable(std::shared_ptr<ILoadable> loadable) {
    // A finished loadable has nothing to wait for, so it is never queued.
    if (!loadable || loadable->isDone()) return;
    s().loaddable_list.push_back(std::move(loadable));
}

void SceneLoaderBase::RemoveLoadable(const ILoadable* loadable) {
    if (!loadable || loadable->isDone()) return;
    // Removal goes by identifier, not by pointer, so every queued entry with the same identifier
    // is removed and disposed too.
    RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
    if (identifier.empty()) return;
    auto& list = s().loaddable_list;
    for (auto it = list.begin(); it != list.end();) {
        if (*it && (*it)->identifier() == identifier) {
            // This copy keeps the object alive after erase, so Dispose runs on an entry that has
            // already left the list. If Dispose throws, the error is logged and the loop goes on
            // with the next entry.
            std::shared_ptr<ILoadable> entry = *it;
            it = list.erase(it);
            try {
                entry->Dispose();
            } catch (const std::exception& e) {
                Utils::LogException(e, logTag() + "Loadable");
            } catch (...) {
                Utils::LogException(std::current_exception(), logTag() + "Loadable");
            }
        } else {
            ++it;
        }
    }
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
    auto& list = s().loaddable_list;
    // One unfinished entry is enough to answer true, and the list then stays whole, finished
    // entries included: done, waiting, done keeps all three.
    for (auto& l : list)
        if (l && !l->isDone()) return true;
    // Asking has a side effect: once nothing is waiting, the list is emptied.
    list.clear();
    return false;
}

std::shared_ptr<engine::IEnumerator> SceneLoaderBase::LoadResourcesAction() {
    // This check also clears a list of finished entries, so a null answer leaves the list empty.
    if (!IsResourcesAreWaiting()) {
        LogMessage("Not found waiting respurces for target scene");
        return nullptr;
    }
    return std::make_shared<LoadResources>();
}

} // namespace KWB::SceneManagement
