#pragma once
// Logging with levels and sinks. Lines go to stderr (at or above the threshold) and to every sink.
// Tests capture lines through a sink (see engine/testing/EngineFixture.h).
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Exception, None };

struct LogEntry {
    LogLevel level;
    std::string text;
    std::string stack; ///< Stack text where known (may be empty).
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    /// A line at debug level (shown with --log-level debug).
    static void Debug(std::string_view text);
    /// A line at info level.
    static void Info(std::string_view text);
    /// A line at warning level.
    static void Warning(std::string_view text);
    /// A line at error level.
    static void Error(std::string_view text);
    /// Logs "prefix Type - message" (prefix may be empty) at exception level.
    static void Exception(const std::exception& e, std::string_view prefix = {});
    /// A line at `level`, with stack text where known.
    static void Write(LogLevel level, std::string_view text, std::string_view stack = {});

    /// Logs a warning once per distinct key for the life of the engine (reset with the statics).
    static void WarningOnce(std::string_view key, std::string_view text);

    /// Adds a sink; returns an id for RemoveSink. Sinks are called on the writing thread.
    /// @warning A sink must not write to the log: it would be called again without end.
    static int AddSink(Sink sink);
    /// Removes a sink added by AddSink.
    static void RemoveSink(int id);

    /// Lines below this level are not printed to stderr (sinks still see them).
    static void SetConsoleLevel(LogLevel level);
    /// The stderr threshold.
    static LogLevel ConsoleLevel();
    /// Reads a lower-case level name ("debug" .. "exception", "none"); false when unknown.
    static bool ParseLevel(std::string_view name, LogLevel& out);

    /// Demangled dynamic type name of an exception, without namespaces ("InvalidOperationException").
    static std::string TypeName(const std::exception& e);

    /// Clears once-keys and sinks; the console level stays.
    static void ResetForTests();
};

} // namespace engine
