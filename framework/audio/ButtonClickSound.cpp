/*
 * Routes pointer clicks and direct calls through the same static Play, so other code can give
 * click feedback without a component instance.
 */
#include "framework/audio/ButtonClickSound.h"

#include "framework/audio/AudioControllerBase.h"
#include "framework/audio/Vibration.h"
#include "framework/core/KWBSettings.h"

namespace KWB {

void ButtonClickSound::Play() {
    Audio::AudioControllerBase::Play({KWBSettings::settings().click_btn_sound}).IgnorePause(true).Start();
    Vibration::Vibrate(20);
}

void ButtonClickSound::OnPointerClick(engine::PointerEventData&) {
    Play();
}

} // namespace KWB
