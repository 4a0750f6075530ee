#pragma once
// Value::as<T> conversions.
#include "engine/android/Value.h"

namespace engine::android {

template <class T> T Value::as() const {
    if constexpr (std::is_same_v<T, bool>) {
        if (auto p = std::get_if<bool>(&m_v)) return *p;
        mismatch("boolean");
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        if (auto p = std::get_if<std::int32_t>(&m_v)) return *p;
        if (auto p = std::get_if<std::int8_t>(&m_v)) return *p;
        mismatch("int");
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        if (auto p = std::get_if<std::int64_t>(&m_v)) return *p;
        if (auto p = std::get_if<std::int32_t>(&m_v)) return *p;
        if (auto p = std::get_if<std::int8_t>(&m_v)) return *p;
        mismatch("long");
    } else if constexpr (std::is_same_v<T, float>) {
        if (auto p = std::get_if<float>(&m_v)) return *p;
        mismatch("float");
    } else if constexpr (std::is_same_v<T, double>) {
        if (auto p = std::get_if<double>(&m_v)) return *p;
        if (auto p = std::get_if<float>(&m_v)) return *p;
        mismatch("double");
    } else if constexpr (std::is_same_v<T, std::int8_t>) {
        if (auto p = std::get_if<std::int8_t>(&m_v)) return *p;
        mismatch("byte");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (isNull()) return {};
        if (auto p = std::get_if<std::string>(&m_v)) return *p;
        mismatch("String");
    } else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
        if (isNull()) return {};
        if (auto p = std::get_if<std::vector<std::int32_t>>(&m_v)) return *p;
        mismatch("int[]");
    } else if constexpr (std::is_same_v<T, std::shared_ptr<JavaObject>>) {
        if (isNull()) return {};
        if (auto p = std::get_if<std::shared_ptr<JavaObject>>(&m_v)) return *p;
        mismatch("Object");
    } else if constexpr (std::is_same_v<T, std::shared_ptr<JavaProxy>>) {
        if (isNull()) return {};
        if (auto p = std::get_if<std::shared_ptr<JavaProxy>>(&m_v)) return *p;
        mismatch("proxy");
    } else {
        static_assert(sizeof(T) == 0, "not a Java bridge value type");
    }
}

} // namespace engine::android
