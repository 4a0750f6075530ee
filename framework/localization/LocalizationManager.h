#pragma once
// The framework's current language: the clip store of the language and the language-independent clips, the
// loaded text table, and the language-loaded event. Before initialization the language is the detected one
// (saved choice, else device language, unchecked) and neither clips nor texts are available.
#include "engine/audio/AudioClip.h"
#include "framework/core/SafeEvent.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LocalizationStorage.h"
#include "framework/localization/LocalizationText.h"
#include "framework/localization/TextFormat.h"

#include <memory>
#include <string>

namespace KWB {

class LocalizationManager {
public:
    using Language = Languages::Language;

    static constexpr const char* log_prefix = "LocalizationManager: ";
    static constexpr const char* earlyTryMessage =
        "Resources are still being analyzed. Everything should be "
        "ready during the transition from the initialization scene.";

    /// Keeps the storage and makes a language ready (`target`, or the detected one for None).
    static void Initialize(std::unique_ptr<Localization::LocalizationStorage> storage_handler,
                           Language target = Language::None);
    static void SetLanguage(Language lang);
    static Language GetLanguage();
    static SafeEvent<void(Language)>& OnLanguageLoaded();

    static std::string GetString(const std::string& key) { return GetString(key, "####"); }
    static std::string GetString(const std::string& key, const std::string& defValue);

    /// Loads the language's text table when the settings name a format and another table is loaded.
    static void InitLanguageText(Language lang);
    static void ResultLoadTextHandler(std::shared_ptr<Localization::LocalizationText> result,
                                      bool successfully, Language lang);
    /// ".json", ".xml" or empty.
    static std::string FileExtension(TextFormat format);

    /// Adds a clip at run time to the language clips or the language-independent ones.
    static void AddSound(const std::shared_ptr<engine::AudioClip>& clip, bool multilanguage);
    /// The clip of that name (case ignored) in the language clips, then the language-independent ones.
    static std::shared_ptr<engine::AudioClip> GetSound(const std::string& name);

    /// The loaded table's language, or None.
    static Language loaded_text_lang();
    static Localization::LocalizationStorage* storage();
    static const std::shared_ptr<Localization::LocalizationText>& localization_text();
};

} // namespace KWB
