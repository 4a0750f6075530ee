#include "engine/core/Log.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>
#include <typeinfo>
#include <vector>

namespace engine {

namespace {
struct LogState {
    std::recursive_mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    std::set<std::string, std::less<>> once;
    int nextId = 1;
    LogLevel console = LogLevel::Info;
};
LogState& state() {
    static LogState s;
    return s;
}
const char* levelName(LogLevel l) {
    switch (l) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Exception:
        return "exception";
    default:
        return "";
    }
}
} // namespace

void Log::Write(LogLevel level, std::string_view text, std::string_view stack) {
    auto& s = state();
    LogEntry entry{level, std::string(text), std::string(stack)};
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (level >= s.console && s.console != LogLevel::None)
            std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()), text.data());
        for (auto& [id, sink] : s.sinks)
            sinks.push_back(sink);
    }
    for (auto& sink : sinks)
        sink(entry);
}

void Log::Debug(std::string_view t) {
    Write(LogLevel::Debug, t);
}
void Log::Info(std::string_view t) {
    Write(LogLevel::Info, t);
}
void Log::Warning(std::string_view t) {
    Write(LogLevel::Warning, t);
}
void Log::Error(std::string_view t) {
    Write(LogLevel::Error, t);
}

std::string Log::TypeName(const std::exception& e) {
    const char* mangled = typeid(e).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> dem(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                               std::free);
    std::string name = status == 0 && dem ? dem.get() : mangled;
    auto pos = name.rfind("::");
    if (pos != std::string::npos) name = name.substr(pos + 2);
    return name;
}

void Log::Exception(const std::exception& e, std::string_view prefix) {
    std::string line;
    if (!prefix.empty()) {
        line += prefix;
        line += ' ';
    }
    line += TypeName(e);
    line += " - ";
    line += e.what();
    Write(LogLevel::Exception, line);
}

void Log::WarningOnce(std::string_view key, std::string_view text) {
    {
        auto& s = state();
        std::lock_guard lock(s.mutex);
        if (!s.once.emplace(key).second) return;
    }
    Warning(text);
}

int Log::AddSink(Sink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.emplace_back(s.nextId, std::move(sink));
    return s.nextId++;
}

void Log::RemoveSink(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](auto& p) { return p.first == id; });
}

void Log::SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().console = level;
}

LogLevel Log::ConsoleLevel() {
    std::lock_guard lock(state().mutex);
    return state().console;
}

bool Log::ParseLevel(std::string_view name, LogLevel& out) {
    static constexpr std::pair<std::string_view, LogLevel> table[] = {
        {"debug", LogLevel::Debug}, {"info", LogLevel::Info},           {"warning", LogLevel::Warning},
        {"error", LogLevel::Error}, {"exception", LogLevel::Exception}, {"none", LogLevel::None}};
    for (auto& [n, l] : table)
        if (n == name) {
            out = l;
            return true;
        }
    return false;
}

void Log::ResetForTests() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.clear();
    s.once.clear();
}

} // namespace engine
