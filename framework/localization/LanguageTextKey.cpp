/*
 * Translates a text element by key on enable and at each language-loaded event until disabled,
 * keeping a fallback text.
 */
#include "framework/localization/LanguageTextKey.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/SafeEvent.h"
#include "framework/localization/LocalizationManager.h"

namespace KWB::Localization {

namespace {
engine::Delegate<void(Languages::Language)> Handler(LanguageTextKey* t) {
    return engine::Delegate<void(Languages::Language)>(t, &LanguageTextKey::Refresh);
}
} // namespace

void LanguageTextKey::OnEnable() {
    Refresh();
    LocalizationManager::OnLanguageLoaded().Add(Handler(this));
}

void LanguageTextKey::OnDisable() {
    LocalizationManager::OnLanguageLoaded().Remove(Handler(this));
}

void LanguageTextKey::Refresh(Languages::Language) {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    // Must run before the text is overwritten, or the authored wording would be lost. A default
    // that is already set is kept.
    if (defaultValue.empty()) defaultValue = text->text();
    text->text(LocalizationManager::GetString(text_key, defaultValue));
}

} // namespace KWB::Localization
