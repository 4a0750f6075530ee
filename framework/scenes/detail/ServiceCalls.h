#pragma once
// The scene loader's calls into the screen fade and the ads facade, in one place.
#include <functional>

namespace engine {
struct Color;
}

namespace KWB::SceneManagement {

class ServiceCalls {
public:
    /// Fades the cover to `alpha` over `duration` in `color` (transparent black: the cover's own colour),
    /// then calls `done`; a zero duration completes within the call.
    static void FadeScreen(float alpha, float duration, std::function<void()> done,
                           const engine::Color& color);
    static void SetAlpha(float alpha);
    static void ShowLoadingUI();
    static void HideLoadingUI();
    /// Subscribes `fn` to the interstitial-closed and rewarded-closed events for the life of the run.
    static void SubscribeAdsClosed(void (*fn)());
};

} // namespace KWB::SceneManagement
