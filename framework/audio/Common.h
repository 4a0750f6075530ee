#pragma once
// Group queries of the game's audio groups.
#include "framework/audio/StreamGroup.h"

namespace KWB::Audio {

class Common {
public:
    static bool IsMusicLikeGroup(StreamGroup group);
    /// The MUSIC group's mute for a music-like group, else the FX group's.
    static bool IsGroupSettingsMuted(StreamGroup group);
    static float GetGroupVolume(StreamGroup group);
    static bool IsSoloGroup(StreamGroup group);
};

} // namespace KWB::Audio
