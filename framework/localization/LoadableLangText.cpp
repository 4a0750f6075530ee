/*
 * Fetches the text table of one language and hands it to a callback. The base class turns the path
 * and target language into an identifier. Load reads the packaged resources when that identifier
 * is not a valid URL; otherwise it tries the cache file and then a download. All three sources
 * parse into the same result field, and the outcome goes out through Report. An unsupported format
 * is the exception: the routine then ends without calling back.
 */
#include "framework/localization/LoadableLangText.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/formats/Files.h"
#include "engine/formats/Hash.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "framework/core/Utils.h"
#include "framework/localization/LocalizationManager.h"

#include <cmath>
#include <stdexcept>

namespace KWB::Localization {

namespace {
bool PlainName(const std::string& n) {
    // Path separators fail the character test below and the two dot names are refused here, so an
    // accepted name is a single entry of the cache folder.
    if (n.empty() || n == "." || n == ".." || n.size() > 200) return false;
    for (char c : n) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}
} // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format_, LoadResult onDone_,
                                   Languages::Language targetLang_)
    : LoadableObject(path.PathResource(targetLang_, true, false)) {
    if (format_ == TextFormat::none || format_ == TextFormat::Obsolete) {
        engine::Log::Error("LoadableLangText: are not supported text format " + engine::EnumName(format_));
        return;
    }
    // Reached only with an accepted format. Load tests this flag first and quits while it is
    // false, so a rejected object never starts a request.
    m_supported = true;
    format = format_;
    targetLang = targetLang_;
    onDone = std::move(onDone_);
}

float LoadableLangText::progress() const {
    // The fraction of the current second, from 0 up to but not including 1: at 12.75 s it gives
    // 0.75, whatever the load is doing.
    return static_cast<float>(std::fmod(engine::Time::timeAsDouble(), 1.0));
}

engine::Yield LoadableLangText::GetInstruction() {
    return Load();
}

void LoadableLangText::Report(bool success) {
    // On failure the receiver gets a null table, but still gets the language, which it needs to
    // choose a fallback.
    if (onDone) onDone(success ? result : nullptr, success, targetLang);
}

bool LoadableLangText::LoadFromResources() {
    try {
        auto asset = engine::Resources::TryLoad<engine::TextAsset>(identifier_);
        if (asset && LocalizationText::TryParse(asset->text, format, result)) return true;
    } catch (const std::exception& e) {
        Utils::LogException(e, "LoadableLangText: could not read resources " + identifier_ + "\n");
    }
    result.reset();
    return false;
}

std::string LoadableLangText::CacheFileName(const std::string& url) {
    // Example: a path ending in "texts/English?v=2" gives "English", and with version 1.3 the file
    // is "English1.3.t". A path ending in a slash leaves an empty piece, which fails the name
    // test, so the MD5 of the full address, query included, is used instead.
    std::string piece = url.substr(0, url.find_first_of("?#"));
    const std::size_t slash = piece.rfind('/');
    if (slash != std::string::npos) piece = piece.substr(slash + 1);
    if (!PlainName(piece)) piece = engine::formats::Hash::Md5Hex(url);
    return piece + engine::Application::version() + ".t";
}

std::optional<std::filesystem::path> LoadableLangText::GetCachePath(const std::string& url) {
    const std::filesystem::path folder = engine::Paths::temporaryCachePath() / "CachedText";
    if (!engine::Files::MakeFolder(folder)) {
        Utils::LogException(std::runtime_error("cannot create the folder " + folder.string()),
                            "LoadableLangText");
        return std::nullopt;
    }
    return engine::Files::SafeJoin(folder, CacheFileName(url));
}

bool LoadableLangText::LoadFromCache(std::optional<std::filesystem::path>& cachedPath) {
    // Filled in even when this method answers false, because Load later writes the downloaded text
    // to this path.
    cachedPath = GetCachePath(identifier_);
    if (!cachedPath || !engine::Files::Exists(*cachedPath)) return false;
    std::string text;
    if (auto read = engine::Files::ReadText(*cachedPath, engine::Files::kPlayerDataLimit))
        text = std::move(*read);
    else
        Utils::LogException(std::runtime_error("cannot read " + cachedPath->string()),
                            "LoadableLangText: Read cache error:");
    if (!text.empty() && LocalizationText::TryParse(text, format, result)) return true;
    // Reached by an empty, unreadable or unparsable file. Deleting it keeps the same bad content
    // from being tried again on the next load.
    if (!engine::Files::Delete(*cachedPath))
        Utils::LogException(std::runtime_error("cannot delete " + cachedPath->string()),
                            "LoadableLangText: Delete cache error:");
    return false;
}

engine::Routine LoadableLangText::Load() {
    if (!m_supported) co_return;
    // Requires that a shared_ptr owns this object. The copy lives in the coroutine frame and keeps
    // the object alive across the awaited frames, even when the caller has dropped its own
    // pointer.
    auto self = std::static_pointer_cast<LoadableLangText>(shared_from_this());
    if (!IsValidURL()) {
        Report(LoadFromResources());
        co_return;
    }
    std::optional<std::filesystem::path> cachePath;
    if (LoadFromCache(cachePath)) {
        Report(true);
        co_return;
    }
    engine::net::WebRequestOptions options = engine::net::WebRequest::defaultOptions();
    options.requireTls = true;
    // The smaller limit wins, so the general default can tighten the 4 MiB cap but not raise it.
    options.maxBytes = std::min<std::uint64_t>(options.maxBytes, maxDownloadBytes);
    // The extension is added for the request only; resources and the cache name use the bare
    // identifier.
    auto request =
        engine::net::WebRequest::Get(identifier_ + LocalizationManager::FileExtension(format), options);
    while (!request->isDone())
        co_await engine::NextFrame{};
    const std::string text = request->text();
    bool success = false;
    if (request->result() == engine::net::WebRequestResult::Success && !text.empty())
        success = LocalizationText::TryParse(text, format, result);
    // The receiver gets the table a frame before the disk write. A failed write is only logged and
    // does not change the reported success.
    Report(success);
    co_await engine::NextFrame{};
    if (success) {
        if (!cachePath || !engine::Files::WriteText(*cachePath, text))
            Utils::LogException(std::runtime_error("cannot write the cache file of " + identifier_),
                                "LoadableLangText: Write cache error:");
    }
}

} // namespace KWB::Localization
