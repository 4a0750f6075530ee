/*
 * Keeps the handlers, the field values and one call log behind a single mutex. Calls, reads and
 * writes add their log entry and touch their table under the same lock, so the log order matches
 * the order in which they took effect. Setup through On and Field leaves no entry.
 */
#include "engine/android/FakeJavaRecorder.h"

#include <algorithm>

namespace engine::android {

void FakeJavaRecorder::On(const std::string& method, Handler handler) {
    std::lock_guard lock(m_mutex);
    m_handlers[method] = std::move(handler);
}

void FakeJavaRecorder::Field(const std::string& field, Value value) {
    std::lock_guard lock(m_mutex);
    m_fields[field] = std::move(value);
}

FakeJavaRecorder::Handler FakeJavaRecorder::Call(const std::string& method, const std::vector<Value>& args) {
    std::lock_guard lock(m_mutex);
    // Logged before the lookup, so calls of unknown methods show up as well.
    m_calls.push_back({method, args});
    auto it = m_handlers.find(method);
    // Returns a copy, so the caller can run it unlocked even if On replaces the handler meanwhile.
    return it == m_handlers.end() ? Handler() : it->second;
}

std::optional<Value> FakeJavaRecorder::Get(const std::string& field) {
    std::lock_guard lock(m_mutex);
    // The prefix keeps reads apart from methods: reading "level" counts under "get:level", even
    // when the field is not set.
    m_calls.push_back({"get:" + field, {}});
    auto it = m_fields.find(field);
    if (it == m_fields.end()) return std::nullopt;
    return it->second;
}

void FakeJavaRecorder::Set(const std::string& field, const Value& value) {
    std::lock_guard lock(m_mutex);
    m_calls.push_back({"set:" + field, {value}});
    m_fields[field] = value;
}

void FakeJavaRecorder::Record(const std::string& method, const std::vector<Value>& args) {
    std::lock_guard lock(m_mutex);
    m_calls.push_back({method, args});
}

std::vector<JavaCall> FakeJavaRecorder::calls() const {
    std::lock_guard lock(m_mutex);
    return m_calls;
}

int FakeJavaRecorder::CallCount(const std::string& method) const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(
        std::count_if(m_calls.begin(), m_calls.end(), [&](const JavaCall& c) { return c.method == method; }));
}

void FakeJavaRecorder::ClearCalls() {
    std::lock_guard lock(m_mutex);
    m_calls.clear();
}

} // namespace engine::android
