#pragma once
// A voice clip for one language.
#include "engine/audio/AudioClip.h"
#include "framework/localization/Languages.h"

#include <memory>

namespace KWB::PopularNotify {

struct LocalizationAudio {
    Languages::Language lang = Languages::Language::English;
    std::shared_ptr<engine::AudioClip> clip;
};

} // namespace KWB::PopularNotify
