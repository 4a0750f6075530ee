#pragma once
// The game's scene changes by Scenes value, over the framework's loader. OnSceneLoaded reports each change of
// the active scene as (previous, new), parsed to Scenes; the loader listens to the engine only while the
// event has listeners.
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "framework/bridges/AdPosition.h"
#include "framework/bridges/AdSize.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "game/flow/Scenes.h"

#include <memory>
#include <optional>

namespace KWB {

class SceneLoader : public SceneManagement::SceneLoaderBase {
public:
    using OnSceneLoadedDelegate = engine::Delegate<void(Scenes from, Scenes to)>;

    static std::shared_ptr<SceneManagement::TransitionHandler>
    SwitchToScene(Scenes target_scene, float fade_duration = -1,
                  engine::LoadSceneMode scene_load_mode = engine::LoadSceneMode::Single);
    static std::shared_ptr<SceneManagement::TransitionHandler>
    SwitchToScene(Scenes target_scene, SceneManagement::TransitionMethod transition_type,
                  float fade_duration = -1,
                  engine::LoadSceneMode scene_load_mode = engine::LoadSceneMode::Single);
    /// The active scene; None for a scene outside the list (such as "InitScene").
    static Scenes GetCurrentScene();
    /// The running transition's target, else the active scene.
    static Scenes GetTargetScene();
    /// A transition that changes no scene: `on_screen_obscured` runs under the covered screen, then, when
    /// `show_ads`, an interstitial that respects the interstitial delay.
    static std::shared_ptr<SceneManagement::TransitionHandler>
    SimulateTransition(Action on_screen_obscured, bool show_ads = true, float override_duration = -1);
    /// The one-shot override of the next banner refresh, when a small-banner lifecycle is installed.
    static void OverrideBannerSettings(std::optional<bool> visible = std::nullopt,
                                       ADS::AdPosition pos = ADS::AdPosition::Undefined,
                                       ADS::AdSize size = ADS::AdSize(0, 0));

    static void AddOnSceneLoaded(OnSceneLoadedDelegate listener);
    static void RemoveOnSceneLoaded(const OnSceneLoadedDelegate& listener);
    /// Whether the loader listens to the engine's active-scene changes now.
    static bool HookedToEngine();
    /// The engine's active-scene-changed handler behind OnSceneLoaded.
    static void SceneLoadedReady(engine::Scene last, engine::Scene next);

private:
    static engine::Event<Scenes, Scenes> s_onSceneLoaded;
    static const bool s_reset;
};

} // namespace KWB
