/*
 * Answers world-space questions about a finger by passing one of its stored screen positions to
 * CameraHooks on each call, with nothing cached.
 */
#include "engine/input/Finger.h"

#include "engine/input/CameraHooks.h"

namespace engine::gestures {

Vector3 Finger::GetWorldPosition(float distance) const {
    return CameraHooks::ScreenToWorldPoint(screenPosition, distance);
}

Vector3 Finger::GetLastWorldPosition(float distance) const {
    return CameraHooks::ScreenToWorldPoint(lastScreenPosition, distance);
}

Vector3 Finger::GetStartWorldPosition(float distance) const {
    return CameraHooks::ScreenToWorldPoint(startScreenPosition, distance);
}

Ray Finger::GetRay() const {
    // An unset hook and a provider without a ray both arrive here as empty.
    if (auto r = CameraHooks::ScreenPointToRay(screenPosition)) return *r;
    return Ray(Vector3(screenPosition.x, screenPosition.y, 0), Vector3::forward());
}

} // namespace engine::gestures
