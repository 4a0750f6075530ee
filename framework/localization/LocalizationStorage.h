#pragma once
// The store of the current language's voice clips and the language-independent clips, by lower-case name,
// and the language that is ready. The event OnLanguageLoaded is raised each time a language is made ready.
#include "engine/audio/AudioClip.h"
#include "framework/core/SafeEvent.h"
#include "framework/localization/Languages.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace KWB::Localization {

/// Hash and equality of clip names that ignore ASCII case, so a lookup needs no lower-cased copy. (The hash
/// is not noexcept, so the map keeps each key's hash instead of hashing again while it walks a bucket.)
struct NoCaseHash {
    std::size_t operator()(const std::string& s) const;
};
struct NoCaseEqual {
    bool operator()(const std::string& a, const std::string& b) const noexcept;
};

class LocalizationStorage {
public:
    using Language = Languages::Language;
    /// Clips by name; keys are stored lower-cased and found ignoring case.
    using ClipMap =
        std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>, NoCaseHash, NoCaseEqual>;

    static constexpr const char* log_prefix = "LocalizationManager: ";

    virtual ~LocalizationStorage() = default;

    ClipMap language_sounds;
    ClipMap nonlanguage_sounds;
    Language loaded_lang = Language::None;

    static SafeEvent<void(Language)>& OnLanguageLoaded();

    /// Makes the detected language ready.
    virtual void InitLanguage() = 0;
    /// Makes `required_lang` ready (nothing when it is ready already).
    virtual void InitLanguage(Language required_lang) = 0;
    /// The ready language, or the detected one (unchecked) while none is ready.
    virtual Language GetLoadedLang();
    virtual bool IsLanguageReady() { return loaded_lang != Language::None; }
    /// Looks the lower-cased name up in the language clips.
    virtual bool TryGetSoundLang(const std::string& name, std::shared_ptr<engine::AudioClip>& clip);
    /// Looks the lower-cased name up in the language-independent clips; found with no clip when there are
    /// none at all.
    virtual bool TryGetSoundNonLang(const std::string& name, std::shared_ptr<engine::AudioClip>& clip);

    /// Stores the ready language, loads its text table, saves the choice (when `save`) and raises the event.
    void SetReadyLanguage(Language lang, bool save);
    /// Adds a clip under its lower-case name; a name already present is reported and the first clip kept.
    void AddSound(const std::shared_ptr<engine::AudioClip>& clip, ClipMap& map);

    static std::string Lower(std::string s);
};

} // namespace KWB::Localization
