/*
 * Translates between Scenes values and the scene names that the framework loader works with.
 * Switches turn a value into a name and hand it to the base, while queries and the scene-changed
 * event parse names back. One engine handler serves all listeners and is hooked or unhooked as the
 * listener list fills and empties.
 */
#include "game/flow/SceneLoader.h"

#include "ads/mediation/AdsManager.h"
#include "ads/mediation/BaseBannerLifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"

namespace KWB {

namespace {
// Adding, finding and removing all use this one delegate, so they compare against the same
// handler.
const engine::Delegate<void(engine::Scene, engine::Scene)> kEngineHandler(&SceneLoader::SceneLoadedReady);
} // namespace

engine::Event<Scenes, Scenes> SceneLoader::s_onSceneLoaded;
const bool SceneLoader::s_reset = engine::StaticReset::Register([] {
    s_onSceneLoaded.Clear();
    // Loops until no copy of the handler is left, so the next AddOnSceneLoaded starts from an
    // unhooked state.
    while (HookedToEngine())
        engine::SceneManager::activeSceneChanged().Remove(kEngineHandler);
});

std::shared_ptr<SceneManagement::TransitionHandler>
SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration, engine::LoadSceneMode scene_load_mode) {
    // The base must be named: this class's own overloads hide the base's version that takes a
    // string.
    return SceneLoaderBase::SwitchToScene(SceneName(target_scene), fade_duration, scene_load_mode);
}

std::shared_ptr<SceneManagement::TransitionHandler>
SceneLoader::SwitchToScene(Scenes target_scene, SceneManagement::TransitionMethod transition_type,
                           float fade_duration, engine::LoadSceneMode scene_load_mode) {
    return SceneLoaderBase::SwitchToScene(SceneName(target_scene), transition_type, fade_duration,
                                          scene_load_mode);
}

Scenes SceneLoader::GetCurrentScene() {
    return ParseScene(GetCurrentSceneName());
}

Scenes SceneLoader::GetTargetScene() {
    return ParseScene(GetTargetSceneName());
}

std::shared_ptr<SceneManagement::TransitionHandler>
SceneLoader::SimulateTransition(Action on_screen_obscured, bool show_ads, float override_duration) {
    Action ad;
    // The cast picks the overload without arguments. With show_ads false the action stays empty.
    if (show_ads) ad = Action(static_cast<void (*)()>(&AdsManager::ShowInterstitial));
    return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), std::move(ad),
                                               override_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, ADS::AdPosition pos, ADS::AdSize size) {
    if (auto lifecycle = AdsManager::smallBannerLifecycle()) lifecycle->OverrideSettings(visible, pos, size);
}

bool SceneLoader::HookedToEngine() {
    return engine::SceneManager::activeSceneChanged().Contains(kEngineHandler);
}

void SceneLoader::AddOnSceneLoaded(OnSceneLoadedDelegate listener) {
    if (!listener) return;
    // Hooks for the first listener only. The second test prevents a double hook, which would
    // report each scene change twice.
    if (s_onSceneLoaded.empty() && !HookedToEngine())
        engine::SceneManager::activeSceneChanged() += kEngineHandler;
    s_onSceneLoaded += std::move(listener);
}

void SceneLoader::RemoveOnSceneLoaded(const OnSceneLoadedDelegate& listener) {
    s_onSceneLoaded -= listener;
    // The last listener to leave takes the engine hook with it.
    if (s_onSceneLoaded.empty()) engine::SceneManager::activeSceneChanged() -= kEngineHandler;
}

void SceneLoader::SceneLoadedReady(engine::Scene last, engine::Scene next) {
    if (s_onSceneLoaded.empty()) return;
    // A change from "InitScene" to "Intro" is reported as (None, Intro), since the first name is
    // not in the list.
    s_onSceneLoaded.Raise(ParseScene(last.name()), ParseScene(next.name()));
}

} // namespace KWB
