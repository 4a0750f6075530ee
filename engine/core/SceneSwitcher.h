#pragma once
// Internal: the frame loop's side of SceneManager.
#include <string_view>

namespace engine {

class SceneSwitcher {
public:
    /// Applies unloads and synchronous loads, and advances the async load at the head of the queue.
    static void ProcessEndOfFrame();
    /// Loads a scene at once (start-up); the result shows in SceneManager::GetActiveScene.
    static void LoadFirstScene(std::string_view name);
};

} // namespace engine
