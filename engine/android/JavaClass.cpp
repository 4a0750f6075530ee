/*
 * Supplies the throwing defaults of JavaObject, JavaProxy and JavaClass, which are reached when a
 * derived class does not override a member or passes an unknown name on.
 */
#include "engine/android/JavaClass.h"

#include "engine/android/JavaProxy.h"

namespace engine::android {

Value JavaObject::CallMethod(const std::string& method, const std::vector<Value>&) {
    // For class "a.b.C" and method "show" the text is "java.lang.NoSuchMethodError: a.b.C.show".
    throw JavaException("java.lang.NoSuchMethodError: " + className() + "." + method);
}
Value JavaObject::GetField(const std::string& field) {
    throw JavaException("java.lang.NoSuchFieldError: " + className() + "." + field);
}
void JavaObject::SetField(const std::string& field, const Value&) {
    throw JavaException("java.lang.NoSuchFieldError: " + className() + "." + field);
}

Value JavaProxy::Invoke(const std::string& method, const std::vector<Value>&) {
    // Unlike its neighbours, this message starts with no Java error name, so code that matches on
    // such prefixes will not recognise it.
    throw JavaException("No such proxy method: " + interfaceName() + "." + method);
}

Value JavaClass::CallStaticMethod(const std::string& method, const std::vector<Value>&) {
    throw JavaException("java.lang.NoSuchMethodError: " + m_name + "." + method);
}
Value JavaClass::GetStaticField(const std::string& field) {
    throw JavaException("java.lang.NoSuchFieldError: " + m_name + "." + field);
}
void JavaClass::SetStaticField(const std::string& field, const Value&) {
    throw JavaException("java.lang.NoSuchFieldError: " + m_name + "." + field);
}
std::shared_ptr<JavaObject> JavaClass::Construct(const std::vector<Value>&) {
    // Uses "<init>", the JVM's name for constructors, which is also the name FakeJavaClass logs.
    throw JavaException("java.lang.NoSuchMethodError: " + m_name + ".<init>");
}

} // namespace engine::android
