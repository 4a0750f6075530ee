/*
 * Shows a language's flag and name on a button and builds a row of toggles for choosing one.
 * BuildIcons maps each language to an index in lang_array, and both SetSprite and SpawnToggles
 * work from that map. While enabled, the button gets its updates from the language-loaded event
 * through SetSprite; it does not change the language itself.
 */
#include "framework/localization/LangButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/core/SafeEvent.h"
#include "framework/core/Utils.h"
#include "framework/localization/LangToggle.h"
#include "framework/localization/LocalizationManager.h"

#include <filesystem>

namespace KWB::Localization {

namespace {

using L = Languages::Language;

// A sprite's name is its resource path: the language is the file's stem.
std::string SpriteKey(const engine::Sprite& s) {
    // A sprite named "flags/russian.png" gives "russian", which BuildIcons then parses as Russian
    // regardless of case.
    return std::filesystem::path(s.name()).stem().string();
}

engine::Delegate<void(L)> Handler(LangButton* b) {
    // Add and Remove both take their delegate from here, so they name the same object and method.
    return engine::Delegate<void(L)>(b, &LangButton::SetSprite);
}

} // namespace

void LangButton::Awake() {
    // With one language or none there is nothing to choose, so the settings block is hidden; the
    // icons are still built.
    if (Languages::available_languages().size() <= 1 && parentSettings) parentSettings->SetActive(false);
    img = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    BuildIcons();
}

void LangButton::BuildIcons() {
    lang_icons.clear();
    for (std::size_t i = 0; i < lang_array.size(); ++i) {
        if (!lang_array[i]) continue;
        std::string key = SpriteKey(*lang_array[i]);
        auto lang = engine::ParseEnum<L>(key, true);
        if (!lang) {
            engine::Log::Warning("LangButton: Key are not language " + key);
            continue;
        }
        // Stores the position in lang_array, not the sprite. If two sprites name the same
        // language, the later one wins.
        lang_icons[*lang] = static_cast<int>(i);
    }
}

void LangButton::OnEnable() {
    // Events are not received while disabled, so the current language is shown first to catch up
    // on a missed change.
    SetSprite(LocalizationManager::GetLanguage());
    LocalizationManager::OnLanguageLoaded().Add(Handler(this));
}

void LangButton::OnDisable() {
    LocalizationManager::OnLanguageLoaded().Remove(Handler(this));
}

std::shared_ptr<engine::Sprite> LangButton::GetLangSprite(Language lang) {
    auto it = lang_icons.find(lang);
    // The map can be older than the public lang_array; the bound check catches an index left over
    // from a longer array.
    if (it == lang_icons.end() || it->second >= static_cast<int>(lang_array.size())) {
        engine::Log::Error(std::string("No language icon for ") + engine::EnumName(lang));
        return nullptr;
    }
    return lang_array[static_cast<std::size_t>(it->second)];
}

void LangButton::SetSprite(Language lang) {
    // Checking the map first avoids the error line from GetLangSprite. A language without a flag
    // keeps the previous picture, while the text below still changes.
    if (lang_icons.count(lang) && img) {
        if (auto sprite = GetLangSprite(lang)) img->sprite(sprite);
    }
    if (language_text) language_text->text(GetLangText(lang));
}

std::string LangButton::GetLangText(Language lang) {
    switch (lang) {
    case L::Belarusian:
        return "Мова: Беларуская";
    case L::Catalan:
        return "Idioma: català";
    case L::Chinese:
        return "语言中文";
    case L::Czech:
        return "Jazyk: čeština";
    case L::Danish:
        return "Sprog: dansk";
    case L::Dutch:
        return "Taal: Nederlands";
    case L::Finnish:
        return "Suomalainen";
    case L::French:
        return "Langue: Française";
    case L::German:
        return "Sprache: Deutsche";
    case L::Greek:
        return "ελληνική γλώσσα";
    case L::Indonesian:
        return "Bahasa: Indonesia";
    case L::Italian:
        return "lingua italiana";
    case L::Japanese:
        return "日本語";
    case L::Korean:
        return "언어 한국어";
    case L::Norwegian:
        return "Norsk språk";
    case L::Polish:
        return "Język: Polski";
    case L::Portuguese:
        return "Idioma: Portugues";
    case L::Romanian:
        return "limba română";
    case L::Russian:
        return "Язык: Русский";
    case L::Spanish:
        return "Lengua: Española";
    case L::Turkish:
        return "Dil Türkçe";
    case L::Ukrainian:
        return "Мова: Українська";
    case L::Vietnamese:
        return "Tiếng việt";
    case L::Hindi:
        return "भाषा हिंदी";
    default:
        // Arabic, English, Hebrew, Swedish, Thai and None end up here; English gives "Language:
        // English".
        return std::string("Language: ") + engine::EnumName(lang);
    }
}

void LangButton::SpawnToggles() {
    if (!toggles_parrent || !toggle_template) return;
    // Covers a call made before Awake has filled the map.
    if (lang_icons.empty()) BuildIcons();
    engine::Transform* parent = toggles_parrent.get();
    auto children = parent->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        engine::Object::Destroy((*it)->gameObject());
    auto* group = parent->gameObject()->GetComponent<engine::ToggleGroup>();
    // The map is ordered by the enum's numbers, so the toggles are too, whatever the order of
    // lang_array: Belarusian (3) comes before English (10).
    for (const auto& [lang, index] : lang_icons) {
        engine::GameObject* copy = engine::Object::Instantiate(toggle_template.get(), parent, false);
        if (!copy) continue;
        copy->name(engine::EnumName(lang));
        copy->transform()->localScale({1, 1, 1});
        auto* toggle = copy->GetComponent<engine::Toggle>();
        // A copy without a Toggle stays in the row, named but with no flag or language assigned.
        if (!toggle) continue;
        // The target graphic may be missing or of another type; the cast then gives null and the
        // flag is skipped.
        if (auto* flag = dynamic_cast<engine::Image*>(toggle->targetGraphic().get()))
            flag->sprite(lang_array[static_cast<std::size_t>(index)]);
        if (auto* lt = copy->GetComponent<LangToggle>()) lt->lang = lang;
        if (group) toggle->group(engine::Ref<engine::ToggleGroup>(group));
    }
}

} // namespace KWB::Localization
