/*
 * Writes the translation of one alias into the text element, on enable and at each language-loaded
 * event until disabled.
 */
#include "framework/localization/LanguageText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/SafeEvent.h"
#include "framework/localization/LocalizationManager.h"

namespace {
engine::Delegate<void(KWB::Languages::Language)> Handler(LanguageText* t) {
    return engine::Delegate<void(KWB::Languages::Language)>(t, &LanguageText::Refresh);
}
} // namespace

void LanguageText::OnEnable() {
    // Catches up with a language change that happened while the object was disabled.
    Refresh();
    KWB::LocalizationManager::OnLanguageLoaded().Add(Handler(this));
}

void LanguageText::OnDisable() {
    KWB::LocalizationManager::OnLanguageLoaded().Remove(Handler(this));
}

void LanguageText::Refresh(KWB::Languages::Language) {
    // The enum value's name is itself the translation key.
    if (auto* text = GetComponent<engine::Text>())
        text->text(KWB::LocalizationManager::GetString(engine::EnumName(alias)));
}
