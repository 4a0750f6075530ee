#pragma once
// A recording Java object for tests and stand-ins: methods answer from handlers or fixed values, fields
// from a table; every call is recorded. Thread-safe.
#include "engine/android/FakeJavaRecorder.h"
#include "engine/android/JavaObject.h"

namespace engine::android {

class FakeJavaObject : public JavaObject {
public:
    using Handler = FakeJavaRecorder::Handler;

    explicit FakeJavaObject(std::string className) : JavaObject(std::move(className)) {}

    /// Answers `method` with a handler.
    FakeJavaObject& On(const std::string& method, Handler handler);
    /// Answers `method` with a fixed value (null for void methods).
    FakeJavaObject& Returns(const std::string& method, Value value);
    /// Sets a field value.
    FakeJavaObject& Field(const std::string& field, Value value);

    /// Records the call; answers its handler, else as an unknown method.
    Value CallMethod(const std::string& method, const std::vector<Value>& args) override;
    /// Records the read; answers the field, else as an unknown field.
    Value GetField(const std::string& field) override;
    /// Records the write and stores the value.
    void SetField(const std::string& field, const Value& value) override;

    /// Every call so far, in order.
    std::vector<JavaCall> calls() const { return m_recorder.calls(); }
    /// How many calls of `method` were made.
    int CallCount(const std::string& method) const { return m_recorder.CallCount(method); }
    /// Forgets the calls so far.
    void ClearCalls() { m_recorder.ClearCalls(); }

private:
    FakeJavaRecorder m_recorder;
};

} // namespace engine::android
