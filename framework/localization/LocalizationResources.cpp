/*
 * Fills the clip maps from resource folders and announces the language once its clips are in
 * place. The shared clips are loaded at construction and stay, while the language clips are
 * replaced at each change.
 */
#include "framework/localization/LocalizationResources.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace KWB::Localization {

LocalizationResources::LocalizationResources() {
    for (const auto& clip : engine::Resources::LoadAll<engine::AudioClip>(nonlanguage_path))
        AddSound(clip, nonlanguage_sounds);
}

void LocalizationResources::InitLanguage() {
    // Unlike the overload below, this one does not compare with the ready language, so calling it
    // again reloads the clips and raises the event again.
    InitLanguageSounds(Languages::DetectLanguage(true));
}

void LocalizationResources::InitLanguage(Language required_lang) {
    if (required_lang == loaded_lang) return;
    // A refused language leaves the current clips and language as they were.
    if (!Languages::IsAvailable(required_lang)) {
        engine::Log::Error(std::string(log_prefix) + "Language are not available for project " +
                           engine::EnumName(required_lang));
        return;
    }
    InitLanguageSounds(required_lang);
}

void LocalizationResources::InitLanguageSounds(Language lang) {
    // Must come before the loading: AddSound keeps the first clip of a name, so the old language's
    // clips would otherwise win.
    language_sounds.clear();
    const std::string name = engine::EnumName(lang);
    for (const auto& clip : engine::Resources::LoadAll<engine::AudioClip>(multilanguage_path + name + "/"))
        AddSound(clip, language_sounds);
    engine::Log::Debug(std::string(log_prefix) + "Initialization localization resources for " + name);
    // Comes last so that listeners of the event already find the new clips.
    SetReadyLanguage(lang, true);
}

} // namespace KWB::Localization
