#pragma once
// A value crossing the Java bridge: null, boolean, int, long, float, double, byte, String, int[],
// an object or an interface proxy.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine::android {

class JavaObject;
class JavaProxy;

class Value {
public:
    enum class Kind { Null, Bool, Int, Long, Float, Double, Byte, String, IntArray, Object, Proxy };
    using Storage = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::int8_t,
                                 std::string, std::vector<std::int32_t>, std::shared_ptr<JavaObject>,
                                 std::shared_ptr<JavaProxy>>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : m_v(v) {}
    Value(std::int32_t v) : m_v(v) {}
    Value(std::int64_t v) : m_v(v) {}
    Value(float v) : m_v(v) {}
    Value(double v) : m_v(v) {}
    Value(std::int8_t v) : m_v(v) {}
    Value(std::string v) : m_v(std::move(v)) {}
    /// A null pointer gives a null String.
    Value(const char* v) {
        if (v) m_v = std::string(v);
    }
    Value(std::vector<std::int32_t> v) : m_v(std::move(v)) {}
    // Built in place: a null pointer gives null.
    template <std::derived_from<JavaObject> T>
    Value(std::shared_ptr<T> v) : m_v(v ? Storage(std::shared_ptr<JavaObject>(std::move(v))) : Storage()) {}
    template <std::derived_from<JavaProxy> T>
    Value(std::shared_ptr<T> v) : m_v(v ? Storage(std::shared_ptr<JavaProxy>(std::move(v))) : Storage()) {}

    /// Which kind of value is held.
    Kind kind() const { return static_cast<Kind>(m_v.index()); }
    /// Whether it holds Java null.
    bool isNull() const { return kind() == Kind::Null; }

    /// The value as T: bool, int32_t, int64_t (from int too), float, double (from float too), int8_t,
    /// std::string (null gives ""), std::vector<int32_t> (null gives {}), shared_ptr<JavaObject> or
    /// shared_ptr<JavaProxy> (null gives null).
    /// Throws JavaException when the kind does not fit.
    template <class T> T as() const;

    /// Kind name for messages ("int", "String", ...).
    static const char* KindName(Kind kind);
    /// Short text for logs and records.
    std::string ToString() const;

    bool operator==(const Value& other) const { return m_v == other.m_v; }

private:
    [[noreturn]] void mismatch(const char* wanted) const;
    Storage m_v;
};

} // namespace engine::android

#include "engine/android/ValueAs.inl"
