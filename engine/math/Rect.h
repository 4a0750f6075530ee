#pragma once
// Axis-aligned rectangle: position of the minimum corner and size.
#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    /// Left edge.
    constexpr float xMin() const { return x; }
    /// Bottom edge.
    constexpr float yMin() const { return y; }
    /// Right edge.
    constexpr float xMax() const { return x + width; }
    /// Top edge.
    constexpr float yMax() const { return y + height; }
    /// The (x, y) corner.
    constexpr Vector2 position() const { return {x, y}; }
    /// Width and height.
    constexpr Vector2 size() const { return {width, height}; }
    /// The middle point.
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    /// Whether `p` lies inside (the far edges excluded).
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    /// Whether the two rectangles share an area (touching does not count).
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
