#pragma once
// The sink for the outside analytics service: typed parameters, text values trimmed and cut to 100
// characters, "LogScreen" as the current screen.
#include "framework/bridges/AnalyticsManager.h"

namespace KWB::AnalyticsLog {

class AnalyticsServiceLog {
public:
    static constexpr int event_param_name_limit = 40;
    static constexpr int param_value_length_limit = 100;

    /// Start-up hook: subscribes Log to the hub.
    static void Subscribe();
    /// Sends one event (guarded: a failure drops the event with a log line).
    static void Log(const std::string& _event, const AnalyticsManager::Fields* fields);
};

} // namespace KWB::AnalyticsLog
