/*
 * Looks up the newest version on the store page and asks the user to update when the running one
 * is lower. StaticAwake queues CheckVersion on Android, which either starts the StoreRead
 * coroutine or goes directly to ShowCheckResult. StoreRead cuts the version out of the page and
 * hands it to Compare, which records the demand in two preferences. ShowCheckResult works from
 * those preferences alone, so an earlier demand still counts when the store cannot be asked.
 */
#include "framework/bridges/CheckVersionModule.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/KWBServiceSettings.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Utils.h"
#include "framework/ui/WarningPanel.h"

namespace KWB {

engine::Event<std::string> CheckVersionModule::OnVersionChecked;

namespace {
const bool s_reset = engine::StaticReset::Register([] { CheckVersionModule::OnVersionChecked.Clear(); });

constexpr std::string_view kMarker = ">Current Version<";
constexpr std::size_t kWindow = 100;
} // namespace

void CheckVersionModule::StaticAwake() {
    (void)s_reset;
    AwakeStatic::Done(typeid(CheckVersionModule));
    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        NextFrameCall::Add(&CheckVersion);
}

std::string CheckVersionModule::StorePageUrl(std::string_view alias) {
    std::string base = KWBServiceSettings::settings().store_page_url;
    // An empty result tells CheckVersion not to start a request.
    if (!KWBServiceSettings::IsUsableBaseUrl(base)) return {};
    // Trailing slashes go first, so the joined path has a single one.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + "/store/apps/details?id=" + engine::net::WebRequest::EscapeURL(alias) + "&hl=en";
}

void CheckVersionModule::CheckVersion() {
    const bool reachable =
        engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    // Reachability is tested first, so the time check is not even called while offline.
    if (reachable && Utils::HasTimePassed(dataLastCheckVersionPref, 1, true)) {
        std::string url = StorePageUrl(ConstSettings::GetApplicationAlias());
        if (!url.empty()) {
            CoroutineHandler::Start(StoreRead(std::move(url)));
            // The coroutine shows the result itself when it ends; falling through would show it
            // twice.
            return;
        }
        engine::Log::Debug("CheckVersionModule: no store address is set; the store is not asked");
    }
    ShowCheckResult();
}

engine::Routine CheckVersionModule::StoreRead(std::string url) {
    engine::net::WebRequestOptions options = engine::net::WebRequest::defaultOptions();
    options.requireTls = !KWBServiceSettings::settings().allow_http;
    options.maxBytes = kMaxPageBytes;
    auto request = engine::net::WebRequest::Get(std::move(url), options);
    while (!request->isDone())
        co_await engine::NextFrame{};
    if (request->isNetworkError() || request->isHttpError()) {
        engine::Log::Error("Check version on market fail! Error:" + request->error());
    } else {
        // Stamped as soon as a page arrives, even if no version is found in it. A failed request
        // does not reach this stamp.
        Utils::SetCurrentTimeToPref(dataLastCheckVersionPref);
        // The text is copied out because the request is released before the search, which can span
        // several frames.
        const std::string page = request->text();
        request.reset();
        const std::size_t at = page.find(kMarker);
        if (at != std::string::npos && at != 0) {
            // Only the 100 bytes after the marker are searched, which bounds the number of frames
            // spent below.
            const std::string window = page.substr(at + kMarker.size(), kWindow);
            // One probe a frame: the first '>' followed by a digit starts the version.
            for (std::size_t gt = window.find('>'); gt != std::string::npos; gt = window.find('>', gt + 1)) {
                const std::size_t first = gt + 1;
                if (first < window.size() && window[first] != '<' && window[first] >= '0' &&
                    window[first] <= '9') {
                    // The version ends at the next '<', so >1.4.2< yields "1.4.2". Without one,
                    // the rest of the window is taken and left for ParseVersion to judge.
                    const std::size_t end = window.find('<', first);
                    const std::string version =
                        window.substr(first, end == std::string::npos ? std::string::npos : end - first);
                    // Unreadable text leaves the preferences as they were, so an earlier demand
                    // stays in force.
                    if (ParseVersion(version))
                        Compare(version);
                    else
                        engine::Log::Warning(
                            "CheckVersionModule: the store's version text is not a version number");
                    break;
                }
                co_await engine::NextFrame{};
            }
        }
    }
    request.reset();
    ShowCheckResult();
}

void CheckVersionModule::Compare(const std::string& storeVersion) {
    // An installed version that is equal or higher withdraws the demand by deleting both keys.
    if (storeVersion.empty() || !IsBelow(engine::Application::version(), storeVersion)) {
        engine::PlayerPrefs::DeleteKey(firstRequereUpdatePref);
        engine::PlayerPrefs::DeleteKey(requereUpdateVersionPref);
    } else {
        engine::PlayerPrefs::SetString(requereUpdateVersionPref, storeVersion);
        // The first demand's time is kept when a still newer version appears, so a new release
        // does not restart the waiting period.
        if (!engine::PlayerPrefs::HasKey(firstRequereUpdatePref))
            Utils::SetCurrentTimeToPref(firstRequereUpdatePref);
    }
    if (!OnVersionChecked.empty()) OnVersionChecked.Raise(storeVersion);
}

void CheckVersionModule::ShowCheckResult() {
    if (!IsAvailableUpdateApp()) return;
    const bool passed = Utils::HasTimePassed(firstRequereUpdatePref, 14, false);
    WarningPanel* box = WarningPanel::ShowUpdateApplication();
    // Once the period has passed, cancelling the panel quits the application.
    if (passed) box->OnCancel(&engine::Application::Quit, false);
}

bool CheckVersionModule::IsAvailableUpdateApp() {
    const std::string stored = engine::PlayerPrefs::GetString(requereUpdateVersionPref, "");
    // Compared again with the running version, so a demand left from before an update no longer
    // shows the panel.
    return !stored.empty() && IsBelow(engine::Application::version(), stored);
}

// Accepts two to four dot-separated numbers in at most 20 characters. "1", "1..2", "1.2." and
// "1.2b" all give no value.
std::optional<std::vector<std::uint32_t>> CheckVersionModule::ParseVersion(std::string_view text) {
    if (text.empty() || text.size() > 20) return std::nullopt;
    std::vector<std::uint32_t> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part =
            text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
        // Nine digits reach at most 999999999, which fits 32 bits, so the sum below cannot
        // overflow. The last test refuses a fifth part.
        if (part.empty() || part.size() > 9 || parts.size() == 4) return std::nullopt;
        std::uint32_t value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + static_cast<std::uint32_t>(c - '0');
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2) return std::nullopt;
    return parts;
}

bool CheckVersionModule::IsBelow(std::string_view a, std::string_view b) {
    auto pa = ParseVersion(a);
    auto pb = ParseVersion(b);
    // Parts compare as numbers from the left, so 1.9 is below 1.10. A shorter equal prefix is
    // lower: 1.2 is below 1.2.0. If either text is unreadable the answer is false, and no update
    // is demanded.
    return pa && pb && *pa < *pb;
}

} // namespace KWB
