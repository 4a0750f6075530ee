/*
 * Keeps clips in maps that ignore ASCII case and publishes the ready language. Derived stores fill
 * the maps through AddSound and then call SetReadyLanguage, which requests the text table, saves
 * the choice and raises the event. The event is static, so it is shared by all stores and can be
 * subscribed to before one exists.
 */
#include "framework/localization/LocalizationStorage.h"

#include "engine/core/StaticReset.h"
#include "framework/localization/LocalizationManager.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace KWB::Localization {

namespace {
std::unique_ptr<SafeEvent<void(Languages::Language)>> s_loaded;
const bool s_reset = engine::StaticReset::Register([] { s_loaded.reset(); });
} // namespace

SafeEvent<void(Languages::Language)>& LocalizationStorage::OnLanguageLoaded() {
    // Created on first use. A static reset destroys it with its subscribers, so callers should
    // fetch it again and not hold the reference across a reset.
    if (!s_loaded) s_loaded = std::make_unique<SafeEvent<void(Languages::Language)>>();
    return *s_loaded;
}

std::string LocalizationStorage::Lower(std::string s) {
    // ASCII only, like the clip names; other bytes (UTF-8) stay as they are.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Must agree with NoCaseEqual: names that differ only in ASCII case have to give the same hash, or
// lookups would miss stored clips.
std::size_t NoCaseHash::operator()(const std::string& s) const {
    // Eight bytes at a time: ASCII capitals get their 0x20 bit, then a multiply-mix of the word.
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    // The length is mixed in because the last word is padded with zeros; without it "a" and "a"
    // followed by a zero byte would feed in the same word.
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
    for (std::size_t i = 0; i < s.size(); i += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, s.data() + i, std::min<std::size_t>(8, s.size() - i));
        // With the high bits cleared, no byte sum below can carry into its neighbour: the largest
        // is 0x7F + 0x3F = 0xBE.
        const std::uint64_t low7 = w & ~highs;
        const std::uint64_t atLeastA = low7 + (0x80 - 'A') * ones;
        const std::uint64_t aboveZ = low7 + (0x80 - 'Z' - 1) * ones;
        // The two sums differ in the high bit just for 'A' to 'Z'. For 'K' (0x4B) they are 0x8A
        // and 0x70, so 0x80 remains, is shifted to 0x20 and turns 0x4B into 0x6B, 'k'. Masking
        // with ~w leaves bytes of 0x80 and above unchanged.
        w |= ((atLeastA ^ aboveZ) & ~w & highs) >> 2;
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        // Multiplication carries only upwards, so the high half is folded back into the low bits.
        h ^= h >> 32;
    }
    return static_cast<std::size_t>(h);
}

bool NoCaseEqual::operator()(const std::string& a, const std::string& b) const noexcept {
    return engine::detail::EqualsNoCase(a, b);
}

Languages::Language LocalizationStorage::GetLoadedLang() {
    return loaded_lang != Language::None ? loaded_lang : Languages::DetectLanguage(false);
}

bool LocalizationStorage::TryGetSoundLang(const std::string& name, std::shared_ptr<engine::AudioClip>& clip) {
    auto it = language_sounds.find(name);
    // A miss leaves `clip` untouched.
    if (it == language_sounds.end()) return false;
    clip = it->second;
    return true;
}

bool LocalizationStorage::TryGetSoundNonLang(const std::string& name,
                                             std::shared_ptr<engine::AudioClip>& clip) {
    if (nonlanguage_sounds.empty()) {
        clip.reset();
        return true;
    }
    auto it = nonlanguage_sounds.find(name);
    if (it == nonlanguage_sounds.end()) return false;
    clip = it->second;
    return true;
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
    // Set before the calls below so that code they reach sees the new language. The text may still
    // be downloading when the event is raised, so listeners can count on the language but not on
    // its table.
    loaded_lang = lang;
    LocalizationManager::InitLanguageText(lang);
    if (save) Languages::SaveSetting(lang);
    OnLanguageLoaded().Invoke(lang);
}

void LocalizationStorage::AddSound(const std::shared_ptr<engine::AudioClip>& clip, ClipMap& map) {
    if (!clip) return;
    if (!map.emplace(Lower(clip->name()), clip).second)
        Utils::LogException(std::invalid_argument("An item with the same key has already been added. Key: " +
                                                  Lower(clip->name())),
                            std::string(log_prefix) + "Can't add sound [" + clip->name() + "]");
}

} // namespace KWB::Localization
