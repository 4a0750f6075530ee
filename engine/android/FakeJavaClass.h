#pragma once
// A recording Java class for tests and stand-ins: static methods answer from handlers or fixed
// values, static fields from a table, Construct from a factory (by default a FakeJavaObject).
// Every call is recorded. Unknown methods throw JavaException (NoSuchMethodError). Thread-safe.
#include "engine/android/FakeJavaObject.h"
#include "engine/android/JavaClass.h"

#include <memory>
#include <mutex>

namespace engine::android {

class FakeJavaClass : public JavaClass {
public:
    using Handler = FakeJavaObject::Handler;
    using Factory = std::function<std::shared_ptr<JavaObject>(const std::vector<Value>& args)>;

    explicit FakeJavaClass(std::string name) : JavaClass(std::move(name)) {}

    /// Answers a static method with a handler.
    FakeJavaClass& OnStatic(const std::string& method, Handler handler);
    /// Answers a static method with a fixed value (null for void methods).
    FakeJavaClass& ReturnsStatic(const std::string& method, Value value);
    /// Sets a static field.
    FakeJavaClass& StaticField(const std::string& field, Value value);
    /// Makes instances with `factory`; without one, Construct throws.
    FakeJavaClass& OnConstruct(Factory factory);

    /// Records the call; answers its handler, else as an unknown method.
    Value CallStaticMethod(const std::string& method, const std::vector<Value>& args) override;
    /// Records the read; answers the field, else as an unknown field.
    Value GetStaticField(const std::string& field) override;
    /// Records the write and stores the value.
    void SetStaticField(const std::string& field, const Value& value) override;
    /// Records "<init>"; answers the factory's object, else as a class without constructor.
    std::shared_ptr<JavaObject> Construct(const std::vector<Value>& args) override;

    /// Every static call and construction so far, in order.
    std::vector<JavaCall> calls() const { return m_recorder.calls(); }
    /// How many calls of `method` ("<init>" for constructions) were made.
    int CallCount(const std::string& method) const { return m_recorder.CallCount(method); }
    /// Forgets the calls so far.
    void ClearCalls() { m_recorder.ClearCalls(); }

private:
    FakeJavaRecorder m_recorder;
    mutable std::mutex m_mutex; ///< guards m_factory
    Factory m_factory;
};

} // namespace engine::android
