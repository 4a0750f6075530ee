#pragma once
// Turns collider pieces into Box2D shapes, refusing what Box2D would assert on (too few or welded points,
// zero area, zero-length edges, non-positive radii). Concave polygons and polygons of more than eight
// vertices are split into triangles.
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class ShapeFactory2D {
public:
    /// Appends Box2D shapes for `pieces`; false with a reason when no usable shape results.
    static bool Convert(const std::vector<ShapeDesc2D>& pieces, std::vector<std::unique_ptr<b2Shape>>& out,
                        std::string& why);
    /// Sets `shape` from up to eight points when Box2D accepts them; false otherwise (nothing asserted).
    static bool SafePolygon(const std::vector<b2Vec2>& points, b2PolygonShape& shape);
    /// Splits a simple polygon (counter-clockwise) into triangles; false when it is not simple.
    static bool Triangulate(const std::vector<b2Vec2>& ccw, std::vector<std::array<b2Vec2, 3>>& out);
};

} // namespace engine
