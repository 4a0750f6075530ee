#pragma once
// Settings of one audio group; the index in the settings' list is the group number.
#include <string>

namespace KWB::Audio {

class AudioGroupSettings {
public:
    static constexpr int FX = 0;
    static constexpr int VOICE = 1;
    static constexpr int MUSIC = 2;

    AudioGroupSettings() = default;
    AudioGroupSettings(bool isMusicLike_, bool isSoloGroup_, float volume_multiplier_)
        : isMusicLike(isMusicLike_), isSoloGroup(isSoloGroup_), volume_multiplier(volume_multiplier_) {}

    /// "FX", "VOICE", "MUSIC" for 0, 1, 2; otherwise "Id " and the index.
    static std::string GetDefaultNameGroup(int index);

    bool isMusicLike = false; ///< kept playing while other groups stop; set with the music volume
    bool isSoloGroup = false; ///< a new sound stops the group's other sounds
    float volume_multiplier = 1;
};

} // namespace KWB::Audio
