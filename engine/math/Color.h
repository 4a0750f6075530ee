/*
 * Provides colour arithmetic on four floats, with alpha treated like the other components. No
 * operator clamps its result, so sums may pass 1 and differences may be negative; Lerp relies on
 * that when it scales y - x.
 */
#pragma once
// RGBA colour in floats; components may exceed 1 (tints above white).
#include <algorithm>
#include <cmath>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    /// Approximate equality per component.
    bool operator==(Color o) const {
        // With this tolerance equality isn't transitive: two colours may each equal a third yet
        // differ from one another.
        return std::fabs(r - o.r) < 1e-5f && std::fabs(g - o.g) < 1e-5f && std::fabs(b - o.b) < 1e-5f &&
               std::fabs(a - o.a) < 1e-5f;
    }
    /// From `x` to `y` by `t`, clamped to 0..1.
    static constexpr Color Lerp(Color x, Color y, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        // From 1 to 0 at t 0.25 a component gives 1 + (0 - 1) * 0.25 = 0.75.
        return x + (y - x) * t;
    }
    /// Named colours.
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Not pure 1, 1, 0, which would compare unequal to it.
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

} // namespace engine
