/*
 * Turns analytics calls into records and appends them to one of two separate sinks, one per
 * service. The two switches are atomics, so threads may read and set them without a lock, and
 * setting one also writes a record. A registered reset empties both sinks and puts the switches
 * back to their defaults.
 */
#include "engine/services/Analytics.h"

#include "engine/core/StaticReset.h"
#include "engine/services/EngineAnalytics.h"

#include <atomic>

namespace engine::services {

namespace {
std::atomic<bool> s_limit{false};
std::atomic<bool> s_deviceStats{true};
const bool s_reset = StaticReset::Register([] {
    Analytics::log().Clear();
    EngineAnalytics::log().Clear();
    s_limit = false;
    s_deviceStats = true;
});
} // namespace

AnalyticsLog& Analytics::log() {
    (void)s_reset;
    // Built on first use, so the reset callback can reach it whatever the order of static
    // construction.
    static AnalyticsLog sink("analytics.jsonl");
    return sink;
}

void Analytics::LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
    log().Append({"event", name, std::move(parameters)});
}

void Analytics::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    // The screen's name becomes the record's name; its class travels as the single parameter.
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
    s_limit = limit;
    log().Append({"limitUserTracking", "", {{"value", limit}}});
}

bool EngineAnalytics::limitUserTracking() {
    return s_limit;
}

void EngineAnalytics::DeviceStatsEnabled(bool enabled) {
    s_deviceStats = enabled;
    log().Append({"deviceStats", "", {{"value", enabled}}});
}

bool EngineAnalytics::deviceStatsEnabled() {
    return s_deviceStats;
}

} // namespace engine::services
