#pragma once
// The framework pause: game time, sound and tweens stop while a full-screen ad is shown, while the
// application is in the background, and while the player has paused through the framework's buttons or
// panel. The player's pause is kept apart: ads and the background never start or end it. While paused, a
// keeper sets the time scale back to 0 after every physics step, overruling code that changed it.
#include "framework/core/SafeEvent.h"

#include <functional>

namespace KWB {

class PauseManager {
public:
    /// Raised with true when the framework pauses and with false when it resumes (each handler guarded).
    static SafeEvent<void(bool)>& OnPause();
    static bool IsPaused();
    /// Whether the current pause was asked for by the player.
    static bool game_paused();
    /// The player's pause.
    static void SetPause(bool pause);
    static void TogglePause();
    /// What the pause needs of the ads facade, handed in by the framework's registration list.
    struct AdsLink {
        /// Whether an interstitial or rewarded ad is on screen.
        std::function<bool()> fullScreenAdShown;
        /// Subscribes the two handlers to the facade's shown and closed events of full-screen ads.
        std::function<void(void (*shown)(), void (*closed)())> follow;
    };
    static void LinkAds(AdsLink link);
    /// Start-up hook: follows the ads facade's shown and closed events and the application's pause.
    static void StaticAwake();

private:
    static void SetPause(bool pause, bool save_state);
    static void AdShown();
    static void AdClosed();
    static void ApplicationPause(bool paused);
};

} // namespace KWB
