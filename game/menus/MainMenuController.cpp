/*
 * Plays the title's sounds and leads on to the menu scene. Start begins the rain loop, and
 * SetTitleSound schedules the final step, which starts the music and then loads the scene through
 * ShowUIElements.
 */
#include "game/menus/MainMenuController.h"

#include "engine/core/SceneManager.h"
#include "framework/audio/AudioController.h"
#include "framework/core/DelayedCallHandler.h"

namespace {

void PlayFx(const char* name) {
    KWB::AudioController::PlaySound(name, KWB::StreamGroup::FX, 1, false);
}

} // namespace

void MainMenuController::Start() {
    PlayRain();
}

void MainMenuController::PlayRain() {
    // The kept handle makes repeated calls harmless: a second loop is not started over a playing
    // one.
    if (rainSounds.IsPlaying()) return;
    rainSounds = KWB::AudioController::PlaySound("wt_rain_loop", KWB::StreamGroup::FX, 1, true);
}

void MainMenuController::StopPlayRain() {
    rainSounds.Stop(10);
}

void MainMenuController::SetThunder() {
    PlayFx("THUNDER");
}
void MainMenuController::SetFlash() {
    PlayFx("flash");
}
void MainMenuController::SetWhooh() {
    PlayFx("super_whooh");
}
void MainMenuController::SetLogoFallSound() {
    PlayFx("mt_boom_big");
}

void MainMenuController::SetTitleSound() {
    PlayFx("WHOOSH");
    engine::Ref<MainMenuController> self(this);
    KWB::DelayedCallHandler::Invoke(
        this,
        [self] {
            // The component may be gone when the delay ends; then neither music nor scene load
            // follows.
            if (!self.alive()) return;
            if (self->anim.alive()) self->anim->enabled(false);
            KWB::AudioController::PlaySound(self->BackMusic, KWB::StreamGroup::MUSIC, 2, true);
            self->ShowUIElements();
        },
        1);
}

void MainMenuController::ShowUIElements() {
    engine::SceneManager::LoadScene("MainMenu");
}
