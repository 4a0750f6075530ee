#include "engine/android/FakeJavaClass.h"

#include <algorithm>

namespace engine::android {

namespace {
int countOf(const std::vector<JavaCall>& calls, const std::string& method) {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](auto& c) { return c.method == method; }));
}
} // namespace

FakeJavaObject& FakeJavaObject::On(const std::string& method, Handler handler) {
    std::lock_guard lock(m_mutex);
    m_handlers[method] = std::move(handler);
    return *this;
}
FakeJavaObject& FakeJavaObject::Returns(const std::string& method, Value value) {
    return On(method, [value](const std::vector<Value>&) { return value; });
}
FakeJavaObject& FakeJavaObject::Field(const std::string& field, Value value) {
    std::lock_guard lock(m_mutex);
    m_fields[field] = std::move(value);
    return *this;
}

Value FakeJavaObject::CallMethod(const std::string& method, const std::vector<Value>& args) {
    Handler handler;
    {
        std::lock_guard lock(m_mutex);
        m_calls.push_back({method, args});
        auto it = m_handlers.find(method);
        if (it == m_handlers.end()) return JavaObject::CallMethod(method, args);
        handler = it->second;
    }
    return handler(args); // outside the lock: a handler may call back into the object
}
Value FakeJavaObject::GetField(const std::string& field) {
    std::lock_guard lock(m_mutex);
    m_calls.push_back({"get:" + field, {}});
    auto it = m_fields.find(field);
    if (it == m_fields.end()) return JavaObject::GetField(field);
    return it->second;
}
void FakeJavaObject::SetField(const std::string& field, const Value& value) {
    std::lock_guard lock(m_mutex);
    m_calls.push_back({"set:" + field, {value}});
    m_fields[field] = value;
}
std::vector<JavaCall> FakeJavaObject::calls() const {
    std::lock_guard lock(m_mutex);
    return m_calls;
}
int FakeJavaObject::CallCount(const std::string& method) const {
    std::lock_guard lock(m_mutex);
    return countOf(m_calls, method);
}
void FakeJavaObject::ClearCalls() {
    std::lock_guard lock(m_mutex);
    m_calls.clear();
}

FakeJavaClass& FakeJavaClass::OnStatic(const std::string& method, Handler handler) {
    std::lock_guard lock(m_mutex);
    m_handlers[method] = std::move(handler);
    return *this;
}
FakeJavaClass& FakeJavaClass::ReturnsStatic(const std::string& method, Value value) {
    return OnStatic(method, [value](const std::vector<Value>&) { return value; });
}
FakeJavaClass& FakeJavaClass::StaticField(const std::string& field, Value value) {
    std::lock_guard lock(m_mutex);
    m_fields[field] = std::move(value);
    return *this;
}
FakeJavaClass& FakeJavaClass::OnConstruct(Factory factory) {
    std::lock_guard lock(m_mutex);
    m_factory = std::move(factory);
    return *this;
}

Value FakeJavaClass::CallStaticMethod(const std::string& method, const std::vector<Value>& args) {
    Handler handler;
    {
        std::lock_guard lock(m_mutex);
        m_calls.push_back({method, args});
        auto it = m_handlers.find(method);
        if (it == m_handlers.end()) return JavaClass::CallStaticMethod(method, args);
        handler = it->second;
    }
    return handler(args);
}
Value FakeJavaClass::GetStaticField(const std::string& field) {
    std::lock_guard lock(m_mutex);
    m_calls.push_back({"get:" + field, {}});
    auto it = m_fields.find(field);
    if (it == m_fields.end()) return JavaClass::GetStaticField(field);
    return it->second;
}
void FakeJavaClass::SetStaticField(const std::string& field, const Value& value) {
    std::lock_guard lock(m_mutex);
    m_calls.push_back({"set:" + field, {value}});
    m_fields[field] = value;
}
std::shared_ptr<JavaObject> FakeJavaClass::Construct(const std::vector<Value>& args) {
    Factory factory;
    {
        std::lock_guard lock(m_mutex);
        m_calls.push_back({"<init>", args});
        factory = m_factory;
    }
    if (!factory) return JavaClass::Construct(args);
    return factory(args);
}
std::vector<JavaCall> FakeJavaClass::calls() const {
    std::lock_guard lock(m_mutex);
    return m_calls;
}
int FakeJavaClass::CallCount(const std::string& method) const {
    std::lock_guard lock(m_mutex);
    return countOf(m_calls, method);
}
void FakeJavaClass::ClearCalls() {
    std::lock_guard lock(m_mutex);
    m_calls.clear();
}

} // namespace engine::android
