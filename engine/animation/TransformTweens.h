#pragma once
// Tweens of a transform: position, rotation, scale, jumps, paths, spirals, punches and shakes. Each tween has
// the transform as its target (Tweens::KillTarget(transform)) and is dropped once the transform is destroyed.
// A null transform logs a warning and answers an ended handle.
#include "engine/animation/Tweens.h"
#include "engine/core/Transform.h"

#include <vector>

namespace engine::tween {

/// How a rotation tween turns: the shortest way to the end angles, through every degree of the end angles
/// (720 turns twice), or by adding the angles to the start rotation around the local axes.
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd };
enum class PathType { Linear, CatmullRom };
/// The plane a path is laid out for. Paths move in all three axes and never turn their target whatever the
/// mode; callers that take a path mode keep it with the path.
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };
/// Spirals widen all the time, or widen then narrow back to the start point.
enum class SpiralMode { Expand, ExpandThenContract };
enum class Axis { X, Y, Z };

/// World position.
Tween Move(Transform* t, Vector3 end, float duration);
/// One world axis.
Tween MoveAxis(Transform* t, Axis axis, float end, float duration);
inline Tween MoveX(Transform* t, float end, float duration) {
    return MoveAxis(t, Axis::X, end, duration);
}
inline Tween MoveY(Transform* t, float end, float duration) {
    return MoveAxis(t, Axis::Y, end, duration);
}
inline Tween MoveZ(Transform* t, float end, float duration) {
    return MoveAxis(t, Axis::Z, end, duration);
}
Tween MoveLocal(Transform* t, Vector3 end, float duration);
Tween MoveLocalAxis(Transform* t, Axis axis, float end, float duration);
inline Tween MoveLocalX(Transform* t, float end, float duration) {
    return MoveLocalAxis(t, Axis::X, end, duration);
}
inline Tween MoveLocalY(Transform* t, float end, float duration) {
    return MoveLocalAxis(t, Axis::Y, end, duration);
}

/// World rotation to Euler angles (degrees).
Tween Rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween RotateLocal(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);

/// Local scale.
Tween Scale(Transform* t, Vector3 end, float duration);
Tween Scale(Transform* t, float end, float duration);
Tween ScaleAxis(Transform* t, Axis axis, float end, float duration);

/// Jumps `jumps` times to the world position `end`, rising `power` above the straight line each time.
/// The ease moves along the line; each jump is a parabola in time.
Tween Jump(Transform* t, Vector3 end, float power, int jumps, float duration, bool local = false);

/// Moves through `waypoints` (world positions) from where the transform is when the tween starts, at constant
/// speed along the path. Catmull-Rom paths pass through every waypoint with `resolution` samples per segment.
/// OnWaypoint gets the index of each waypoint reached. Speed-based tweens read the duration as units per
/// second.
Tween Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
           int resolution = 10, bool local = false);

/// Circles around the start position in the plane across `axis`: `frequency` radians per second, the radius
/// growing by `speed` units per second, drifting `depth` units along the axis over the tween.
Tween Spiral(Transform* t, float duration, Vector3 axis = Vector3::forward(),
             SpiralMode mode = SpiralMode::Expand, float speed = 1, float frequency = 10, float depth = 0);

/// Swings from the start value toward start + `punch` and back, `vibrato` times, dying out; `elasticity`
/// (0..1) is how far it swings past the start the other way. Ends exactly at the start value.
Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
/// `punch` in Euler degrees.
Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// Jitters around the start value with `strength` per axis, `vibrato` shakes per second (below 1: 1), each
/// turning up to `randomness` degrees from the opposite of the last one; `fadeOut` shrinks the shakes toward
/// the end. Ends exactly at the start value. The float forms shake x and y (positions), z (rotations) or all
/// axes (scale).
Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);
Tween ShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);

} // namespace engine::tween
