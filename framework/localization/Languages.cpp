/*
 * Works out which language to use and passes changes on to LocalizationManager, which holds the
 * current one. The available languages come from the project settings and the saved choice from
 * the preferences. DetectLanguage joins these with the device language, going through related and
 * main languages when needed; SaveSetting writes the number it reads back.
 */
#include "framework/localization/Languages.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SystemLanguageNames.h"
#include "framework/core/KWBSettings.h"
#include "framework/core/NextFrameCall.h"
#include "framework/localization/LocalizationManager.h"

#include <algorithm>

namespace KWB {

using Language = Languages::Language;

SafeEvent<void(Language)>& Languages::OnLangChange() {
    return LocalizationManager::OnLanguageLoaded();
}

const std::vector<Language>& Languages::available_languages() {
    return KWBSettings::settings().available_languages;
}

bool Languages::IsAvailable(Language lang) {
    const auto& list = available_languages();
    return std::find(list.begin(), list.end(), lang) != list.end();
}

int Languages::IndexOfLocalStorage(Language lang) {
    // Tested before the search, so None gives -1 even if the settings list contains it.
    if (lang == Language::None) return -1;
    const auto& list = KWBSettings::settings().localized_local_storage;
    auto it = std::find(list.begin(), list.end(), lang);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

Language Languages::GetOverrideLanguage(Language target) {
    switch (target) {
    case Language::Belarusian:
    case Language::Ukrainian:
        return Language::Russian;
    case Language::Catalan:
        return Language::Spanish;
    default:
        return target;
    }
}

Language Languages::GetMainLanguage() {
    const auto& list = available_languages();
    // English is also the answer for an empty list, which keeps front() from being called on one.
    if (list.empty() || IsAvailable(Language::English)) return Language::English;
    return list.front();
}

Language Languages::GetSystemLanguage() {
    const std::string name = engine::EnumName(engine::Application::systemLanguage());
    engine::Log::Debug("Device language is " + name);
    // Device and framework languages are separate enums, so they are matched by name rather than
    // by number; None is left out, so it is never returned as a device language.
    for (const auto& [value, text] : engine::EnumTable<Language>())
        if (value != Language::None && engine::detail::EqualsNoCase(text, name)) return value;
    return Language::English;
}

bool Languages::IsDeclared(int number) {
    for (const auto& [value, name] : engine::EnumTable<Language>())
        if (static_cast<int>(value) == number) return true;
    return false;
}

Language Languages::DetectLanguage(bool checkAvailable) {
    const int saved = engine::PlayerPrefs::GetInt(settings_lang_pref, 0);
    // An undeclared number (a corrupt or foreign file) counts as no choice.
    if (saved != 0 && IsDeclared(saved)) return static_cast<Language>(saved);
    Language lang = GetSystemLanguage();
    if (checkAvailable && !IsAvailable(lang)) {
        // With English and Russian available, a Ukrainian device gets Russian. With only German
        // and French, a Swedish device has no related language and gets German, the first in the
        // list.
        lang = GetOverrideLanguage(lang);
        if (!IsAvailable(lang)) lang = GetMainLanguage();
    }
    return lang;
}

Language Languages::GetLanguage() {
    return LocalizationManager::GetLanguage();
}

std::string Languages::GetLanguageName() {
    return engine::EnumName(GetLanguage());
}

Language Languages::GetNextLanguage() {
    const Language current = GetLanguage();
    const auto& list = available_languages();
    auto it = std::find(list.begin(), list.end(), current);
    // Must return before the increment below, because the end iterator cannot be advanced.
    if (it == list.end()) return current;
    ++it;
    // With English and German listed, German is followed by English.
    return it == list.end() ? list.front() : *it;
}

void Languages::SetLanguage(Language lang) {
    engine::Log::Debug("Languages: SetLanguage to " + engine::EnumName(lang));
    LocalizationManager::SetLanguage(lang);
}

void Languages::SetLanguageByName(const std::string& lname) {
    // Only the available list is searched, so the name of a declared but unlisted language does
    // nothing.
    for (Language l : available_languages())
        if (engine::EnumName(l) == lname) {
            SetLanguage(l);
            return;
        }
}

void Languages::SaveSetting(Language lang) {
    // Saving None stores 0, which DetectLanguage reads as no choice, so the device language
    // decides again.
    engine::PlayerPrefs::SetInt(settings_lang_pref, static_cast<int>(lang));
    NextFrameCall::SavePrefs();
}

bool Languages::IsMuslim() {
    static const char* names[] = {"Kazakh",  "Albanian",   "Kyrgyz", "Sinhala",
                                  "Turkish", "Indonesian", "Arabic", "Bengali"};
    // Uses the device language, not the one chosen in the game. Names are compared as text because
    // some, such as Kazakh, have no value in Language.
    const std::string device = engine::EnumName(engine::Application::systemLanguage());
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return device == n; });
}

} // namespace KWB
