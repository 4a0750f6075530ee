#pragma once
// The driver of value tweens: reads the start value through a getter when the tween starts and writes each
// value through a setter. The getter and setter are kept as given (a lambda stays a lambda), so a pass writes
// through a direct call rather than through a type-erased one.
#include "engine/animation/detail/TweenCore.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine::tween::detail {

inline float SnapValue(float v) {
    return std::round(v);
}
inline Vector2 SnapValue(Vector2 v) {
    return {std::round(v.x), std::round(v.y)};
}
inline Vector3 SnapValue(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
inline Color SnapValue(Color v) {
    return {std::round(v.r), std::round(v.g), std::round(v.b), std::round(v.a)};
}
inline float Distance(float a, float b) {
    return std::fabs(b - a);
}
inline float Distance(Vector2 a, Vector2 b) {
    return (b - a).magnitude();
}
inline float Distance(Vector3 a, Vector3 b) {
    return (b - a).magnitude();
}
inline float Distance(Color a, Color b) {
    return std::max({std::fabs(b.r - a.r), std::fabs(b.g - a.g), std::fabs(b.b - a.b), std::fabs(b.a - a.a)});
}

template <class F> inline constexpr bool kIsStdFunction = false;
template <class Sig> inline constexpr bool kIsStdFunction<std::function<Sig>> = true;

/// Whether a getter or setter can be called: empty std::functions and null pointers cannot.
template <class F> bool IsSet(const F& f) {
    if constexpr (kIsStdFunction<F> || std::is_pointer_v<F>)
        return static_cast<bool>(f);
    else
        return true;
}

template <class T, class Get, class Set> class ValueDriver final : public TweenDriver {
public:
    ValueDriver(Get get, Set set, T end) : m_set(std::move(set)), m_get(std::move(get)), m_end(end) {}
    void Begin(TweenCore&) override {
        m_start = IsSet(m_get) ? static_cast<T>(m_get()) : T{};
        m_change = m_end - m_start;
    }
    float Length() const override { return Distance(m_start, m_end); }
    void Apply(TweenCore& c, float e, float, int cycle) override {
        T v = m_start + m_change * (static_cast<float>(cycle) + e);
        if (c.snapping) v = SnapValue(v);
        if (IsSet(m_set)) m_set(v);
    }

private:
    T m_start{}, m_change{};
    Set m_set;
    Get m_get;
    T m_end{};
};

} // namespace engine::tween::detail
