/*
 * Answers static calls, field accesses and constructions from what the chainable setup methods
 * stored, logging each through m_recorder. When nothing is stored for a name, control passes to
 * the JavaClass default, which throws JavaException. Handlers and factories run with no lock held,
 * so they may call back into the same fake.
 */
#include "engine/android/FakeJavaClass.h"

namespace engine::android {

FakeJavaClass& FakeJavaClass::OnStatic(const std::string& method, Handler handler) {
    m_recorder.On(method, std::move(handler));
    return *this;
}

FakeJavaClass& FakeJavaClass::ReturnsStatic(const std::string& method, Value value) {
    return OnStatic(method, [value](const std::vector<Value>&) { return value; });
}

FakeJavaClass& FakeJavaClass::StaticField(const std::string& field, Value value) {
    m_recorder.Field(field, std::move(value));
    return *this;
}

FakeJavaClass& FakeJavaClass::OnConstruct(Factory factory) {
    std::lock_guard lock(m_mutex);
    m_factory = std::move(factory);
    return *this;
}

Value FakeJavaClass::CallStaticMethod(const std::string& method, const std::vector<Value>& args) {
    if (Handler handler = m_recorder.Call(method, args)) return handler(args);
    return JavaClass::CallStaticMethod(method, args);
}

Value FakeJavaClass::GetStaticField(const std::string& field) {
    if (auto v = m_recorder.Get(field)) return *v;
    return JavaClass::GetStaticField(field);
}

void FakeJavaClass::SetStaticField(const std::string& field, const Value& value) {
    m_recorder.Set(field, value);
}

std::shared_ptr<JavaObject> FakeJavaClass::Construct(const std::vector<Value>& args) {
    // Logged before the factory is looked up, so a construction that then throws is counted too.
    m_recorder.Record("<init>", args);
    Factory factory;
    {
        std::lock_guard lock(m_mutex);
        // Copied under the lock and run after it, so a factory may itself call OnConstruct or
        // Construct without deadlock.
        factory = m_factory;
    }
    if (!factory) return JavaClass::Construct(args);
    return factory(args);
}

} // namespace engine::android
