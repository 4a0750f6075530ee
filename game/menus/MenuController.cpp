/*
 * Starts the menu music loop through the shared audio controller.
 */
#include "game/menus/MenuController.h"

#include "framework/audio/AudioController.h"

void MenuController::Start() {
    KWB::AudioController::PlaySound(BackMusic, KWB::StreamGroup::MUSIC, 2, true);
}
