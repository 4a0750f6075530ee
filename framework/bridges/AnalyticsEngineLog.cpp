/*
 * Forwards hub events to the engine's analytics as custom events. Subscrbe sets the privacy
 * switches and registers Log, which then receives each event the hub raises. Log sends the
 * application start and close events bare, reduces a screen event to one field, and passes other
 * tables through Send and FieldOf.
 */
#include "framework/bridges/AnalyticsEngineLog.h"

#include "engine/services/EngineAnalytics.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/Utils.h"

#include <stdexcept>

namespace KWB::AnalyticsLog {

namespace {
const char* const kPrefix = "Engine analytics ► ";

// Texts, floats and ints keep a typed form; 64-bit integers, doubles and flags fall through to
// text, so true becomes "True". A null value throws, which makes Log drop the whole event and not
// just that field.
engine::services::AnalyticsValue FieldOf(const AnalyticsManager::Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* f = std::get_if<float>(&v)) return static_cast<double>(*f);
    if (auto* i = std::get_if<int>(&v)) return std::int32_t{*i};
    if (std::holds_alternative<std::monostate>(v)) throw std::invalid_argument("A field value is null");
    return AnalyticsManager::ValueText(v);
}

void Send(const std::string& name, const AnalyticsManager::Fields& fields) {
    std::vector<engine::services::AnalyticsParameter> table;
    table.reserve(fields.size());
    for (const auto& [key, value] : fields)
        table.push_back({key, FieldOf(value)});
    engine::services::EngineAnalytics::CustomEvent(name, std::move(table));
}
} // namespace

void AnalyticsEngineLog::Subscrbe() {
    AwakeStatic::Done(typeid(AnalyticsEngineLog));
    // Both switches come before the subscription because AddOnLogEvent may call Log at once with
    // the kept start-up events.
    engine::services::EngineAnalytics::LimitUserTracking(true);
    engine::services::EngineAnalytics::DeviceStatsEnabled(false);
    AnalyticsManager::AddOnLogEvent(&AnalyticsEngineLog::Log);
}

void AnalyticsEngineLog::Log(const std::string& _event, const AnalyticsManager::Fields* fields) {
    using engine::services::EngineAnalytics;
    try {
        if (_event == "CloseApplication" || _event == "StartApplication") {
            EngineAnalytics::CustomEvent(_event);
            return;
        }
        if (_event == "LogScreen") {
            if (!fields || fields->empty()) return;
            const AnalyticsManager::Value* message = nullptr;
            // The loop does not stop at a match, so with duplicate "message" fields the last one
            // is used.
            for (const auto& [key, value] : *fields)
                if (key == "message") message = &value;
            if (!message)
                throw std::out_of_range("The given key 'message' was not present in the dictionary.");
            // The screen name travels under the key "screen", and any other fields are left out.
            Send(_event, AnalyticsManager::Fields{{"screen", *message}});
            return;
        }
        if (!fields || fields->empty()) {
            EngineAnalytics::CustomEvent(_event);
            return;
        }
        Send(_event, *fields);
    } catch (const std::exception& e) {
        Utils::LogException(e, kPrefix);
    } catch (...) {
        Utils::LogException(std::current_exception(), kPrefix);
    }
}

} // namespace KWB::AnalyticsLog
