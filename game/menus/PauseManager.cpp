/*
 * Toggles game time and sound together each time the pause slider's static event arrives, with
 * isGamePaused as the state. It listens only while enabled.
 */
#include "game/menus/PauseManager.h"

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioControllerBase.h"
#include "game/menus/PauseSlider.h"

PauseManager* PauseManager::Instance = nullptr;

namespace {
const bool s_reset = engine::StaticReset::Register([] { PauseManager::Instance = nullptr; });
}

void PauseManager::OnEnable() {
    (void)s_reset;
    PauseSlider::PauseButtonPressed() += PauseSlider::CallBack(this, &PauseManager::Pause);
}

void PauseManager::OnDisable() {
    PauseSlider::PauseButtonPressed() -= PauseSlider::CallBack(this, &PauseManager::Pause);
    // A pause it still holds ends with the component; if it holds none, time and sound are left
    // untouched.
    if (!isGamePaused) return;
    isGamePaused = false;
    engine::Time::timeScale(1);
    KWB::Audio::AudioControllerBase::Pause(false);
}

void PauseManager::Pause() {
    // Flipped first, since both calls below use the new state: from false, the scale becomes 0 and
    // sound pauses.
    isGamePaused = !isGamePaused;
    engine::Time::timeScale(isGamePaused ? 0.f : 1.f);
    KWB::Audio::AudioControllerBase::Pause(isGamePaused);
}
