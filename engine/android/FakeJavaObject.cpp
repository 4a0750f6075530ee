/*
 * Lets a fake instance answer from its recorder first and fall back to the throwing JavaObject
 * defaults. The setup methods return the object itself so that they can be chained.
 */
#include "engine/android/FakeJavaObject.h"

namespace engine::android {

FakeJavaObject& FakeJavaObject::On(const std::string& method, Handler handler) {
    m_recorder.On(method, std::move(handler));
    return *this;
}

FakeJavaObject& FakeJavaObject::Returns(const std::string& method, Value value) {
    // The lambda owns its copy of the value and ignores the arguments, so every call gets the same
    // answer.
    return On(method, [value](const std::vector<Value>&) { return value; });
}

FakeJavaObject& FakeJavaObject::Field(const std::string& field, Value value) {
    m_recorder.Field(field, std::move(value));
    return *this;
}

Value FakeJavaObject::CallMethod(const std::string& method, const std::vector<Value>& args) {
    if (Handler handler = m_recorder.Call(method, args)) return handler(args);
    return JavaObject::CallMethod(method, args);
}

Value FakeJavaObject::GetField(const std::string& field) {
    if (auto v = m_recorder.Get(field)) return *v;
    return JavaObject::GetField(field);
}

void FakeJavaObject::SetField(const std::string& field, const Value& value) {
    m_recorder.Set(field, value);
}

} // namespace engine::android
