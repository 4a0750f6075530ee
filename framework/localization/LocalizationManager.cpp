/*
 * Holds the one clip store and the one text table the program uses, behind static calls.
 * Initialize takes ownership of the store and asks it for a language; the store calls back into
 * InitLanguageText, which starts a text load whose outcome arrives in ResultLoadTextHandler. Clips
 * and texts are therefore replaced separately, and the table can lag behind the store's language.
 * Initialize has to run before clips are added or looked up; earlier calls log an error.
 */
#include "framework/localization/LocalizationManager.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "framework/core/KWBSettings.h"
#include "framework/localization/LoadableLangText.h"

namespace KWB {

using Localization::LocalizationStorage;
using Localization::LocalizationText;

namespace {
std::unique_ptr<LocalizationStorage> s_storage;
std::shared_ptr<LocalizationText> s_text;
// Drops both statics when the engine resets static state, so that a new run does not start with
// the previous run's clips and texts.
const bool s_reset = engine::StaticReset::Register([] {
    s_storage.reset();
    s_text.reset();
});
} // namespace

void LocalizationManager::Initialize(std::unique_ptr<LocalizationStorage> storage_handler, Language target) {
    // The store must be in place before InitLanguage, since making a language ready raises an
    // event whose listeners may ask this class for the language or a clip. A null store returns
    // the class to its uninitialized state.
    s_storage = std::move(storage_handler);
    if (!s_storage) return;
    if (target != Language::None)
        s_storage->InitLanguage(target);
    else
        s_storage->InitLanguage();
}

void LocalizationManager::SetLanguage(Language lang) {
    if (s_storage) s_storage->InitLanguage(lang);
}

Languages::Language LocalizationManager::GetLanguage() {
    return s_storage ? s_storage->GetLoadedLang() : Languages::DetectLanguage(false);
}

SafeEvent<void(Languages::Language)>& LocalizationManager::OnLanguageLoaded() {
    return LocalizationStorage::OnLanguageLoaded();
}

std::string LocalizationManager::GetString(const std::string& key, const std::string& defValue) {
    // The one-argument overload passes "####" as a non-empty default, so a missing key returns it
    // without an error line. Only an empty default makes the table log the key.
    if (s_text) return s_text->Get(key, defValue);
    // With no text format configured a table is never loaded, so the default is the normal answer
    // and is not logged as an early call.
    if (KWBSettings::settings().locale_text_format != TextFormat::none)
        engine::Log::Error(std::string(log_prefix) + "You try to get the string [" + key + "] early. " +
                           earlyTryMessage);
    return defValue;
}

void LocalizationManager::InitLanguageText(Language lang) {
    const auto& settings = KWBSettings::settings();
    if (settings.locale_text_format == TextFormat::none) return;
    // Setting the same language again does not reload its table. For another language the old
    // table stays in use until the handler replaces it, so lookups meanwhile answer in the
    // previous language.
    if (s_text && s_text->loaded_lang == lang) return;
    auto loadable = std::make_shared<Localization::LoadableLangText>(
        settings.localized_text_path, settings.locale_text_format,
        Localization::LoadableLangText::LoadResult(&LocalizationManager::ResultLoadTextHandler), lang);
    loadable->LoadOnZeroScene();
}

void LocalizationManager::ResultLoadTextHandler(std::shared_ptr<LocalizationText> result, bool successfully,
                                                Language lang) {
    if (successfully && result) {
        s_text = std::move(result);
        // The parsers leave this as None; the stamp is what InitLanguageText compares to skip a
        // repeated load.
        s_text->loaded_lang = lang;
        return;
    }
    // Falls back to the main language once. If German fails and the main language is English,
    // English is requested; if English fails too, the languages match and the chain stops. The
    // table already loaded, if there is one, is kept.
    if (lang != Languages::GetMainLanguage()) InitLanguageText(Languages::GetMainLanguage());
    engine::Log::Warning(std::string(log_prefix) + "Text file for " + engine::EnumName(lang) +
                         " not found !");
}

std::string LocalizationManager::FileExtension(TextFormat format) {
    switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot:
        return ".json";
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot:
        return ".xml";
    default:
        return {};
    }
}

void LocalizationManager::AddSound(const std::shared_ptr<engine::AudioClip>& clip, bool multilanguage) {
    if (!clip) {
        engine::Log::Error(std::string(log_prefix) + "You try to add the NULL AudioClip");
        return;
    }
    if (!s_storage) {
        engine::Log::Error(std::string(log_prefix) + "You try to add the AudioClip [" + clip->name() +
                           "] early. " + earlyTryMessage);
        return;
    }
    // Clips added as multilanguage belong to the current language only: LocalizationResources
    // clears that map when it loads another language, so they must be added again.
    s_storage->AddSound(clip, multilanguage ? s_storage->language_sounds : s_storage->nonlanguage_sounds);
}

std::shared_ptr<engine::AudioClip> LocalizationManager::GetSound(const std::string& name) {
    if (!s_storage) {
        engine::Log::Error(std::string(log_prefix) + "You try to get the AudioClip [" + name + "] early. " +
                           earlyTryMessage);
        return nullptr;
    }
    std::shared_ptr<engine::AudioClip> clip;
    if (s_storage->TryGetSoundLang(name, clip) && clip) return clip;
    // When there are no language-independent clips at all this succeeds with a null clip, so
    // callers must check the result even when no error was logged.
    if (s_storage->TryGetSoundNonLang(name, clip)) return clip;
    engine::Log::Error(std::string(log_prefix) + "Sound [" + name + "] not found!");
    return nullptr;
}

Languages::Language LocalizationManager::loaded_text_lang() {
    return s_text ? s_text->loaded_lang : Language::None;
}

LocalizationStorage* LocalizationManager::storage() {
    // A borrowed pointer, null before Initialize; it dangles after the next Initialize or a static
    // reset.
    return s_storage.get();
}

const std::shared_ptr<LocalizationText>& LocalizationManager::localization_text() {
    return s_text;
}

} // namespace KWB
