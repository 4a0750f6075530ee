#pragma once
// Loading scenes by name from assets/scenes/<Name>.json.
// LoadScene applies at the end of the frame. LoadSceneAsync spreads the work over frames with progress; a
// single load tears the old scenes (but the persistent one) down before the new scene wakes. Additive scenes
// load beside the others and do not become active by themselves.
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    /// The scene new objects go to.
    static Scene GetActiveScene();
    /// Makes a loaded scene active; false for an invalid or unloaded one.
    static bool SetActiveScene(Scene s);
    /// Number of loaded scenes (the persistent one not counted).
    static int sceneCount();
    /// The loaded scene at `index`, or an invalid one.
    static Scene GetSceneAt(int index);
    /// The loaded scene of that name, or an invalid one.
    static Scene GetSceneByName(std::string_view name);
    /// The persistent scene that holds objects moved by DontDestroyOnLoad.
    static Scene persistentScene();

    /// Whether a scene of that name is in the build list.
    static bool IsInBuild(std::string_view name);
    /// Index of a scene name in the build list, or -1.
    static int BuildIndexOf(std::string_view name);
    /// The scene name at a build index, or empty.
    static std::string NameOfBuildIndex(int index);
    /// Number of scenes in the build list.
    static int sceneCountInBuildSettings();

    /// Loads a scene at once, before the first frame (start-up); the result shows in GetActiveScene. A name
    /// not in the build does nothing (check IsInBuild first); a scene file that cannot be read is logged.
    static void LoadFirstScene(std::string_view name);
    /// Loads at the end of this frame. Returns false (and logs) when the name is not in the build.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// LoadScene by build index.
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads over the next frames; null (and a log line) when the name is not in the build.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads over the next frames; null when the scene is not loaded or is the last loaded one.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene s);
    /// UnloadSceneAsync by name.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    /// Makes an empty scene at run time (build index -1); invalid when the name is taken.
    static Scene CreateScene(std::string_view name);

    /// Raised with the old and the new active scene.
    static Event<Scene, Scene>& activeSceneChanged();
    /// Raised after a scene loaded, before its objects' Start.
    static Event<Scene, LoadSceneMode>& sceneLoaded();
    /// Raised after a scene was unloaded.
    static Event<Scene>& sceneUnloaded();
};

} // namespace engine
