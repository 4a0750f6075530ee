/*
 * Turns shape descriptions into Box2D shapes, testing the geometry first because Box2D asserts on
 * bad polygons instead of reporting them. Convert handles each piece by kind; a polygon is
 * stripped of duplicates, turned counter-clockwise and then either used whole or cut up by
 * Triangulate. Both routes end in SafePolygon, which computes the hull itself before it lets Box2D
 * see the points. The winding must be settled before convex or Triangulate runs, since both read
 * the sign of cross products.
 */
#include "engine/physics/detail/ShapeFactory2D.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

bool finite(b2Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Shoelace sum, positive for counter-clockwise order and negative for clockwise. The unit square
// gives 1 or -1, and an empty list gives 0.
float signedArea(const std::vector<b2Vec2>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const b2Vec2& u = p[i];
        const b2Vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Compares each point with all those already kept, not just its neighbour, and keeps the first of
// a close group. The tolerance is squared to match b2DistanceSquared.
std::vector<b2Vec2> weld(const std::vector<b2Vec2>& in) {
    const float tol = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
    std::vector<b2Vec2> out;
    for (const b2Vec2& v : in) {
        bool unique = true;
        for (const b2Vec2& w : out)
            if (b2DistanceSquared(v, w) < tol) {
                unique = false;
                break;
            }
        if (unique) out.push_back(v);
    }
    return out;
}

bool convex(const std::vector<b2Vec2>& ccw) {
    const std::size_t n = ccw.size();
    for (std::size_t i = 0; i < n; ++i) {
        b2Vec2 a = ccw[i], b = ccw[(i + 1) % n], c = ccw[(i + 2) % n];
        // In counter-clockwise order a negative cross product is a right turn, meaning a dent.
        // Zero passes, so points along a straight side are accepted.
        if (b2Cross(b - a, c - b) < 0) return false;
    }
    return true;
}

bool pointInTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    float d1 = b2Cross(b - a, p - a), d2 = b2Cross(c - b, p - b), d3 = b2Cross(a - c, p - c);
    // Expects a counter-clockwise triangle. Points on its border count as inside.
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

} // namespace

bool ShapeFactory2D::SafePolygon(const std::vector<b2Vec2>& points, b2PolygonShape& shape) {
    for (const b2Vec2& p : points)
        if (!finite(p)) return false;
    std::vector<b2Vec2> ps = weld(points);
    if (ps.size() < 3 || ps.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
    // Gift wrapping, as Box2D does it, so a hull that Box2D would call degenerate is refused here.
    const int n = static_cast<int>(ps.size());
    // The rightmost point, the lowest one on a tie, is certain to be a corner of the hull, so the
    // wrapping can start there.
    int i0 = 0;
    float x0 = ps[0].x;
    for (int i = 1; i < n; ++i) {
        float x = ps[static_cast<std::size_t>(i)].x;
        if (x > x0 || (x == x0 && ps[static_cast<std::size_t>(i)].y < ps[static_cast<std::size_t>(i0)].y)) {
            i0 = i;
            x0 = x;
        }
    }
    std::vector<int> hull;
    int ih = i0;
    for (int guard = 0; guard <= n; ++guard) {
        hull.push_back(ih);
        int ie = 0;
        for (int j = 1; j < n; ++j) {
            // A candidate equal to the current corner gives no direction to compare with, so the
            // next point replaces it.
            if (ie == ih) {
                ie = j;
                continue;
            }
            b2Vec2 r = ps[static_cast<std::size_t>(ie)] - ps[static_cast<std::size_t>(hull.back())];
            b2Vec2 v = ps[static_cast<std::size_t>(j)] - ps[static_cast<std::size_t>(hull.back())];
            float c = b2Cross(r, v);
            // A negative cross product puts j to the right of the present candidate, so the hull
            // edge must swing out to it. On a tie the farther point wins: from (1, -1), the point
            // (1, 1) beats (1, 0), which is thereby left off the hull.
            if (c < 0.0f) ie = j;
            if (c == 0.0f && v.LengthSquared() > r.LengthSquared()) ie = j;
        }
        ih = ie;
        if (ie == i0) break;
    }
    // The loop may run n + 1 times, so a walk that never returned to its start shows up here as
    // more than n corners.
    if (hull.size() < 3 || hull.size() > static_cast<std::size_t>(n)) return false;
    std::vector<b2Vec2> hp;
    for (int h : hull)
        hp.push_back(ps[static_cast<std::size_t>(h)]);
    // Box2D asserts on an area at or below its epsilon; keep a margin.
    if (std::fabs(signedArea(hp)) <= 8 * b2_epsilon) return false;
    shape.Set(hp.data(), static_cast<int32>(hp.size()));
    return true;
}

// Ear clipping on a counter-clockwise outline: it cuts off a convex corner that holds no other
// vertex and repeats until three points are left. An L of six points yields four triangles. On
// failure `out` may already hold some triangles.
bool ShapeFactory2D::Triangulate(const std::vector<b2Vec2>& ccw, std::vector<std::array<b2Vec2, 3>>& out) {
    std::vector<b2Vec2> v = ccw;
    // Each pass removes one vertex or returns, so this count is a backstop and not the normal way
    // out.
    std::size_t guard = v.size() * v.size() + 8;
    while (v.size() > 3 && guard-- > 0) {
        bool clipped = false;
        const std::size_t n = v.size();
        for (std::size_t i = 0; i < n; ++i) {
            b2Vec2 a = v[(i + n - 1) % n], b = v[i], c = v[(i + 1) % n];
            if (b2Cross(b - a, c - b) <= 0) continue; // reflex or flat
            bool inside = false;
            for (std::size_t j = 0; j < n && !inside; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                inside = pointInTriangle(v[j], a, b, c);
            }
            if (inside) continue;
            out.push_back({a, b, c});
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // Erasing shifts the indices and changes both neighbours, so the search starts over.
            break;
        }
        if (!clipped) {
            // Only flat corners left: drop one and go on; anything else is not a simple polygon.
            bool dropped = false;
            for (std::size_t i = 0; i < v.size(); ++i) {
                const std::size_t m = v.size();
                b2Vec2 a = v[(i + m - 1) % m], b = v[i], c = v[(i + 1) % m];
                if (std::fabs(b2Cross(b - a, c - b)) <= b2_epsilon) {
                    v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                    dropped = true;
                    break;
                }
            }
            if (!dropped) return false;
        }
    }
    if (v.size() == 3) out.push_back({v[0], v[1], v[2]});
    return !out.empty();
}

// Appends to `out`, which may already have received shapes from earlier pieces when a later one
// fails.
bool ShapeFactory2D::Convert(const std::vector<ShapeDesc2D>& pieces,
                             std::vector<std::unique_ptr<b2Shape>>& out, std::string& why) {
    for (const ShapeDesc2D& p : pieces) {
        switch (p.kind) {
        case ShapeDesc2D::Kind::Circle: {
            // Written as a negated test so that a NaN radius is refused as well.
            if (!(p.radius > 0) || !std::isfinite(p.radius) || !finite(b2Vec2(p.center.x, p.center.y))) {
                why = "radius must be positive";
                return false;
            }
            auto s = std::make_unique<b2CircleShape>();
            s->m_p.Set(p.center.x, p.center.y);
            s->m_radius = p.radius;
            out.push_back(std::move(s));
            break;
        }
        case ShapeDesc2D::Kind::Edge: {
            // An unusable edge is skipped without failing the rest; `continue` moves on to the
            // next piece, not just out of the switch.
            if (p.points.size() != 2) continue;
            b2Vec2 a(p.points[0].x, p.points[0].y), b(p.points[1].x, p.points[1].y);
            if (!finite(a) || !finite(b) || b2DistanceSquared(a, b) <= b2_linearSlop * b2_linearSlop)
                continue;
            auto s = std::make_unique<b2EdgeShape>();
            s->SetTwoSided(a, b);
            out.push_back(std::move(s));
            break;
        }
        case ShapeDesc2D::Kind::Polygon: {
            std::vector<b2Vec2> pts;
            for (Vector2 q : p.points)
                pts.emplace_back(q.x, q.y);
            // Drop consecutive duplicates and the closing point.
            std::vector<b2Vec2> clean;
            for (const b2Vec2& q : pts)
                if (clean.empty() ||
                    b2DistanceSquared(clean.back(), q) > b2_linearSlop * b2_linearSlop * 0.25f)
                    clean.push_back(q);
            while (clean.size() > 1 &&
                   b2DistanceSquared(clean.front(), clean.back()) <= b2_linearSlop * b2_linearSlop * 0.25f)
                clean.pop_back();
            bool ok = true;
            for (const b2Vec2& q : clean)
                ok = ok && finite(q);
            if (!ok || clean.size() < 3 || std::fabs(signedArea(clean)) <= 8 * b2_epsilon) {
                why = "polygon has no area";
                return false;
            }
            if (signedArea(clean) < 0) std::reverse(clean.begin(), clean.end());
            if (clean.size() <= static_cast<std::size_t>(b2_maxPolygonVertices) && convex(clean)) {
                auto s = std::make_unique<b2PolygonShape>();
                if (!SafePolygon(clean, *s)) {
                    why = "polygon refused";
                    return false;
                }
                out.push_back(std::move(s));
                break;
            }
            std::vector<std::array<b2Vec2, 3>> tris;
            if (!Triangulate(clean, tris)) {
                why = "polygon is not simple";
                return false;
            }
            // Triangles too thin for Box2D are dropped. Comparing with the earlier count makes the
            // test concern this polygon alone, whatever previous pieces added.
            std::size_t before = out.size();
            for (auto& t : tris) {
                auto s = std::make_unique<b2PolygonShape>();
                if (SafePolygon({t[0], t[1], t[2]}, *s)) out.push_back(std::move(s));
            }
            if (out.size() == before) {
                why = "polygon refused";
                return false;
            }
            break;
        }
        }
    }
    // Reached with nothing when, for example, all edges were skipped. A reason already in `why` is
    // kept.
    if (out.empty()) {
        if (why.empty()) why = "no usable shape";
        return false;
    }
    return true;
}

} // namespace engine
