/*
 * Mirrors the pause state of PauseManager as a visible panel. Input does not show or hide the
 * panel directly: the back key and the blocker change the pause, and the pause event comes back
 * through OnPause to ShowPannel. That last method also sets the screen sleep timeout, once Start
 * has looked up the keep-awake offer.
 */
#include "framework/ui/PausePanel.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/core/KeyListener.h"
#include "framework/core/PauseManager.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/SleeplessSceneBaseOffer.h"

namespace KWB {

void PausePanel::Start() {
    // Hides without a tween. On a first start the offer is not yet looked up at this point, so
    // this call leaves the sleep timeout alone.
    ShowPannel(false, false);
    sleeplessScene = SceneManagement::SceneLoaderBase::FindOffer<SceneManagement::SleeplessSceneBaseOffer>();
}

void PausePanel::OnEnable() {
    DialoguePanel::OnEnable();
    // The event reports later changes only, so the present state is applied by hand at once.
    OnPause(PauseManager::IsPaused());
    PauseManager::OnPause().Add(engine::Delegate<void(bool)>(this, &PausePanel::OnPause));
    if (show_on_esc)
        KeyListener::AddKey(engine::KeyCode::Escape,
                            KeyListener::Handler(this, &PausePanel::KeyListener_OnKeyPressed));
}

void PausePanel::OnDisable() {
    DialoguePanel::OnDisable();
    // Unsubscribed before the pause is released, so SetPause(false) does not call back into a
    // panel that is being disabled.
    PauseManager::OnPause().Remove(engine::Delegate<void(bool)>(this, &PausePanel::OnPause));
    if (PauseManager::IsPaused()) PauseManager::SetPause(false);
    if (show_on_esc)
        KeyListener::RemoveOnKeyPressed(KeyListener::Handler(this, &PausePanel::KeyListener_OnKeyPressed));
}

void PausePanel::OnPause(bool pause) {
    // While an ad is showing, both pausing and resuming are ignored, so the panel keeps the state
    // it had.
    if (ADS::Core::AdsInterop::interstitial_shown() || ADS::Core::AdsInterop::rewarded_shown()) return;
    ShowPannel(pause, true);
}

void PausePanel::KeyListener_OnKeyPressed(engine::KeyCode key) {
    if (key == engine::KeyCode::Escape) PauseManager::TogglePause();
}

void PausePanel::OnBlockerClick() {
    PauseManager::SetPause(false);
}

void PausePanel::ShowPannel(bool param, bool use_tween) {
    DialoguePanel::ShowPannel(param, use_tween);
    // Without an offer the timeout is not touched, neither when showing nor when hiding.
    if (!sleeplessScene) return;
    if (param)
        engine::Screen::sleepTimeout = 60;
    else
        engine::Screen::sleepTimeout =
            sleeplessScene->IsNotSleep(engine::SceneManager::GetActiveScene().name())
                ? engine::SleepTimeout::NeverSleep
                : 60;
}

void PausePanel::OnApplicationPause(bool pause) {
    // Only leaving is handled; the return to the application does nothing here, so the pause set
    // below is not lifted by this method.
    if (ignore_application_pause || !pause) return;
    // The framework may have paused for the background already (its own pause, lifted on the return):
    // make it the player's pause, while the application is away.
    if (PauseManager::IsPaused() && !PauseManager::game_paused()) PauseManager::SetPause(false);
    PauseManager::SetPause(true);
}

} // namespace KWB
