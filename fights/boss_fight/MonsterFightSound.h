#pragma once
// The fight monsters' and their satellites' sounds: effects at volume 1.
#include "framework/audio/AudioController.h"

#include <string>
#include <string_view>

namespace monster_fight {

/// Plays `name` on the effects group at volume 1; nothing for an empty name.
inline void PlayFx(std::string_view name, bool loop = false) {
    if (!name.empty()) KWB::AudioController::PlaySound(std::string(name), KWB::StreamGroup::FX, 1, loop);
}

} // namespace monster_fight
