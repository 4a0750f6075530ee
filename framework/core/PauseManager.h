#pragma once
// The framework pause: game time, sound and tweens stop while a full-screen ad is shown, while the
// application is in the background, and while the player has paused through the framework's buttons or
// panel. The player's pause is kept apart: ads and the background never start or end it. While paused, a
// keeper sets the time scale back to 0 after every physics step, overruling code that changed it.
#include "framework/core/SafeEvent.h"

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
    /// Start-up hook: follows the ads facade's shown and closed events and the application's pause.
    static void StaticAwake();

private:
    static void SetPause(bool pause, bool save_state);
    static void AdShown();
    static void AdClosed();
    static void ApplicationPause(bool paused);
};

} // namespace KWB
