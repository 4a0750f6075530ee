#pragma once
// The languages the framework can speak. The numbers are stored in the player preferences; the names are used
// in folder and resource names and to match the device language. The static operations read the project
// settings' language lists and the saved choice.
#include "engine/core/EnumNames.h"

#include <string>
#include <vector>

namespace KWB {

template <class Sig> class SafeEvent;

class Languages {
public:
    enum class Language : int {
        None = 0,
        Arabic = 1,
        Chinese = 6,
        Czech = 7,
        Danish = 8,
        Dutch = 9,
        English = 10,
        Finnish = 13,
        French = 14,
        German = 15,
        Greek = 16,
        Italian = 21,
        Japanese = 22,
        Norwegian = 26,
        Polish = 27,
        Portuguese = 28,
        Romanian = 29,
        Russian = 30,
        Spanish = 34,
        Swedish = 35,
        Turkish = 37,
        Hindi = 50,
        Hebrew = 17,
        Indonesian = 20,
        Korean = 23,
        Thai = 36,
        Ukrainian = 38,
        Catalan = 5,
        Belarusian = 3,
        Vietnamese = 39,
    };

    static constexpr const char* settings_lang_pref = "CurrentLanguage";

    /// The language-loaded event of the localization (the same event as LocalizationManager's).
    static SafeEvent<void(Language)>& OnLangChange();
    /// The project's languages, in order.
    static const std::vector<Language>& available_languages();
    static bool IsAvailable(Language lang);
    /// Position in the settings' localized_local_storage, or -1 (always -1 for None).
    static int IndexOfLocalStorage(Language lang);
    static bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }
    /// Belarusian and Ukrainian to Russian, Catalan to Spanish; any other language to itself.
    static Language GetOverrideLanguage(Language target);
    /// English when the available list is empty or holds English; else the list's first language.
    static Language GetMainLanguage();
    /// The device language matched by name, ignoring case; English when no language matches.
    static Language GetSystemLanguage();
    /// The saved choice when it names a declared language, else the device language (with the related and
    /// main languages as fall-backs when `checkAvailable`).
    static Language DetectLanguage(bool checkAvailable = true);
    static Language GetLanguage();
    static std::string GetLanguageName();
    /// The language after the current one in the available list (wrapping); the current one when unlisted.
    static Language GetNextLanguage();
    static void SetLanguage(Language lang);
    /// Sets the first available language whose name equals `lname` exactly; no match does nothing.
    static void SetLanguageByName(const std::string& lname);
    /// Stores "CurrentLanguage" and asks for the coalesced preference save.
    static void SaveSetting(Language lang);
    static bool IsMuslim();
    /// Whether the number is one of the declared languages.
    static bool IsDeclared(int number);
};

ENGINE_ENUM_NAMES(Languages::Language, {Languages::Language::None, "None"},
                  {Languages::Language::Arabic, "Arabic"}, {Languages::Language::Chinese, "Chinese"},
                  {Languages::Language::Czech, "Czech"}, {Languages::Language::Danish, "Danish"},
                  {Languages::Language::Dutch, "Dutch"}, {Languages::Language::English, "English"},
                  {Languages::Language::Finnish, "Finnish"}, {Languages::Language::French, "French"},
                  {Languages::Language::German, "German"}, {Languages::Language::Greek, "Greek"},
                  {Languages::Language::Italian, "Italian"}, {Languages::Language::Japanese, "Japanese"},
                  {Languages::Language::Norwegian, "Norwegian"}, {Languages::Language::Polish, "Polish"},
                  {Languages::Language::Portuguese, "Portuguese"},
                  {Languages::Language::Romanian, "Romanian"}, {Languages::Language::Russian, "Russian"},
                  {Languages::Language::Spanish, "Spanish"}, {Languages::Language::Swedish, "Swedish"},
                  {Languages::Language::Turkish, "Turkish"}, {Languages::Language::Hindi, "Hindi"},
                  {Languages::Language::Hebrew, "Hebrew"}, {Languages::Language::Indonesian, "Indonesian"},
                  {Languages::Language::Korean, "Korean"}, {Languages::Language::Thai, "Thai"},
                  {Languages::Language::Ukrainian, "Ukrainian"}, {Languages::Language::Catalan, "Catalan"},
                  {Languages::Language::Belarusian, "Belarusian"},
                  {Languages::Language::Vietnamese, "Vietnamese"})

} // namespace KWB
