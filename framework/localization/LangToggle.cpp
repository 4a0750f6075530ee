/*
 * Connects one toggle to one language; switching off is ignored, and an unavailable language skips
 * the base class's Awake.
 */
#include "framework/localization/LangToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "framework/localization/LocalizationManager.h"

namespace KWB::Localization {

void LangToggle::Awake() {
    if (!Languages::IsAvailable(lang)) {
        gameObject()->SetActive(false);
        return;
    }
    ToggleButton::Awake();
}

void LangToggle::Start() {
    if (LocalizationManager::GetLanguage() == lang) SetToggle(true);
    // Set only after SetToggle, so a change callback during that call does not select the
    // language.
    initialized = true;
}

void LangToggle::OnValueChanged(bool param) {
    if (initialized && param) Languages::SetLanguage(lang);
}

} // namespace KWB::Localization
