/*
 * Turns a group number into a display name; any other number, even a negative one, still gets one:
 * 5 gives "Id 5".
 */
#include "framework/core/AudioGroupSettings.h"

namespace KWB::Audio {

std::string AudioGroupSettings::GetDefaultNameGroup(int index) {
    switch (index) {
    case FX:
        return "FX";
    case VOICE:
        return "VOICE";
    case MUSIC:
        return "MUSIC";
    default:
        return "Id " + std::to_string(index);
    }
}

} // namespace KWB::Audio
