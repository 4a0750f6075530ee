#include "framework/localization/LocalizationStorage.h"

#include "engine/core/StaticReset.h"
#include "framework/localization/LocalizationManager.h"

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
    // ASCII only, like the clip names; other bytes (UTF-8) stay as they are.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

namespace {
// The lower-cased key in a reused buffer: lookups by name run for every sound request.
const std::string& LookupKey(const std::string& name) {
    thread_local std::string key;
    key.assign(name);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}
} // namespace

Languages::Language LocalizationStorage::GetLoadedLang() {
    return loaded_lang != Language::None ? loaded_lang : Languages::DetectLanguage(false);
}

bool LocalizationStorage::TryGetSoundLang(const std::string& name, std::shared_ptr<engine::AudioClip>& clip) {
    auto it = language_sounds.find(LookupKey(name));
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
    auto it = nonlanguage_sounds.find(LookupKey(name));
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
