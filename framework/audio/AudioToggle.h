#pragma once
// A settings toggle for the sounds (master volume), the music group or vibration; it is on while the sound
// (or vibration) is off. Music toggles, and vibration toggles off Android, hide their object.
#include "engine/core/EnumNames.h"
#include "framework/ui/ToggleButton.h"

namespace KWB::Audio {

class AudioToggle : public ToggleButton {
public:
    enum class Toggles : int { Music = 0, Sounds = 1, Vibro = 2 };

    Toggles ToggleType = Toggles::Sounds;
    bool active = false;

    /// Shows the saved state without reacting to it.
    void SetValues();
    void OnValueChanged(bool param) override;

protected:
    void Awake() override;
    void OnEnable() override;
};

ENGINE_ENUM_NAMES(AudioToggle::Toggles, {AudioToggle::Toggles::Music, "Music"},
                  {AudioToggle::Toggles::Sounds, "Sounds"}, {AudioToggle::Toggles::Vibro, "Vibro"})

} // namespace KWB::Audio
