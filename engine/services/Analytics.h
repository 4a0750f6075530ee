#pragma once
// The outside analytics service: events with typed parameters and the current screen. On desktop the
// records go to "analytics.jsonl" in the data folder and to an in-memory record for tests.
#include "engine/services/detail/AnalyticsLog.h"

namespace engine::services {

class Analytics {
public:
    /// Logs an event with parameters in the given order.
    static void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters = {});
    /// Sets the current screen's name and class.
    static void SetCurrentScreen(const std::string& screenName, const std::string& screenClass);
    /// The sink (records for tests, file output switch).
    static AnalyticsLog& log();
};

} // namespace engine::services
