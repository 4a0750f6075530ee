#pragma once
// The game's audio groups by number (the project settings define a group for each).
#include "engine/core/EnumNames.h"

namespace KWB {

enum class StreamGroup : int { FX = 0, VOICE = 1, MUSIC = 2 };

ENGINE_ENUM_NAMES(StreamGroup, {StreamGroup::FX, "FX"}, {StreamGroup::VOICE, "VOICE"},
                  {StreamGroup::MUSIC, "MUSIC"})

} // namespace KWB
