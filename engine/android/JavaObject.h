#pragma once
// An object of the Java side. Stand-ins and test fakes derive from it and answer CallMethod and the
// field accessors; the program holds it by shared_ptr, and dropping the last reference releases it.
#include "engine/android/JavaException.h"
#include "engine/android/Value.h"

#include <string>
#include <vector>

namespace engine::android {

class JavaObject : public std::enable_shared_from_this<JavaObject> {
public:
    explicit JavaObject(std::string className) : m_className(std::move(className)) {}
    virtual ~JavaObject() = default;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    /// The Java class name of the object.
    const std::string& className() const { return m_className; }

    /// Runs an instance method; the default has none and throws JavaException (NoSuchMethodError).
    virtual Value CallMethod(const std::string& method, const std::vector<Value>& args);
    /// Reads an instance field; the default throws JavaException (NoSuchFieldError).
    virtual Value GetField(const std::string& field);
    /// Writes an instance field; the default throws JavaException (NoSuchFieldError).
    virtual void SetField(const std::string& field, const Value& value);

    /// Typed call: `obj->Call<int>("getBannerHeight")`, `obj->Call("show", 1, proxy)`.
    template <class R = void, class... A> R Call(const std::string& method, A&&... args) {
        Value v = CallMethod(method, std::vector<Value>{Value(std::forward<A>(args))...});
        if constexpr (!std::is_void_v<R>) return v.as<R>();
    }
    /// Typed field read.
    template <class R> R Get(const std::string& field) { return GetField(field).as<R>(); }

private:
    std::string m_className;
};

} // namespace engine::android
