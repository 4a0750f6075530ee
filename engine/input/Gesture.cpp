/*
 * Finds the world point under a gesture through CameraHooks and sorts movement vectors into eight
 * directions by their cosine to each.
 */
#include "engine/input/Gesture.h"

#include "engine/input/CameraHooks.h"

#include <cmath>

namespace engine::gestures {

Vector3 Gesture::GetTouchToWorldPoint(float z) const {
    return CameraHooks::ScreenToWorldPoint(position, z);
}

SwipeDirection Gesture::DirectionOf(Vector2 v, float tolerance) {
    const float len = v.magnitude();
    // Written as a negation so that a NaN length also gives None.
    if (!(len > 0)) return SwipeDirection::None;
    const Vector2 n = v / len;
    const float d = std::sqrt(0.5f);
    struct Dir {
        Vector2 v;
        SwipeDirection s;
    };
    static const Dir main[] = {{{1, 0}, SwipeDirection::Right},
                               {{-1, 0}, SwipeDirection::Left},
                               {{0, 1}, SwipeDirection::Up},
                               {{0, -1}, SwipeDirection::Down}};
    const Dir diag[] = {{{d, d}, SwipeDirection::UpRight},
                        {{-d, d}, SwipeDirection::UpLeft},
                        {{d, -d}, SwipeDirection::DownRight},
                        {{-d, -d}, SwipeDirection::DownLeft}};
    // The first match wins, main directions before diagonals. With tolerance 0.9, (10, 3) has
    // cosine 0.958 to Right and gives Right; (10, 8) reaches only 0.781 there but 0.994 to
    // UpRight. Above about 0.924, the cosine of 22.5 degrees, gaps open between the directions and
    // give Other.
    for (const Dir& m : main)
        if (Vector2::Dot(n, m.v) >= tolerance) return m.s;
    for (const Dir& m : diag)
        if (Vector2::Dot(n, m.v) >= tolerance) return m.s;
    return SwipeDirection::Other;
}

} // namespace engine::gestures
