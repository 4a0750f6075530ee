#pragma once
// A class of the Java side, registered with JavaBridge by its full name ("a.b.C", inner classes as
// "a.b.C$D"). Stand-ins and fakes answer the static methods and fields and make instances.
#include "engine/android/JavaObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::android {

class JavaClass : public std::enable_shared_from_this<JavaClass> {
public:
    explicit JavaClass(std::string name) : m_name(std::move(name)) {}
    virtual ~JavaClass() = default;
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;

    /// The Java class name.
    const std::string& name() const { return m_name; }

    /// Runs a static method; the default throws JavaException (NoSuchMethodError).
    virtual Value CallStaticMethod(const std::string& method, const std::vector<Value>& args);
    /// Reads a static field; the default throws JavaException (NoSuchFieldError).
    virtual Value GetStaticField(const std::string& field);
    /// Writes a static field; the default throws JavaException (NoSuchFieldError).
    virtual void SetStaticField(const std::string& field, const Value& value);
    /// Makes an instance; the default throws JavaException (no constructor).
    virtual std::shared_ptr<JavaObject> Construct(const std::vector<Value>& args);

    /// Typed static call: `cls->CallStatic<int>("filterInstalledApps", text)`.
    template <class R = void, class... A> R CallStatic(const std::string& method, A&&... args) {
        Value v = CallStaticMethod(method, std::vector<Value>{Value(std::forward<A>(args))...});
        if constexpr (!std::is_void_v<R>) return v.as<R>();
    }
    /// Typed static field read: `cls->GetStatic<int>("SDK_INT")`.
    template <class R> R GetStatic(const std::string& field) { return GetStaticField(field).as<R>(); }
    /// Makes an instance with arguments; never answers null (a failure throws JavaException).
    template <class... A> std::shared_ptr<JavaObject> New(A&&... args) {
        auto obj = Construct(std::vector<Value>{Value(std::forward<A>(args))...});
        if (!obj) throw JavaException("java.lang.InstantiationException: " + m_name);
        return obj;
    }

private:
    std::string m_name;
};

} // namespace engine::android
