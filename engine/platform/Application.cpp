/*
 * Keeps the process-wide application state in file statics and turns outside notifications into
 * component callbacks and events. Pause and focus reports only join s_pending; DeliverPending
 * later drains that queue in arrival order, calling the components first and then raising the
 * matching event. Quitting is split in a similar way: Quit passes a request to the engine, and
 * DeliverQuit runs the callbacks and the event. Platform, identity, path, link and network queries
 * are forwarded to other classes. A static reset puts the mutable state back to its starting
 * values.
 */
#include "engine/platform/Application.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Paths.h"
#include "engine/platform/UrlOpener.h"

#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

int Application::targetFrameRate = -1;
bool Application::runInBackground = false;

namespace {
Event<bool> s_focus, s_pause;
Event<> s_quitting;
std::vector<std::pair<bool, bool>> s_pending; // (isPause, value)
bool s_focused = true;
std::optional<SystemLanguage> s_language;
const bool s_reset = StaticReset::Register([] {
    s_focus.Clear();
    s_pause.Clear();
    s_quitting.Clear();
    // Changes still queued at a reset are dropped without being delivered.
    s_pending.clear();
    s_focused = true;
    s_language.reset();
    // These two repeat the initialisers above, so a changed default has to be changed in both
    // places.
    Application::targetFrameRate = -1;
    Application::runInBackground = false;
});

// Outside Chinese, only the first two characters are looked up: "ru_RU.UTF-8" gives "ru" and so
// Russian. The match is case-sensitive, and a code that is not in the table gives Unknown.
SystemLanguage fromLocale(std::string_view loc) {
    static const std::pair<std::string_view, SystemLanguage> table[] = {
        {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},
        {"eu", SystemLanguage::Basque},     {"be", SystemLanguage::Belarusian},
        {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},
        {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},
        {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},     {"el", SystemLanguage::Greek},
        {"he", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hungarian},
        {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
        {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},
        {"no", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},
        {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
        {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian},
        {"sk", SystemLanguage::Slovak},     {"sl", SystemLanguage::Slovenian},
        {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
        {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
        {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese}};
    if (loc.empty() || loc == "C" || loc == "POSIX") return SystemLanguage::English;
    // Chinese is decided before the table because two letters cannot tell the scripts apart:
    // "zh_TW.UTF-8" gives ChineseTraditional, while "zh_CN.UTF-8" and a plain "zh" give
    // ChineseSimplified.
    if (loc.starts_with("zh")) {
        bool trad = loc.find("TW") != std::string_view::npos || loc.find("HK") != std::string_view::npos;
        return trad ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    std::string_view code = loc.substr(0, 2);
    for (auto& [c, l] : table)
        if (c == code) return l;
    return SystemLanguage::Unknown;
}
} // namespace

RuntimePlatform Application::platform() {
    return Engine::config().platform;
}
bool Application::isEditor() {
    return Engine::config().editor;
}
bool Application::isMobilePlatform() {
    auto p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
const std::string& Application::version() {
    return ProjectSettings::version();
}
const std::string& Application::identifier() {
    return ProjectSettings::identifier();
}
const std::string& Application::productName() {
    return ProjectSettings::productName();
}
const std::string& Application::companyName() {
    return ProjectSettings::companyName();
}
std::string Application::engineName() {
    return "gorva-engine";
}
std::string Application::engineVersion() {
    return "gorva-engine 0.1";
}

// A language set through the overload below wins. Otherwise the environment is read afresh on each
// call, and the first variable that is set and not empty decides, even when it maps to Unknown.
SystemLanguage Application::systemLanguage() {
    (void)s_reset;
    if (s_language) return *s_language;
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return fromLocale(v);
    return SystemLanguage::English;
}
// Stays in force until the static reset; a later call can replace it but not return to the
// environment.
void Application::systemLanguage(SystemLanguage l) {
    s_language = l;
}

std::string Application::persistentDataPath() {
    return Paths::persistentDataPath().string();
}
std::string Application::temporaryCachePath() {
    return Paths::temporaryCachePath().string();
}

NetworkReachability Application::internetReachability() {
    return Reachability::internetReachability();
}
bool Application::OpenURL(std::string_view url) {
    return UrlOpener::Open(url);
}

void Application::Quit() {
    Engine::RequestQuit();
}
// Changes when DeliverPending handles the entry, not at the moment NotifyFocus is called.
bool Application::isFocused() {
    return s_focused;
}

// Equal reports in a row are not merged: each one is queued and delivered.
void Application::NotifyPause(bool paused) {
    s_pending.emplace_back(true, paused);
}
void Application::NotifyFocus(bool focused) {
    s_pending.emplace_back(false, focused);
}

Event<bool>& Application::focusChanged() {
    return s_focus;
}
Event<bool>& Application::pauseChanged() {
    return s_pause;
}
Event<>& Application::quitting() {
    return s_quitting;
}

void Application::DeliverPending() {
    // Taking the queue out first lets a callback call NotifyPause or NotifyFocus while the loop
    // runs: the new entry waits in s_pending for the next delivery and does not disturb the
    // iteration.
    auto pending = std::move(s_pending);
    s_pending.clear();
    for (const auto& entry : pending) {
        const bool value = entry.second; // a plain name: lambdas capture it
        if (entry.first) {
            Lifecycle::Broadcast([value](Component* c) {
                Lifecycle::Call(c, "OnApplicationPause", [c, value] { c->OnApplicationPause(value); });
            });
            s_pause.Raise(value);
        } else {
            // Set before the broadcast, so isFocused() already agrees with the value the callbacks
            // receive.
            s_focused = value;
            Lifecycle::Broadcast([value](Component* c) {
                Lifecycle::Call(c, "OnApplicationFocus", [c, value] { c->OnApplicationFocus(value); });
            });
            s_focus.Raise(value);
        }
    }
}

// Has no guard of its own: a second call would run the callbacks and raise the event again, so the
// end of the run must call it just once.
void Application::DeliverQuit() {
    Lifecycle::Broadcast(
        [](Component* c) { Lifecycle::Call(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); }); });
    s_quitting.Raise();
}

} // namespace engine
