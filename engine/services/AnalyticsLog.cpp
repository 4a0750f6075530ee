/*
 * Turns a record into one line of JSON, appends it to the sink's file and keeps the record in
 * memory. The line is built before the lock is taken; the file write and the memory change then
 * share one hold of it, so both see records in the same order.
 */
#include "engine/services/detail/AnalyticsLog.h"

#include "engine/core/Log.h"
#include "engine/formats/Files.h"
#include "engine/platform/Paths.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine::services {

namespace {
std::mutex s_mutex; // one lock for every sink keeps the lines of one file whole

std::string utcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    // Fills the local tm rather than a shared one, which matters because this runs outside the
    // lock.
    gmtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return buf;
}
} // namespace

void AnalyticsLog::Append(AnalyticsRecord record) {
    nlohmann::ordered_json line;
    line["time"] = utcNow();
    line["kind"] = record.kind;
    line["name"] = record.name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // A repeated parameter name keeps only its last value in the line, while the memory record
    // keeps both.
    for (auto& p : record.parameters)
        std::visit([&](auto& v) { params[p.name] = v; }, p.value);
    line["params"] = std::move(params);

    std::lock_guard lock(s_mutex);
    if (m_fileOutput) {
        auto path = Paths::persistentDataPath() / m_fileName;
        // The replace handler substitutes invalid UTF-8; the default handler would throw.
        if (!Files::AppendText(
                path, line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n'))
            Log::WarningOnce("analytics:" + m_fileName, "Analytics: cannot append to " + path.string());
    }
    // Dropping the oldest first holds memory at 10000 records; the file is not trimmed.
    if (m_records.size() >= 10000) m_records.erase(m_records.begin());
    m_records.push_back(std::move(record));
}

std::vector<AnalyticsRecord> AnalyticsLog::records() const {
    std::lock_guard lock(s_mutex);
    return m_records;
}

// Also turns file output back on, and leaves the file on disk as it is.
void AnalyticsLog::Clear() {
    std::lock_guard lock(s_mutex);
    m_records.clear();
    m_fileOutput = true;
}

void AnalyticsLog::SetFileOutput(bool on) {
    std::lock_guard lock(s_mutex);
    m_fileOutput = on;
}

std::string AnalyticsLog::filePath() const {
    return (Paths::persistentDataPath() / m_fileName).string();
}

} // namespace engine::services
