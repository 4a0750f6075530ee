/*
 * Builds the address of a resource from a root, optional platform and version folders, a
 * lower-case language name and a postfix. GetRoot chooses the root, and an absent or empty one
 * makes Path fall back to the local layout under the streaming-assets folder. PathResource takes a
 * second route, which can shorten the root to its tail and adds neither platform nor version. Both
 * routes depend on the settings for the shared root and for the languages kept in local storage.
 */
#include "framework/scenes/PathInfo.h"

#include "engine/platform/Application.h"
#include "framework/core/KWBSettings.h"

#include <algorithm>
#include <cctype>

namespace KWB {

namespace {
std::string Lower(std::string s) {
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
std::string LangName(Languages::Language l) {
    // None gives an empty string, so a path without a language has no extra piece.
    return l == Languages::Language::None ? std::string() : Lower(std::string(engine::EnumName(l)));
}
bool StartsWithHttps(const std::optional<std::string>& root) {
    // Searching backwards from position 0 tests only the start of the string. The match is
    // case-sensitive, and an absent root answers false.
    return root && root->rfind("https://", 0) == 0;
}
// The engine's streaming-assets folder: the assets folder of the run.
std::string StreamingAssets() {
    return engine::Engine::config().assets.string();
}
} // namespace

int PathInfo::IndexOfLocalStorage(Language lang) {
    const auto& list = KWBSettings::settings().localized_local_storage;
    auto it = std::find(list.begin(), list.end(), lang);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::optional<std::string> PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
    // Tested before the prefix, so a locally stored language overrides even a prefix that is an
    // https address.
    if (allow_local_lang && IndexOfLocalStorage(lang) >= 0) return std::nullopt;
    if (prefix == main_project_folder) return KWBSettings::settings().global_bundle_storage_path;
    return prefix;
}

std::string PathInfo::Path(Language lang, const std::string& local_root, const std::string& platform,
                           const std::string& version, bool, bool allow_local_lang) const {
    std::optional<std::string> root = GetRoot(lang, allow_local_lang);
    std::string out;
    // The local layout leaves the version out: local root "assets", platform "iOSBundles" and
    // postfix "ui" give "assets/iOSBundles/ui" for Language::None.
    if (!root || root->empty()) {
        if (!local_root.empty()) out += local_root + separator;
        if (!platform.empty()) out += platform + separator;
    } else {
        // The root is added without a separator, so it must end in "/" itself. Root "cdn/",
        // platform "iOSBundles", version "7" and postfix "ui" give "cdn/iOSBundles/7/ui".
        out += *root;
        if (!platform.empty()) out += platform + separator;
        if (!version.empty()) out += version + separator;
    }
    out += LangName(lang);
    out += postfix;
    return out;
}

std::string PathInfo::Path(Language lang) const {
    return Path(lang, StreamingAssets(), GetPlatformFolderName(),
                KWBSettings::settings().global_assets_version_folder(), false, true);
}

std::string PathInfo::Path(Language lang, const std::string& platform, const std::string& version,
                           bool) const {
    return Path(lang, StreamingAssets(), platform, version, false, true);
}

std::optional<std::string> PathInfo::GetRootForResource(Language lang, bool allow_local_lang,
                                                        bool force_local) const {
    std::optional<std::string> root;
    if (prefix == main_project_folder)
        root = KWBSettings::settings().global_bundle_storage_path;
    else if (!prefix.empty())
        root = prefix;
    // Unlike in GetRoot, a locally stored language shortens the root here instead of removing it.
    // An empty prefix leaves the root absent, so there is nothing to cut.
    if (root && (force_local || (allow_local_lang && IndexOfLocalStorage(lang) >= 0))) {
        // Keep the last two path pieces: the text after the next-to-last "/".
        std::size_t last = root->rfind('/');
        // With the only slash at position 0, last - 1 would wrap around, so such a root stays
        // whole.
        if (last != std::string::npos && last > 0) {
            // A trailing slash counts as the last one: "data/shared/en/" becomes "en/", while
            // "data/shared/en" becomes "shared/en". With fewer than two slashes the root is
            // unchanged.
            std::size_t prev = root->rfind('/', last - 1);
            if (prev != std::string::npos) *root = root->substr(prev + 1);
        }
    }
    return root;
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
    return GetRootForResource(lang, allow_local_lang, force_local).value_or("") + LangName(lang) + postfix;
}

bool PathInfo::IsHttps(Language lang, bool allow_local_lang) const {
    return StartsWithHttps(GetRoot(lang, allow_local_lang));
}
bool PathInfo::IsLocal(Language lang, bool allow_local_lang) const {
    return !StartsWithHttps(GetRoot(lang, allow_local_lang));
}

std::string PathInfo::ToString() const {
    return Path(Language::None, "", "", "", false, true);
}

std::size_t PathInfo::GetHashCode() const {
    std::size_t a = std::hash<std::string>()(prefix), b = std::hash<std::string>()(postfix);
    // Hashes the same two fields that operator== compares, so equal paths hash equally. The shifts
    // of a make the order of prefix and postfix count.
    return a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
}

std::string PathInfo::GetPlatformFolderName(engine::RuntimePlatform platform) {
    switch (platform) {
    case engine::RuntimePlatform::Android:
        return std::string(android_unified) + postfix_bundles;
    case engine::RuntimePlatform::IPhonePlayer:
        return std::string(ios_unified) + postfix_bundles;
    // Every platform other than the two above shares "LinuxPlayerBundles".
    default:
        return std::string("LinuxPlayer") + postfix_bundles;
    }
}

std::string PathInfo::GetPlatformFolderName() {
    return GetPlatformFolderName(engine::Application::platform());
}

void PathInfo::ClearOtherCachedVersions(const std::string&, const std::string&) {}

} // namespace KWB
