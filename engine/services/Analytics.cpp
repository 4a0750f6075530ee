#include "engine/services/Analytics.h"

#include "engine/core/StaticReset.h"
#include "engine/services/EngineAnalytics.h"

#include <atomic>

namespace engine::services {

namespace {
std::atomic<bool> g_limit{false};
std::atomic<bool> g_deviceStats{true};
const bool g_reset = StaticReset::Register([] {
    Analytics::log().Clear();
    EngineAnalytics::log().Clear();
    g_limit = false;
    g_deviceStats = true;
});
} // namespace

AnalyticsLog& Analytics::log() {
    (void)g_reset;
    static AnalyticsLog sink("analytics.jsonl");
    return sink;
}

void Analytics::LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
    log().Append({"event", name, std::move(parameters)});
}

void Analytics::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    log().Append({"screen", screenName, {{"class", screenClass}}});
}

AnalyticsLog& EngineAnalytics::log() {
    static AnalyticsLog sink("engine_analytics.jsonl");
    return sink;
}

void EngineAnalytics::CustomEvent(const std::string& name, std::vector<AnalyticsParameter> fields) {
    log().Append({"custom", name, std::move(fields)});
}

void EngineAnalytics::LimitUserTracking(bool limit) {
    g_limit = limit;
    log().Append({"limitUserTracking", "", {{"value", limit}}});
}

bool EngineAnalytics::limitUserTracking() {
    return g_limit;
}

void EngineAnalytics::DeviceStatsEnabled(bool enabled) {
    g_deviceStats = enabled;
    log().Append({"deviceStats", "", {{"value", enabled}}});
}

bool EngineAnalytics::deviceStatsEnabled() {
    return g_deviceStats;
}

} // namespace engine::services
