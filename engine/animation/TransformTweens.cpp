/*
 * Builds tweens that move, rotate and scale a Transform. Simple changes use a getter and setter
 * pair, while rotations, jumps, paths, spirals, punches and shakes use driver classes. A driver
 * captures the starting pose in Begin, and Apply then computes the pose from that start and the
 * progress instead of adding to the previous frame, so rounding errors do not build up. The public
 * functions at the end check for a null transform, then choose the driver and the world or local
 * space.
 */
#include "engine/animation/TransformTweens.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {
namespace {

// Shakes draw from the engine's seeded generator, so a run with one --seed shakes alike.
float Uniform(float lo, float hi) {
    return Random::Range(lo, hi);
}

// Callers still receive a Tween value for a null transform, but one that has already been killed,
// so there is no need for a separate error path.
Tween Refused(const char* what) {
    Log::Warning(std::string("Tween ") + what + ": the transform is null");
    Tween t = Tweens::Empty(0);
    t.Kill();
    return t;
}

// Getter and setter tweens hold the transform just inside their lambdas, so it is set as the
// target separately. Driver tweens pass it through Make instead.
Tween Targeted(Tween t, Transform* tr) {
    t.WithTarget(tr);
    return t;
}

// Returns a reference into v, so the same helper serves to read a component and to assign it. The
// vector must outlive the use of the result.
float& AxisOf(Vector3& v, Axis a) {
    return a == Axis::X ? v.x : (a == Axis::Y ? v.y : v.z);
}

// Rotation
// ---------------------------------------------------------------------------------------------------
class RotateDriver final : public detail::TweenDriver {
public:
    RotateDriver(Transform* t, Vector3 end, RotateMode mode, bool local)
        : m_t(t), m_end(end), m_mode(mode), m_local(local) {}
    // Fast takes the shorter way round on each axis: from 350 to 10 degrees it turns +20.
    // FastBeyond360 takes the plain difference, here -340, which also permits several full turns.
    // In the remaining case the given angles are themselves the amount to turn.
    void Begin(detail::TweenCore&) override {
        m_startQ = m_local ? m_t->localRotation() : m_t->rotation();
        m_start = m_startQ.eulerAngles();
        if (m_mode == RotateMode::Fast)
            m_change = {Mathf::DeltaAngle(m_start.x, m_end.x), Mathf::DeltaAngle(m_start.y, m_end.y),
                        Mathf::DeltaAngle(m_start.z, m_end.z)};
        else if (m_mode == RotateMode::FastBeyond360)
            m_change = m_end - m_start;
        else
            m_change = m_end;
    }
    float Length() const override { return m_change.magnitude(); }
    // Completed cycles add whole changes: with a change of 90 degrees, cycle 2 and e 0.5 give 2.5
    // * 90 = 225 degrees from the start.
    void Apply(detail::TweenCore& c, float e, float, int cycle) override {
        Vector3 d = m_change * (static_cast<float>(cycle) + e);
        // Here the turned amount is rounded, not the final angle, so a start of 10.5 degrees keeps
        // its fraction. The position drivers round the final position.
        if (c.snapping) d = {std::round(d.x), std::round(d.y), std::round(d.z)};
        // Multiplying on the right turns about the object's own axes as they stood at the start.
        // The other modes add Euler angles and rebuild the rotation from the sum.
        Quaternion q = m_mode == RotateMode::LocalAxisAdd ? m_startQ * Quaternion::Euler(d)
                                                          : Quaternion::Euler(m_start + d);
        if (m_local)
            m_t->localRotation(q);
        else
            m_t->rotation(q);
    }

private:
    Transform* m_t;
    Vector3 m_end, m_start, m_change;
    Quaternion m_startQ;
    RotateMode m_mode;
    bool m_local;
};

// Jump
// -------------------------------------------------------------------------------------------------------
class JumpDriver final : public detail::TweenDriver {
public:
    // A count below 1 becomes 1, so there is at least one hop.
    JumpDriver(Transform* t, Vector3 end, float power, int jumps, bool local)
        : m_t(t), m_end(end), m_power(power), m_jumps(jumps < 1 ? 1 : jumps), m_local(local) {}
    void Begin(detail::TweenCore&) override { m_start = m_local ? m_t->localPosition() : m_t->position(); }
    float Length() const override { return (m_end - m_start).magnitude(); }
    // The travel towards the end follows e, while the hops follow t, so the two can progress at
    // different rates.
    void Apply(detail::TweenCore& c, float e, float t, int cycle) override {
        Vector3 change = m_end - m_start;
        Vector3 p = m_start + change * (static_cast<float>(cycle) + e);
        // The fractional part of t * m_jumps is the position within the current hop. With 2 jumps,
        // t = 0.25 gives phase 0.5, the top of the first hop.
        float phase = t * static_cast<float>(m_jumps);
        phase -= std::floor(phase);
        // At exactly t = 1 the fraction is already 0. For a t beyond 1 this keeps the object from
        // ending in mid-air.
        if (t >= 1) phase = 0;
        // The parabola 4 * phase * (1 - phase) is 0 at both ends and 1 in the middle, so m_power
        // is the height of each hop. It is added on top of the travel in y.
        p.y += m_power * 4 * phase * (1 - phase);
        if (c.snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
        if (m_local)
            m_t->localPosition(p);
        else
            m_t->position(p);
    }

private:
    Transform* m_t;
    Vector3 m_end, m_start;
    float m_power;
    int m_jumps;
    bool m_local;
};

// Path
// -------------------------------------------------------------------------------------------------------
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    // The curve passes through p1 at t = 0 and p2 at t = 1. The outer points p0 and p3 merely
    // shape the bend between them.
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

// Flattens the path into a polyline with running lengths, so that progress is measured by distance
// and not by waypoint count. Long and short segments are thus crossed at the same speed for evenly
// growing progress.
class PathDriver final : public detail::TweenDriver {
public:
    PathDriver(Transform* t, std::vector<Vector3> wps, PathType type, int resolution, bool local)
        : m_t(t), m_wps(std::move(wps)), m_type(type), m_res(resolution < 1 ? 1 : resolution),
          m_local(local) {}

    // The current position becomes the first point, ahead of the given waypoints. With no
    // waypoints the line has a single point and length 0, and Apply holds the object there.
    void Begin(detail::TweenCore&) override {
        std::vector<Vector3> pts;
        pts.push_back(m_local ? m_t->localPosition() : m_t->position());
        pts.insert(pts.end(), m_wps.begin(), m_wps.end());
        m_line.clear();
        m_wpAt.clear();
        m_line.push_back(pts[0]);
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            if (m_type == PathType::Linear) {
                m_line.push_back(pts[i + 1]);
            } else {
                // The first and last segments lack an outer neighbour, so their own end point is
                // used twice.
                Vector3 p0 = i > 0 ? pts[i - 1] : pts[i];
                Vector3 p3 = i + 2 < pts.size() ? pts[i + 2] : pts[i + 1];
                // The last sample of a segment is the waypoint itself rather than a computed
                // point, so the line meets it without rounding error.
                for (int k = 1; k <= m_res; ++k)
                    m_line.push_back(
                        k == m_res ? pts[i + 1]
                                   : CatmullRom(p0, pts[i], pts[i + 1], p3, static_cast<float>(k) / m_res));
            }
            // Records which line vertex is waypoint i. On a curve with resolution 10, the first
            // two waypoints are at vertices 10 and 20.
            m_wpAt.push_back(m_line.size() - 1);
        }
        // m_cum[i] is the distance from the start to vertex i. It never decreases, which the
        // binary search in Apply needs.
        m_cum.assign(m_line.size(), 0);
        for (std::size_t i = 1; i < m_line.size(); ++i)
            m_cum[i] = m_cum[i - 1] + (m_line[i] - m_line[i - 1]).magnitude();
        m_next = 0;
    }
    float Length() const override { return m_cum.empty() ? 0 : m_cum.back(); }

    void Apply(detail::TweenCore& c, float e, float, int) override {
        if (m_line.empty()) return;
        float total = m_cum.back();
        // Clamping keeps an ease that overshoots from leaving the ends of the path.
        float s = std::clamp(e, 0.f, 1.f) * total;
        // Finds the first vertex farther along than s. With lengths {0, 3, 7} and e = 0.5, s is
        // 3.5 and i is 2, so f = 0.5 / 4 = 0.125 of the way from vertex 1 to vertex 2. At the full
        // length no vertex is farther, and the last point is used.
        std::size_t i =
            static_cast<std::size_t>(std::upper_bound(m_cum.begin(), m_cum.end(), s) - m_cum.begin());
        Vector3 p;
        if (i >= m_line.size())
            p = m_line.back();
        else if (i == 0)
            p = m_line.front();
        else {
            float segLen = m_cum[i] - m_cum[i - 1];
            float f = segLen > 0 ? (s - m_cum[i - 1]) / segLen : 1.f;
            p = Vector3::LerpUnclamped(m_line[i - 1], m_line[i], f);
        }
        if (c.snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
        if (m_local)
            m_t->localPosition(p);
        else
            m_t->position(p);
        // An odd number of completed Yoyo loops means the object is on its way back, and waypoints
        // are not reported on that leg.
        bool backward = c.loopType == LoopType::Yoyo && (c.completedLoops & 1);
        if (backward) return;
        // One long frame can pass several waypoints, and they are reported in order. The small
        // tolerance absorbs float error in s, and e >= 1 reports whatever remains. Index 0 is the
        // first given waypoint, not the starting position.
        while (m_next < m_wpAt.size() && (s >= m_cum[m_wpAt[m_next]] - 1e-5f || e >= 1)) {
            // m_next moves on before the callback runs, so the waypoint already counts as reported
            // during it.
            int index = static_cast<int>(m_next++);
            c.FireWaypoint(index);
            // The callback may kill the tween, and no further waypoints are reported after that.
            if (c.killed) return;
        }
    }
    // Without this, waypoints would be reported in the first loop and not again.
    void LoopRestart(detail::TweenCore&) override { m_next = 0; }

private:
    Transform* m_t;
    std::vector<Vector3> m_wps, m_line;
    std::vector<float> m_cum;
    std::vector<std::size_t> m_wpAt;
    std::size_t m_next = 0;
    PathType m_type;
    int m_res;
    bool m_local;
};

// Spiral
// -----------------------------------------------------------------------------------------------------
class SpiralDriver final : public detail::TweenDriver {
public:
    // Builds two unit vectors, m_u and m_v, at right angles to the axis and to each other; the
    // circling happens in their plane. A near-zero axis becomes forward. If the axis is parallel
    // to up, that cross product vanishes, so right is used instead.
    SpiralDriver(Transform* t, Vector3 axis, SpiralMode mode, float speed, float frequency, float depth)
        : m_t(t), m_axis(axis.normalized()), m_mode(mode), m_speed(speed), m_freq(frequency), m_depth(depth) {
        if (m_axis.sqrMagnitude() < 1e-6f) m_axis = Vector3::forward();
        Vector3 u = Vector3::Cross(m_axis, Vector3::up());
        if (u.sqrMagnitude() < 1e-6f) u = Vector3::Cross(m_axis, Vector3::right());
        m_u = u.normalized();
        m_v = Vector3::Cross(m_axis, m_u).normalized();
    }
    void Begin(detail::TweenCore&) override { m_start = m_t->localPosition(); }
    // The angle is frequency times elapsed seconds, in radians, and depth is the whole distance
    // moved along the axis by e = 1.
    void Apply(detail::TweenCore& c, float e, float, int) override {
        float d = c.duration;
        float el = e * d;
        // Expand widens until the end. Otherwise the radius grows for the first half and shrinks
        // back: with speed 2 and duration 4 it is 2 after one second, 4 after two and 0 at the
        // end.
        float grow = m_mode == SpiralMode::Expand ? el : (el <= d / 2 ? el : d - el);
        float r = m_speed * grow, a = m_freq * el;
        Vector3 p = m_start + (m_u * std::cos(a) + m_v * std::sin(a)) * r + m_axis * (m_depth * e);
        if (c.snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
        m_t->localPosition(p);
    }

private:
    Transform* m_t;
    Vector3 m_axis, m_u, m_v, m_start;
    SpiralMode m_mode;
    float m_speed, m_freq, m_depth;
};

// Punch and shake
// --------------------------------------------------------------------------------------------
enum class Channel { Position, Rotation, Scale };

// Base for motions that swing around the starting pose. Subclasses supply just an offset as a
// function of progress, and this class applies it to the chosen channel. As the result is the
// start plus the offset, other changes to that channel are overwritten while the tween runs.
class OffsetDriver : public detail::TweenDriver {
public:
    OffsetDriver(Transform* t, Channel ch) : m_t(t), m_ch(ch) {}
    void Begin(detail::TweenCore& c) override {
        m_pos = m_t->localPosition();
        m_rot = m_t->localRotation();
        m_scale = m_t->localScale();
        // Lets a subclass set up its data once the start is captured and before the first offset
        // is asked for.
        Prepare(c);
    }
    void Apply(detail::TweenCore& c, float e, float, int) override {
        Vector3 off = Offset(e);
        switch (m_ch) {
        case Channel::Position: {
            Vector3 p = m_pos + off;
            if (c.snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
            m_t->localPosition(p);
            break;
        }
        case Channel::Rotation:
            // The offset is read as Euler degrees and turns about the object's own axes at the
            // start.
            m_t->localRotation(m_rot * Quaternion::Euler(off));
            break;
        case Channel::Scale:
            m_t->localScale(m_scale + off);
            break;
        }
    }

protected:
    virtual void Prepare(detail::TweenCore&) {}
    virtual Vector3 Offset(float e) const = 0;

private:
    Transform* m_t;
    Channel m_ch;
    Vector3 m_pos, m_scale;
    Quaternion m_rot;
};

class PunchDriver final : public OffsetDriver {
public:
    PunchDriver(Transform* t, Channel ch, Vector3 punch, int vibrato, float elasticity)
        : OffsetDriver(t, ch), m_punch(punch), m_vibrato(vibrato < 1 ? 1 : vibrato),
          m_elasticity(std::clamp(elasticity, 0.f, 1.f)) {}

protected:
    Vector3 Offset(float e) const override {
        // Returns an exact zero at the end, so the object comes to rest on its starting pose.
        if (e >= 1) return {};
        // m_vibrato counts half swings over the whole tween. With vibrato 2, e = 0.25 gives 0.75
        // of the punch, and e = 0.75 gives -0.25 times the elasticity.
        float s = std::sin(Mathf::PI * static_cast<float>(m_vibrato) * e);
        // Elasticity scales just the swings behind the start. At 0 the object never goes past it
        // to the other side.
        if (s < 0) s *= m_elasticity;
        return m_punch * ((1 - e) * s);
    }

private:
    Vector3 m_punch;
    int m_vibrato;
    float m_elasticity;
};

// Shakes by moving in straight lines between random offsets drawn once when the tween begins, so
// Offset itself gives the same result for the same progress.
class ShakeDriver final : public OffsetDriver {
public:
    ShakeDriver(Transform* t, Channel ch, Vector3 strength, int vibrato, float randomness, bool fadeOut)
        : OffsetDriver(t, ch), m_strength(strength), m_vibrato(vibrato < 1 ? 1 : vibrato),
          m_randomness(std::clamp(randomness, 0.f, 180.f)), m_fade(fadeOut) {}

protected:
    void Prepare(detail::TweenCore& c) override {
        // Here vibrato is a rate per second, unlike in a punch: 10 over 0.5 seconds gives 5
        // segments. The minimum of 2 guarantees an inner point, since the first and last stay
        // zero.
        int k = std::max(2, static_cast<int>(std::lround(static_cast<float>(m_vibrato) * c.duration)));
        m_points.assign(static_cast<std::size_t>(k) + 1, Vector3{});
        float angle = Uniform(0, 360);
        for (int i = 1; i < k; ++i) {
            // With 5 segments and fading, the inner points have strengths 0.8, 0.6, 0.4 and 0.2.
            float mag = m_fade ? 1 - static_cast<float>(i) / static_cast<float>(k) : 1.f;
            float rad = angle * Mathf::Deg2Rad;
            // x and y share one direction, while z gets its own random draw.
            m_points[static_cast<std::size_t>(i)] = {m_strength.x * std::cos(rad) * mag,
                                                     m_strength.y * std::sin(rad) * mag,
                                                     m_strength.z * Uniform(-1, 1) * mag};
            // Each point lies roughly opposite the one before. Randomness 0 alternates along one
            // line, and 180 allows any direction.
            angle += 180 + Uniform(-m_randomness, m_randomness);
        }
    }
    Vector3 Offset(float e) const override {
        if (m_points.size() < 2 || e >= 1 || e <= 0) return {};
        // With 6 points, e = 0.5 gives x = 2.5, halfway between points 2 and 3.
        float x = e * static_cast<float>(m_points.size() - 1);
        std::size_t i = static_cast<std::size_t>(x);
        if (i + 1 >= m_points.size()) return {};
        return Vector3::LerpUnclamped(m_points[i], m_points[i + 1], x - static_cast<float>(i));
    }

private:
    Vector3 m_strength;
    int m_vibrato;
    float m_randomness;
    bool m_fade;
    std::vector<Vector3> m_points;
};

// Dereferences t for its life token, so callers must have ruled out null.
template <class D, class... A> Tween Make(Transform* t, float duration, A&&... args) {
    return Tweens::Add(detail::MakeTween<D>(t, std::forward<A>(args)...), duration, t, t->lifeToken());
}

} // namespace

Tween Move(Transform* t, Vector3 end, float duration) {
    if (!t) return Refused("Move");
    return Targeted(
        Tweens::To<Vector3>([t] { return t->position(); }, [t](Vector3 v) { t->position(v); }, end, duration),
        t);
}

// The setter reads the position afresh and replaces one component, so the other axes stay free for
// other tweens or code.
Tween MoveAxis(Transform* t, Axis axis, float end, float duration) {
    if (!t) return Refused("MoveAxis");
    return Targeted(Tweens::To<float>(
                        [t, axis] {
                            Vector3 p = t->position();
                            return AxisOf(p, axis);
                        },
                        [t, axis](float v) {
                            Vector3 p = t->position();
                            AxisOf(p, axis) = v;
                            t->position(p);
                        },
                        end, duration),
                    t);
}

Tween MoveLocal(Transform* t, Vector3 end, float duration) {
    if (!t) return Refused("MoveLocal");
    return Targeted(Tweens::To<Vector3>([t] { return t->localPosition(); },
                                        [t](Vector3 v) { t->localPosition(v); }, end, duration),
                    t);
}

Tween MoveLocalAxis(Transform* t, Axis axis, float end, float duration) {
    if (!t) return Refused("MoveLocalAxis");
    return Targeted(Tweens::To<float>(
                        [t, axis] {
                            Vector3 p = t->localPosition();
                            return AxisOf(p, axis);
                        },
                        [t, axis](float v) {
                            Vector3 p = t->localPosition();
                            AxisOf(p, axis) = v;
                            t->localPosition(p);
                        },
                        end, duration),
                    t);
}

Tween Rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    if (!t) return Refused("Rotate");
    return Make<RotateDriver>(t, duration, endEuler, mode, false);
}

Tween RotateLocal(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    if (!t) return Refused("RotateLocal");
    return Make<RotateDriver>(t, duration, endEuler, mode, true);
}

Tween Scale(Transform* t, Vector3 end, float duration) {
    if (!t) return Refused("Scale");
    return Targeted(Tweens::To<Vector3>([t] { return t->localScale(); }, [t](Vector3 v) { t->localScale(v); },
                                        end, duration),
                    t);
}

// The null check is left to the overload it forwards to, as in the single-strength shakes below.
Tween Scale(Transform* t, float end, float duration) {
    return Scale(t, Vector3{end, end, end}, duration);
}

Tween ScaleAxis(Transform* t, Axis axis, float end, float duration) {
    if (!t) return Refused("ScaleAxis");
    return Targeted(Tweens::To<float>(
                        [t, axis] {
                            Vector3 p = t->localScale();
                            return AxisOf(p, axis);
                        },
                        [t, axis](float v) {
                            Vector3 p = t->localScale();
                            AxisOf(p, axis) = v;
                            t->localScale(p);
                        },
                        end, duration),
                    t);
}

Tween Jump(Transform* t, Vector3 end, float power, int jumps, float duration, bool local) {
    if (!t) return Refused("Jump");
    return Make<JumpDriver>(t, duration, end, power, jumps, local);
}

Tween Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type, int resolution,
           bool local) {
    if (!t) return Refused("Path");
    // This is a warning and not a refusal: the tween is still created and holds the object at its
    // starting position.
    if (waypoints.empty()) Log::Warning("Tween Path: no waypoints");
    return Make<PathDriver>(t, duration, std::move(waypoints), type, resolution, local);
}

// Works in local space, as the driver reads and writes the local position.
Tween Spiral(Transform* t, float duration, Vector3 axis, SpiralMode mode, float speed, float frequency,
             float depth) {
    if (!t) return Refused("Spiral");
    return Make<SpiralDriver>(t, duration, axis, mode, speed, frequency, depth);
}

Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!t) return Refused("PunchPosition");
    return Make<PunchDriver>(t, duration, Channel::Position, punch, vibrato, elasticity);
}
Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!t) return Refused("PunchRotation");
    return Make<PunchDriver>(t, duration, Channel::Rotation, punch, vibrato, elasticity);
}
Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!t) return Refused("PunchScale");
    return Make<PunchDriver>(t, duration, Channel::Scale, punch, vibrato, elasticity);
}

Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    if (!t) return Refused("ShakePosition");
    return Make<ShakeDriver>(t, duration, Channel::Position, strength, vibrato, randomness, fadeOut);
}
Tween ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    // A single strength shakes x and y and leaves z still.
    return ShakePosition(t, duration, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    if (!t) return Refused("ShakeRotation");
    return Make<ShakeDriver>(t, duration, Channel::Rotation, strength, vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    // A single strength turns about z alone, so the amount comes from the independent z draw and
    // randomness has no visible effect.
    return ShakeRotation(t, duration, Vector3{0, 0, strength}, vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                 bool fadeOut) {
    if (!t) return Refused("ShakeScale");
    return Make<ShakeDriver>(t, duration, Channel::Scale, strength, vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // The axes get equal strength but not equal offsets, so the shape is distorted rather than
    // scaled evenly.
    return ShakeScale(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

} // namespace engine::tween
