/*
 * Mirrors a mute or vibration setting in a toggle and writes the player's changes back with
 * saving. The state is inverted for vibration, since on means silent. The active flag separates
 * changes made by the player from those SetValues makes itself.
 */
#include "framework/audio/AudioToggle.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/Vibration.h"

namespace KWB::Audio {

void AudioToggle::Awake() {
    if (ToggleType == Toggles::Music ||
        (ToggleType == Toggles::Vibro && !Vibration::IsAllowPlatform(engine::Application::platform()))) {
        gameObject()->SetActive(false);
        return;
    }
    ToggleButton::Awake();
}

// Reading again on each enable picks up changes made while the object was hidden.
void AudioToggle::OnEnable() {
    SetValues();
}

void AudioToggle::SetValues() {
    // Cleared around SetToggle so that a change callback it triggers is ignored instead of saving
    // the setting again.
    active = false;
    bool state = false;
    switch (ToggleType) {
    case Toggles::Vibro:
        state = !Vibration::IsEnabled();
        break;
    case Toggles::Sounds:
        state = AudioControllerBase::IsMuted();
        break;
    case Toggles::Music: {
        auto* g = AudioController::GetGroup(StreamGroup::MUSIC);
        state = g && g->IsMuted();
        break;
    }
    }
    SetToggle(state);
    active = true;
}

void AudioToggle::OnValueChanged(bool param) {
    if (!active) return;
    if (ToggleType == Toggles::Vibro)
        Vibration::SetEnabled(!param, true);
    else if (ToggleType == Toggles::Sounds)
        AudioControllerBase::Mute(param, true);
}

} // namespace KWB::Audio
