/*
 * Turns bridge values into text for messages and records, and raises the exception for a
 * conversion that does not fit. Both choose by kind(), which is the index of the alternative the
 * variant holds, so Kind and Storage must list their entries in the same order.
 */
#include "engine/android/Value.h"

#include "engine/android/JavaException.h"
#include "engine/android/JavaObject.h"
#include "engine/android/JavaProxy.h"

namespace engine::android {

namespace {
std::string wrap(const char* open, const std::string& text, const char* close) {
    std::string s(open);
    s.append(text);
    s.append(close);
    return s;
}
} // namespace

const char* Value::KindName(Kind kind) {
    switch (kind) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return "boolean";
    case Kind::Int:
        return "int";
    case Kind::Long:
        return "long";
    case Kind::Float:
        return "float";
    case Kind::Double:
        return "double";
    case Kind::Byte:
        return "byte";
    case Kind::String:
        return "String";
    case Kind::IntArray:
        return "int[]";
    case Kind::Object:
        return "Object";
    case Kind::Proxy:
        return "proxy";
    }
    return "?";
}

// With an int held and "String" wanted, the message ends in "int is not String".
void Value::mismatch(const char* wanted) const {
    throw JavaException(std::string("java.lang.ClassCastException: ") + KindName(kind()) + " is not " +
                        wanted);
}

std::string Value::ToString() const {
    switch (kind()) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return std::get<bool>(m_v) ? "true" : "false";
    case Kind::Int:
        return std::to_string(std::get<std::int32_t>(m_v));
    case Kind::Long:
        // The suffix keeps kinds apart in logs: 5 prints as 5L when it is a long and as 5 when it
        // is an int.
        return std::to_string(std::get<std::int64_t>(m_v)) + "L";
    case Kind::Float:
        return std::to_string(std::get<float>(m_v)) + "f";
    case Kind::Double:
        return std::to_string(std::get<double>(m_v));
    case Kind::Byte:
        return wrap("(byte)", std::to_string(std::get<std::int8_t>(m_v)), "");
    case Kind::String:
        // The quotes tell the text "null" from Java null; quotes inside the string are not
        // escaped.
        return wrap("\"", std::get<std::string>(m_v), "\"");
    case Kind::IntArray: {
        std::string s = "[";
        for (auto v : std::get<std::vector<std::int32_t>>(m_v)) {
            // A length above 1 means a number already follows the bracket, so {1, 2} gives [1,2]
            // and an empty array gives [].
            if (s.size() > 1) s += ',';
            s += std::to_string(v);
        }
        s += ']';
        return s;
    }
    case Kind::Object:
        // The constructors store a null pointer as Kind::Null, so a value built from one takes the
        // first case instead of being dereferenced here.
        return wrap("<", std::get<std::shared_ptr<JavaObject>>(m_v)->className(), ">");
    case Kind::Proxy:
        return wrap("<proxy ", std::get<std::shared_ptr<JavaProxy>>(m_v)->interfaceName(), ">");
    }
    return "?";
}

} // namespace engine::android
