#pragma once
// Unit quaternion rotation; Euler angles in degrees, applied z, then x, then y.
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    /// No rotation.
    static constexpr Quaternion identity() { return {}; }
    /// Rotation by Euler degrees (z, then x, then y).
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    /// Euler with the angles as a vector.
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    /// Rotation by `deg` about `axis`.
    static Quaternion AngleAxis(float deg, Vector3 axis);
    /// Rotation whose forward axis is `forward`, keeping `up` as near as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    /// The opposite rotation of a unit quaternion.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    /// Dot product.
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Normalised linear interpolation along the shorter way, t clamped to 0..1.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    /// Spherical interpolation along the shorter way, t clamped to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    /// Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);

    /// Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;
    /// The unit quaternion of the same rotation.
    Quaternion normalized() const;

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    /// Equal when the rotations match: |dot| above 0.999999. The sign is dropped on purpose: q and -q are one
    /// rotation, and Lerp takes the shorter way, so a rotation stepped towards a target of negative dot ends
    /// on -target; a signed test ("dot above 0.999999") would never let it end.
    bool operator==(Quaternion o) const;
};

} // namespace engine
