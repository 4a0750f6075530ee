#pragma once
// The desktop sink of the analytics services: each record is appended as one JSON line to a file in
// the data folder and kept in memory for tests. Thread-safe; a write failure logs one warning.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine::services {

using AnalyticsValue = std::variant<std::int32_t, double, std::string, bool>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

struct AnalyticsRecord {
    std::string kind; ///< "event", "screen", "custom", "limitUserTracking", "deviceStats"
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

class AnalyticsLog {
public:
    /// A sink writing to `fileName` inside Paths::persistentDataPath().
    explicit AnalyticsLog(std::string fileName) : m_fileName(std::move(fileName)) {}

    /// Records and appends one line {"time","kind","name","params"} (parameters in the given order).
    void Append(AnalyticsRecord record);
    /// The records kept in memory (the last 10000).
    std::vector<AnalyticsRecord> records() const;
    /// Forgets the recorded events.
    void Clear();
    /// Turns the file output on or off (on by default); the memory record is always kept.
    void SetFileOutput(bool on);
    /// The file path in the current data folder.
    std::string filePath() const;

private:
    std::string m_fileName;
    bool m_fileOutput = true;
    std::vector<AnalyticsRecord> m_records;
};

} // namespace engine::services
