#pragma once
// Loads the text table of one language: from the packaged resources, or for an https address from the cache
// file (a plain file name under the cache folder's "CachedText/", kept per application version) or else by
// download, which then fills the cache. Reports once through the completion callback.
#include "engine/core/Delegate.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LocalizationText.h"
#include "framework/localization/TextFormat.h"
#include "framework/scenes/LoadableObject.h"
#include "framework/scenes/PathInfo.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace KWB::Localization {

class LoadableLangText : public LoadableObject {
public:
    using LoadResult = engine::Delegate<void(std::shared_ptr<LocalizationText>, bool, Languages::Language)>;

    static constexpr const char* cacheFolder = "/CachedText/";
    /// Largest table accepted from a server.
    static constexpr std::uint64_t maxDownloadBytes = 4u * 1024u * 1024u;

    LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone,
                     Languages::Language targetLang = Languages::Language::None);

    TextFormat format = TextFormat::none;
    Languages::Language targetLang = Languages::Language::None;
    LoadResult onDone;
    std::shared_ptr<LocalizationText> result;

    /// A sawtooth of game time (the size of a table is not known in advance).
    float progress() const override;
    engine::Yield GetInstruction() override;

    bool LoadFromResources();
    bool LoadFromCache(std::optional<std::filesystem::path>& cachedPath);
    /// The cache file of an address, or none when the folder cannot be made.
    static std::optional<std::filesystem::path> GetCachePath(const std::string& url);
    /// The file name of an address: its last path piece (query and fragment cut) when it is a plain name,
    /// else the address's MD5; then the application version and ".t".
    static std::string CacheFileName(const std::string& url);

private:
    engine::Routine Load();
    void Report(bool success);
    bool m_supported = false;
};

} // namespace KWB::Localization
