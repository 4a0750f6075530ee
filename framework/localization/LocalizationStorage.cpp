#include "framework/localization/LocalizationStorage.h"

#include "engine/core/StaticReset.h"
#include "framework/localization/LocalizationManager.h"

#include <cctype>
#include <stdexcept>

namespace KWB::Localization {

namespace {
std::unique_ptr<SafeEvent<void(Languages::Language)>> s_loaded;
const bool s_reset = engine::StaticReset::Register([] { s_loaded.reset(); });
} // namespace

SafeEvent<void(Languages::Language)>& LocalizationStorage::OnLanguageLoaded() {
    if (!s_loaded) s_loaded = std::make_unique<SafeEvent<void(Languages::Language)>>();
    return *s_loaded;
}

std::string LocalizationStorage::Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

Languages::Language LocalizationStorage::GetLoadedLang() {
    return loaded_lang != Language::None ? loaded_lang : Languages::DetectLanguage(false);
}

bool LocalizationStorage::TryGetSoundLang(const std::string& name, std::shared_ptr<engine::AudioClip>& clip) {
    auto it = language_sounds.find(Lower(name));
    if (it == language_sounds.end()) return false;
    clip = it->second;
    return true;
}

bool LocalizationStorage::TryGetSoundNonLang(const std::string& name,
                                             std::shared_ptr<engine::AudioClip>& clip) {
    if (nonlanguage_sounds.empty()) {
        clip.reset();
        return true;
    }
    auto it = nonlanguage_sounds.find(Lower(name));
    if (it == nonlanguage_sounds.end()) return false;
    clip = it->second;
    return true;
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
    loaded_lang = lang;
    LocalizationManager::InitLanguageText(lang);
    if (save) Languages::SaveSetting(lang);
    OnLanguageLoaded().Invoke(lang);
}

void LocalizationStorage::AddSound(const std::shared_ptr<engine::AudioClip>& clip, ClipMap& map) {
    if (!clip) return;
    if (!map.emplace(Lower(clip->name()), clip).second)
        Utils::LogException(std::invalid_argument("An item with the same key has already been added. Key: " +
                                                  Lower(clip->name())),
                            std::string(log_prefix) + "Can't add sound [" + clip->name() + "]");
}

} // namespace KWB::Localization
