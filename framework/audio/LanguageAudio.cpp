/*
 * Passes the name straight to LocalizationManager, whose result is returned as it is.
 */
#include "framework/audio/LanguageAudio.h"

#include "framework/localization/LocalizationManager.h"

namespace KWB::Audio {

std::shared_ptr<engine::AudioClip> LanguageAudio::GetSoundByName(const std::string& name, bool) {
    return LocalizationManager::GetSound(name);
}

} // namespace KWB::Audio
