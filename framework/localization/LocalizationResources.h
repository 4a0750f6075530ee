#pragma once
// The clip store over the resource folders: "Sounds/NonLanguage/" once at creation, and
// "Sounds/MultiLanguage/<Language>/" for each language made ready.
#include "framework/localization/LocalizationStorage.h"

namespace KWB::Localization {

class LocalizationResources : public LocalizationStorage {
public:
    static constexpr const char* multilanguage_path = "Sounds/MultiLanguage/";
    static constexpr const char* nonlanguage_path = "Sounds/NonLanguage/";

    /// Loads every language-independent clip.
    LocalizationResources();

    void InitLanguage() override;
    void InitLanguage(Language required_lang) override;

private:
    void InitLanguageSounds(Language lang);
};

} // namespace KWB::Localization
