#pragma once
// Internal: the frame loop's side of SceneManager.
namespace engine {

class SceneSwitcher {
public:
    /// Applies unloads and synchronous loads, and advances the async load at the head of the queue.
    static void ProcessEndOfFrame() {
        if (queued) processEndOfFrame();
    }
    /// Whether a load or an unload waits (set where one is queued).
    static inline bool queued = false;

private:
    static void processEndOfFrame();
};

} // namespace engine
