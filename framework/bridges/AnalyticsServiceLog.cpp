/*
 * Converts hub events to typed parameters for the analytics service. Subscribe registers Log with
 * the hub, which may replay earlier events during that call. Log sends the start and close events
 * bare, turns a screen event into the current screen, and builds a parameter list through
 * ParameterOf for the rest. A value that cannot be converted throws, and the event is then dropped
 * whole.
 */
#include "framework/bridges/AnalyticsServiceLog.h"

#include "engine/services/Analytics.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/Utils.h"

#include <limits>
#include <stdexcept>

namespace KWB::AnalyticsLog {

namespace {
const char* const kPrefix = "Analytics service ► ";

std::string Trim(const std::string& s) {
    const char* ws = " \t\n\r\f\v";
    const auto b = s.find_first_not_of(ws);
    // Text made only of white space becomes empty.
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// A missing value is sent as 0. Flags have no case of their own and reach the text branch as
// "True" or "False".
engine::services::AnalyticsValue ParameterOf(const AnalyticsManager::Value& v) {
    if (std::holds_alternative<std::monostate>(v)) return std::int32_t{0};
    if (auto* i = std::get_if<int>(&v)) return std::int32_t{*i};
    if (auto* l = std::get_if<std::int64_t>(&v)) {
        // Only 32-bit integers are sent, so 3000000000 throws here instead of wrapping to a
        // negative number.
        if (*l < std::numeric_limits<std::int32_t>::min() || *l > std::numeric_limits<std::int32_t>::max())
            throw std::overflow_error("Value was either too large or too small for an Int32.");
        return static_cast<std::int32_t>(*l);
    }
    if (auto* f = std::get_if<float>(&v)) return static_cast<double>(*f);
    if (auto* d = std::get_if<double>(&v)) return *d;
    // Trimmed before measuring, so surrounding blanks do not use up the 100 characters.
    std::string text = Trim(AnalyticsManager::ValueText(v));
    if (AnalyticsManager::CharCount(text) > AnalyticsServiceLog::param_value_length_limit)
        text = AnalyticsManager::FirstChars(text, AnalyticsServiceLog::param_value_length_limit);
    return text;
}
} // namespace

void AnalyticsServiceLog::Subscribe() {
    AwakeStatic::Done(typeid(AnalyticsServiceLog));
    AnalyticsManager::AddOnLogEvent(&AnalyticsServiceLog::Log);
}

void AnalyticsServiceLog::Log(const std::string& _event, const AnalyticsManager::Fields* fields) {
    using engine::services::Analytics;
    try {
        std::string name = _event;
        // The hub already refuses names above 40 characters, so this cut matters only for direct
        // calls to Log.
        if (AnalyticsManager::CharCount(name) > event_param_name_limit)
            name = AnalyticsManager::FirstChars(name, event_param_name_limit);
        if (name == "CloseApplication" || name == "StartApplication") {
            Analytics::LogEvent(name);
            return;
        }
        if (name == "LogScreen") {
            if (!fields) throw std::invalid_argument("LogScreen without fields");
            // The first "message" field wins, and the return skips the remaining ones. An empty
            // table, or one without that key, ends in the exception below.
            for (const auto& [key, value] : *fields)
                if (key == "message") {
                    Analytics::SetCurrentScreen(AnalyticsManager::ValueText(value), "game.scene");
                    return;
                }
            throw std::out_of_range("The given key 'message' was not present in the dictionary.");
        }
        if (!fields || fields->empty()) {
            Analytics::LogEvent(name);
            return;
        }
        std::vector<engine::services::AnalyticsParameter> params;
        params.reserve(fields->size());
        for (const auto& [key, value] : *fields)
            params.push_back({key, ParameterOf(value)});
        Analytics::LogEvent(name, std::move(params));
    } catch (const std::exception& e) {
        Utils::LogException(e, kPrefix);
    } catch (...) {
        Utils::LogException(std::current_exception(), kPrefix);
    }
}

} // namespace KWB::AnalyticsLog
