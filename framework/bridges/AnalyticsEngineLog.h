#pragma once
// The sink for the engine's own analytics: custom events with a field table of texts, floats and ints.
#include "framework/bridges/AnalyticsManager.h"

namespace KWB::AnalyticsLog {

class AnalyticsEngineLog {
public:
    /// Start-up hook: limits user tracking, switches device statistics off and subscribes Log to the hub.
    static void Subscrbe();
    /// Sends one custom event (guarded: a failure drops the event with a log line).
    static void Log(const std::string& _event, const AnalyticsManager::Fields* fields);
};

} // namespace KWB::AnalyticsLog
