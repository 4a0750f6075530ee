#pragma once
// The analytics hub: events with an optional table of named fields go to the subscribed sinks, on mobile
// platforms only. Names must be 1 to 40 characters. The hub reports "StartApplication" at the frame after its
// first use and "LogScreen" with the scene's name whenever the active scene changes. A sink that subscribes
// before that frame (the start-up sinks) first receives the events raised since the first use, so nothing
// raised while the first scene loads is lost.
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace KWB {

class AnalyticsManager {
public:
    /// A field value: none, an integer, a floating-point number, a text or a flag (sent as its text).
    using Value = std::variant<std::monostate, int, std::int64_t, float, double, std::string, bool>;
    /// Fields in the order they were given.
    using Fields = std::vector<std::pair<std::string, Value>>;
    using EventHandler = engine::Delegate<void(const std::string& event_name, const Fields* fields)>;

    static constexpr int kNameLimit = 40;

    /// Appended as "_N" to screen names while above 0.
    static int game_mode;

    /// The core: refuses invalid names, sends nothing off mobile platforms, else raises OnLogEvent (guarded).
    static void Log(const std::string& event_name, const Fields* fields);
    /// A non-empty value travels as the one field "message"; an empty one sends no fields.
    static void Log(const std::string& event_name, const std::string& value);
    static void Log(const std::string& event_name, const std::string& field_name, Value value);
    template <engine::NamedEnum E> static void Log(E event_name, const std::string& value) {
        Log(std::string(engine::EnumName(event_name)), value);
    }
    template <engine::NamedEnum E> static void Log(E event_name, const std::string& field_name, Value value) {
        Log(std::string(engine::EnumName(event_name)), field_name, std::move(value));
    }

    static void AddOnLogEvent(EventHandler handler);
    static void RemoveOnLogEvent(const EventHandler& handler);
    /// "key:value" entries joined by ";" (empty for no table).
    static std::string ConvertFieldsToString(const Fields* fields);
    /// The text form of a value ("" for none, "True"/"False" for flags).
    static std::string ValueText(const Value& v);
    /// Length in characters of UTF-8 text, and its first `n` characters.
    static int CharCount(const std::string& text);
    static std::string FirstChars(const std::string& text, int n);

private:
    static void EnsureInit();
};

} // namespace KWB
