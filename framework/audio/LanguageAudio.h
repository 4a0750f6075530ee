#pragma once
// A clip by name from the localization's clip tables.
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>

namespace KWB::Audio {

class LanguageAudio {
public:
    /// The flag is not used: the lookup always tries the language clips first.
    static std::shared_ptr<engine::AudioClip> GetSoundByName(const std::string& name,
                                                             bool multilanguage = true);
};

} // namespace KWB::Audio
