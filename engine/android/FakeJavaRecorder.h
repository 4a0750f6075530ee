#pragma once
// What a fake Java class or object shares: answers by method name, a field table and the log of every
// call. Thread-safe; handlers run outside the lock so that they may call back.
#include "engine/android/JavaCall.h"
#include "engine/android/Value.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine::android {

class FakeJavaRecorder {
public:
    using Handler = std::function<Value(const std::vector<Value>& args)>;

    /// Answers `method` with `handler` from now on.
    void On(const std::string& method, Handler handler);
    /// Sets a field value (not recorded as a call).
    void Field(const std::string& field, Value value);

    /// Records a call and answers its handler, or null when the method has none.
    Handler Call(const std::string& method, const std::vector<Value>& args);
    /// Records a read ("get:field") and answers the field, or nothing when it is not set.
    std::optional<Value> Get(const std::string& field);
    /// Records a write ("set:field") and stores the value.
    void Set(const std::string& field, const Value& value);
    /// Records a call without looking for a handler (constructors).
    void Record(const std::string& method, const std::vector<Value>& args);

    /// Every call so far, in order.
    std::vector<JavaCall> calls() const;
    /// How many calls of `method` were recorded.
    int CallCount(const std::string& method) const;
    /// Forgets the recorded calls.
    void ClearCalls();

private:
    mutable std::mutex m_mutex;
    std::map<std::string, Handler, std::less<>> m_handlers;
    std::map<std::string, Value, std::less<>> m_fields;
    std::vector<JavaCall> m_calls;
};

} // namespace engine::android
