#pragma once
// The engine's own analytics: custom events, limited user tracking, device statistics. On desktop the
// records go to "engine_analytics.jsonl" in the data folder and to an in-memory record for tests.
#include "engine/services/detail/AnalyticsLog.h"

namespace engine::services {

class EngineAnalytics {
public:
    /// Logs a custom event with an optional field table.
    static void CustomEvent(const std::string& name, std::vector<AnalyticsParameter> fields = {});
    /// Limits user tracking (recorded; the desktop sends nothing anyway).
    static void LimitUserTracking(bool limit);
    /// The last LimitUserTracking value.
    static bool limitUserTracking();
    /// Turns device statistics on or off.
    static void DeviceStatsEnabled(bool enabled);
    /// The last DeviceStatsEnabled value.
    static bool deviceStatsEnabled();
    /// The log the events are written to.
    static AnalyticsLog& log();
};

} // namespace engine::services
