#pragma once
// The one door through which the application changes scenes: static state only. It holds the running
// transition, the registered scene offers and the resources the next scene waits for; it raises the
// screen-obscured and load-progress events and answers which scene is current, targeted, previous and
// suspended. Its start-up hook leaves the zero scene "InitScene" for the settings' first scene.
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/IEnumerator.h"
#include "engine/core/SceneManager.h"
#include "framework/core/SafeEvent.h"
#include "framework/scenes/ILoadable.h"
#include "framework/scenes/ISceneOffer.h"
#include "framework/scenes/OfferReply.h"
#include "framework/scenes/TransitionMethod.h"

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KWB::SceneManagement {

class TransitionHandler;

class SceneLoaderBase {
public:
    using Action = engine::Delegate<void()>;
    using ProgressHandler = engine::Delegate<void(float)>;

    static constexpr const char* zero_scene = "InitScene";
    static constexpr const char* empty_scene = "None";
    static constexpr const char* simulation_scene = "Simulation-Scene";

    SceneLoaderBase() = default;

    // --- starting a transition (each answers what ApplyTransition answers) ---
    /// Main transition; a negative duration means the settings' transition_duration.
    static std::shared_ptr<TransitionHandler>
    SwitchToScene(const std::string& target_scene, float fade_duration = -1,
                  engine::LoadSceneMode scene_load_mode = engine::LoadSceneMode::Single);
    /// Main transition; Default is replaced by the settings' method, and None fades with duration 0.
    static std::shared_ptr<TransitionHandler>
    SwitchToScene(const std::string& target_scene, TransitionMethod transition_type, float fade_duration = -1,
                  engine::LoadSceneMode scene_load_mode = engine::LoadSceneMode::Single);
    /// Transition through the run-time empty scene "None".
    static std::shared_ptr<TransitionHandler> SwitchViaEmpty(const std::string& target_scene);
    /// Fade, optional ad, fade back; no scene change.
    static std::shared_ptr<TransitionHandler> SimulateTransition(Action on_screen_obscured, Action show_ads,
                                                                 float override_duration = -1);
    static std::shared_ptr<TransitionHandler> SwithToFirstScene();
    /// Registers the handler unless a transition runs or the handler refuses itself; answers the running one.
    static std::shared_ptr<TransitionHandler> ApplyTransition(std::shared_ptr<TransitionHandler> handler);

    // --- queries and control ---
    static bool IsLoadingLevel() { return static_cast<bool>(s().transition_handler); }
    static std::shared_ptr<TransitionHandler> GetTransitionHandler() { return s().transition_handler; }
    static std::string GetCurrentSceneName();
    static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
    static std::string GetTargetSceneName();
    /// Redirects the running transition (offers); an error outside a transition.
    static void SetTargetScene(const std::string& scene);
    static std::string GetSuspendedSceneName() { return s().suspended_scene.value_or(std::string()); }
    static const std::optional<std::string>& suspendedScene() { return s().suspended_scene; }
    static std::string GetPreviousSceneName() { return s().previous_scene; }
    /// The active scene's name ignoring case; in the build's zero scene "None" also counts as active.
    static bool IsSceneActive(std::string_view scene_name);
    static bool IsSceneLoaded(std::string_view) { return false; }

    static const std::string& first_scene();
    static float transition_duration();

    // --- events ---
    static SafeEvent<void()>& OnScreenObscured() { return s().screenObscured; }
    static engine::Event<float>& OnLoadProgressChange() { return s().loadProgress; }

    // --- called by transitions, offers and loadables ---
    static void ScreenObscured();
    /// Raises the progress event; a throwing listener is logged and the listeners after it miss the value.
    static void ChangeLoadProgress(float percent);
    static void CompleteTransition();
    static void ContinueLaodSceneAfterOffers();
    static void LogMessage(std::string_view msg, bool error = false);
    static const std::string& logTag();
    static bool debug();

    // --- offers ---
    static void InitializeSceneOffers();
    static void AddOffer(std::shared_ptr<ISceneOffer> offer);
    static void RemoveOffer(const ISceneOffer* offer);
    template <class T> static void RemoveOffers() {
        auto& list = s().offers_list;
        if (!list) return;
        for (int i = static_cast<int>(list->size()) - 1; i >= 0; --i)
            if (std::dynamic_pointer_cast<T>((*list)[static_cast<std::size_t>(i)])) {
                LogOffer(i, "Remove Scene Offer: ");
                list->erase(list->begin() + i);
            }
    }
    template <class T> static std::shared_ptr<T> FindOffer() {
        if (!s().offers_list) InitializeSceneOffers();
        for (auto& o : *s().offers_list)
            if (auto t = std::dynamic_pointer_cast<T>(o)) return t;
        return nullptr;
    }
    static OfferReply CheckAllOffers(std::string current_scene, std::string target_scene);
    static bool TrySetPreviousSceneName(const std::string& scene);
    static int SortByPriority(const ISceneOffer& x, const ISceneOffer& y);
    static void LogOffer(int index, const std::string& message);
    /// The offer list, or null before it is built (tests and diagnostics).
    static const std::vector<std::shared_ptr<ISceneOffer>>* offers() { return s().offers_list.get(); }

    // --- loadables ---
    static void AddLoadable(std::shared_ptr<ILoadable> loadable);
    static void RemoveLoadable(const ILoadable* loadable);
    static void RemoveLoadable(const std::string& identifier);
    template <class T> static std::shared_ptr<T> FindLoadable() {
        for (auto& l : s().loaddable_list)
            if (auto t = std::dynamic_pointer_cast<T>(l)) return t;
        return nullptr;
    }
    static bool IsResourcesAreWaiting();
    /// The resource routine over the waiting list, or null when nothing waits.
    static std::shared_ptr<engine::IEnumerator> LoadResourcesAction();
    static std::list<std::shared_ptr<ILoadable>>& loaddable_list() { return s().loaddable_list; }

    /// The start-up hook: ads subscription, and in "InitScene" the first transition at the end of the frame.
    static void StaticAwake();

    class LoadResources;

private:
    static void sortOffers();
    struct State {
        std::shared_ptr<TransitionHandler> transition_handler;
        std::unique_ptr<std::vector<std::shared_ptr<ISceneOffer>>> offers_list;
        std::list<std::shared_ptr<ILoadable>> loaddable_list;
        SafeEvent<void()> screenObscured;
        engine::Event<float> loadProgress;
        std::optional<std::string> suspended_scene;
        std::string previous_scene = "None";
    };
    static State& s();
};

} // namespace KWB::SceneManagement

namespace KWB {
using SceneManagement::SceneLoaderBase;
} // namespace KWB
