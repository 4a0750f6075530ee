/*
 * Checks each event's name, then raises it to the subscribed sinks, with the other Log overloads
 * building a field table for the core one. The first Log or AddOnLogEvent call starts the hub,
 * which hooks scene changes and schedules ReportStart. Until ReportStart runs, events are also
 * copied into a bounded list, which AddOnLogEvent replays to each new sink. After that the list is
 * gone, and late sinks receive only new events.
 */
#include "framework/bridges/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Utils.h"

#include <charconv>

namespace KWB {

int AnalyticsManager::game_mode = 0;

namespace {
const char* const kTag = "Analytics ► ";
bool s_initialised = false;
engine::Event<const std::string&, const AnalyticsManager::Fields*> s_onLogEvent;

// Events raised from the hub's first use to its first frame, for the sinks that subscribe during start-up.
struct Pending {
    std::string name;
    // Keeps a null table apart from an empty one, so the replay passes the same kind of pointer as
    // the first raise.
    bool hasFields = false;
    AnalyticsManager::Fields fields;
};
constexpr std::size_t kStartupLimit = 1024;
bool s_startup = false;
std::vector<Pending> s_startupEvents;

const bool s_reset = engine::StaticReset::Register([] {
    s_initialised = false;
    s_onLogEvent.Clear();
    s_startup = false;
    s_startupEvents.clear();
    AnalyticsManager::game_mode = 0;
});

template <class F> void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Utils::LogException(e, kTag);
    } catch (...) {
        Utils::LogException(std::current_exception(), kTag);
    }
}

void OnActiveSceneChanged(engine::Scene, engine::Scene next) {
    std::string name = next.name();
    // With game_mode 2, scene "Level" is reported as "Level_2"; at 0 the name stays as it is.
    if (AnalyticsManager::game_mode > 0) name += "_" + std::to_string(AnalyticsManager::game_mode);
    if (name.empty()) return;
    AnalyticsManager::Fields f{{"message", name}};
    AnalyticsManager::Log("LogScreen", &f);
}

template <class T> std::string Shortest(T x) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, r.ptr);
}

void ReportStart() {
    // Start-up is over: every start-up sink has had the events it missed.
    s_startup = false;
    s_startupEvents.clear();
    s_startupEvents.shrink_to_fit();
    AnalyticsManager::Log("StartApplication", nullptr);
}
} // namespace

void AnalyticsManager::EnsureInit() {
    if (s_initialised) return;
    // Set before the registrations, so a nested call cannot hook the scene event or queue
    // ReportStart twice.
    s_initialised = true;
    s_startup = true;
    engine::SceneManager::activeSceneChanged() += &OnActiveSceneChanged;
    NextFrameCall::Add(&ReportStart);
}

void AnalyticsManager::Log(const std::string& event_name, const Fields* fields) {
    EnsureInit();
    // Counts characters, not bytes: a name of 40 two-byte letters takes 80 bytes and still passes.
    const int length = CharCount(event_name);
    if (length < 1 || length > kNameLimit) {
        engine::Log::Error(std::string(kTag) + "Invalid parameter name: Param names can be 1.." +
                           std::to_string(kNameLimit) + " characters long!");
        return;
    }
    // Comes after the name check, so a bad name is logged on desktop platforms too.
    if (!engine::Application::isMobilePlatform()) return;
    // Kept even when sinks already listen, because others may still subscribe. Past the limit an
    // event is still raised but cannot be replayed.
    if (s_startup) {
        if (s_startupEvents.size() < kStartupLimit)
            s_startupEvents.push_back({event_name, fields != nullptr, fields ? *fields : Fields{}});
        else
            engine::Log::WarningOnce("analytics-startup",
                                     std::string(kTag) + "too many start-up events kept");
    }
    if (s_onLogEvent.empty()) return;
    Guarded([&] { s_onLogEvent.Raise(event_name, fields); });
}

void AnalyticsManager::Log(const std::string& event_name, const std::string& value) {
    if (value.empty()) {
        Log(event_name, static_cast<const Fields*>(nullptr));
        return;
    }
    Fields f{{"message", value}};
    Log(event_name, &f);
}

void AnalyticsManager::Log(const std::string& event_name, const std::string& field_name, Value value) {
    Fields f{{field_name, std::move(value)}};
    Log(event_name, &f);
}

void AnalyticsManager::AddOnLogEvent(EventHandler handler) {
    EnsureInit();
    if (!handler) return;
    s_onLogEvent += handler;
    if (!s_startup || s_startupEvents.empty()) return;
    // A sink that subscribes during start-up gets the events raised before it, in order.
    const std::size_t missed = s_startupEvents.size();
    for (std::size_t i = 0; i < missed && i < s_startupEvents.size(); ++i) {
        // A copy, since an event logged by the handler can grow the vector and move its elements.
        // Each call is guarded alone, so one failure does not end the replay.
        const Pending p = s_startupEvents[i];
        Guarded([&] { handler(p.name, p.hasFields ? &p.fields : nullptr); });
    }
}

void AnalyticsManager::RemoveOnLogEvent(const EventHandler& handler) {
    s_onLogEvent -= handler;
}

std::string AnalyticsManager::ConvertFieldsToString(const Fields* fields) {
    if (!fields) return {};
    std::string out;
    for (std::size_t i = 0; i < fields->size(); ++i) {
        if (i) out += ";";
        out += (*fields)[i].first + ":" + ValueText((*fields)[i].second);
    }
    return out;
}

std::string AnalyticsManager::ValueText(const Value& v) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return Shortest(f); }
        std::string operator()(double d) const { return Shortest(d); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
    };
    return std::visit(Visitor{}, v);
}

int AnalyticsManager::CharCount(const std::string& text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string AnalyticsManager::FirstChars(const std::string& text, int n) {
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Cuts at the first byte of character n + 1, so no character is split. For "éa" and n
            // = 1 the cut falls at byte 2 and leaves "é".
            if (seen == n) return text.substr(0, i);
            ++seen;
        }
    }
    return text;
}

} // namespace KWB
