// The advertising order: cache, download with one fallback and a retry every 300 s, and the merge with the
// local asset. Addresses are logged at debug level without their query; bodies are never logged.
#include "ads/mediation/AdsManager.h"
#include "ads/mediation/AdsSettings.h"
#include "ads/promo/ServerContent.h"
#include "engine/core/Log.h"
#include "engine/formats/Files.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Paths.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/KWBServiceSettings.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Utils.h"

#include <chrono>
#include <filesystem>

namespace KWB::ADS {

namespace {
constexpr std::uint64_t kMaxOrderBytes = 1024 * 1024;

std::shared_ptr<AdsSettings::Data> FreshResult() {
    auto result = std::make_shared<AdsSettings::Data>();
    result->SetEmptyForOverwrite();
    return result;
}

std::string TrimmedText(const std::string& text) {
    const char* ws = " \t\r\n\v\f";
    const auto b = text.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    return text.substr(b, text.find_last_not_of(ws) - b + 1);
}

bool IsMobileTarget(engine::RuntimePlatform p) {
    return p == engine::RuntimePlatform::IPhonePlayer || p == engine::RuntimePlatform::Android;
}

// The error_code form reports a failed query by returning false instead of throwing, so a path
// that cannot be examined counts as no file.
bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Installs the active settings with the endless target entry and hands them over.
void UseLocalAsset(const AdsSettings::Complete& complete) {
    auto active = AdsSettings::settings();
    if (active) active->AddTargetAdToEnd();
    complete(active);
}
} // namespace

std::string AdsSettings::CachePath() {
    return (engine::Paths::temporaryCachePath() / settings_local_cache_file_name).string();
}

// In the editor, on non-mobile platforms and with a usable cached order from the last hour,
// complete runs before this returns. Otherwise the coroutine calls it, possibly twice: with the
// local asset after a failed first try, then with the order once a later try succeeds. Callers
// must cope with a second result.
void AdsSettings::Load(Complete complete) {
    if (engine::Application::isEditor()) {
        complete(CreateForEditor());
        return;
    }
    if (!IsMobileTarget(engine::Application::platform())) {
        complete(settings());
        return;
    }
    const std::string path = CachePath();
    // A cached order that cannot be used answers false without calling complete, so the download
    // below still starts.
    if (FileExists(path) &&
        !Utils::HasTimePassed(time_stamp_remote_update_prefs, std::chrono::hours(1), true) &&
        LoadFromChache(path, FreshResult(), complete))
        return;
    CoroutineHandler::Start(LoadRemoteAction(complete));
}

// False means that complete was not called and SetSettings was not reached, so the caller can go
// on to its next source. A failed read continues as empty text, which Overwrite refuses.
bool AdsSettings::LoadFromChache(const std::string& local_path, std::shared_ptr<Data> result,
                                 Complete complete) {
    std::string text;
    try {
        auto read = engine::Files::ReadText(local_path, engine::Files::kPlayerDataLimit);
        if (!read) throw std::runtime_error("cannot read the cached order");
        text = std::move(*read);
    } catch (const std::exception& e) {
        Utils::LogException(e, log_tag());
        text.clear();
    }
    if (!result || !result->Overwrite(text)) return false;
    AdsManager::Log("AdsRemoteSettings loaded from cache");
    // The merge comes before SetSettings, while settings() still gives the configuration used
    // until now. With false, an order whose list is empty keeps it empty.
    if (auto active = settings()) result->Overwrite(*active, false);
    SetSettings(result);
    complete(result);
    return true;
}

void AdsSettings::SaveRemoteToCache(const std::string& json_data) {
    try {
        const std::filesystem::path file = CachePath();
        // A failed write is only logged, because the order in memory does not depend on the file.
        if (!engine::Files::WriteText(file, json_data))
            throw std::runtime_error("cannot write the order cache");
    } catch (const std::exception& e) {
        Utils::LogException(e, log_tag());
    }
}

// The callback is taken by value, so the coroutine frame owns it across the waits. The routine
// ends after a good download, a usable cache or a skipped load; otherwise it tries again with the
// same address.
engine::Routine AdsSettings::LoadRemoteAction(Complete complete) {
    const KWBServiceSettingsData& service = KWBServiceSettings::settings();
    if (!KWBServiceSettings::IsUsableBaseUrl(service.promo_server_url) || service.ads_order_signing.empty()) {
        // No order server is set: nothing is asked, the local asset is used.
        engine::Log::Debug(log_tag() + "Load remote skipped: no order server is set");
        UseLocalAsset(complete);
        co_return;
    }
    std::string url;
    try {
        url = Data::BuildRemoteUrl({}, engine::Application::platform());
    } catch (const std::exception& e) {
        Utils::LogException(e, "Load remote skipped");
        UseLocalAsset(complete);
        co_return;
    }
    engine::Log::Debug(log_tag() + "LoadRemote:" + ServerContent::WithoutQuery(url));
    bool usedLocal = false;
    std::shared_ptr<engine::net::WebRequest> request;
    for (;;) {
        // An offline start waits here frame by frame; the fallback further down is reached only
        // after a request has been tried.
        while (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable)
            co_await engine::NextFrame{};
        engine::net::WebRequestOptions options = engine::net::WebRequest::defaultOptions();
        options.requireTls = !KWBServiceSettings::settings().allow_http;
        options.maxBytes = kMaxOrderBytes;
        std::string json;
        request = engine::net::WebRequest::Get(url, options);
        while (!request->isDone())
            co_await engine::NextFrame{};
        if (request->isNetworkError() || request->isHttpError()) {
            AdsManager::LogError("AdsRemoteSettings load failed with error: " + request->error() +
                                 " |Core:" + std::to_string(request->responseCode()));
        } else {
            json = TrimmedText(request->text());
            if (json.empty()) AdsManager::LogError("AdsRemoteSettings downloaded empty data");
        }
        // The text is already copied, so the request is released before the long wait for the next
        // try.
        request.reset();
        if (!json.empty()) {
            // Each try needs a new object, since a failed Overwrite may leave values of a bad
            // order behind.
            auto result = FreshResult();
            if (result->Overwrite(json)) {
                // The write can run after this routine has ended, so the lambda holds its own copy
                // of the text.
                NextFrameCall::Add([json] { SaveRemoteToCache(json); });
                Utils::SetCurrentTimeToPref(time_stamp_remote_update_prefs);
                if (auto active = settings()) result->Overwrite(*active, false);
                SetSettings(result);
                AdsManager::Log("AdsRemoteSettings loaded new version");
                complete(result);
                co_return;
            }
        }
        // The flag limits the fallback to one run, so later failures do not call complete again.
        // The cache is taken here whatever its age, unlike in Load, and using it ends the retries.
        if (!usedLocal) {
            usedLocal = true;
            const std::string path = CachePath();
            if (FileExists(path) && LoadFromChache(path, FreshResult(), complete)) co_return;
            UseLocalAsset(complete);
        }
        co_await engine::WaitForSeconds(remote_retry_delay);
    }
}

} // namespace KWB::ADS
