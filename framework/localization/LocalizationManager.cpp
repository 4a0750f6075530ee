#include "framework/localization/LocalizationManager.h"

#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"

namespace KWB {

Languages::Language LocalizationManager::GetLanguage() {
    if (engine::PlayerPrefs::HasKey("CurrentLanguage")) {
        auto l = static_cast<Languages::Language>(engine::PlayerPrefs::GetInt("CurrentLanguage", 0));
        if (l != Languages::Language::None && !engine::EnumName(l).empty()) return l;
    }
    if (engine::Application::systemLanguage() == engine::SystemLanguage::Russian)
        return Languages::Language::Russian;
    return Languages::Language::English;
}

} // namespace KWB
