/*
 * Sends screen and world conversions to replaceable static functions and picks a substitute where
 * one is empty. Reset, which is also registered with StaticReset, empties all four, after which
 * the substitutes apply again.
 */
#include "engine/input/CameraHooks.h"

#include "engine/core/StaticReset.h"

namespace engine {

std::function<std::optional<Ray>(Vector2)> CameraHooks::ScreenRayProvider;
std::function<Vector2(Vector2)> CameraHooks::ScreenToWorld2D;
std::function<Vector2(Vector2)> CameraHooks::WorldToScreen2D;
std::function<Vector3(Vector3)> CameraHooks::ScreenToWorld3D;

namespace {
const bool s_reset = StaticReset::Register([] { CameraHooks::Reset(); });
}

void CameraHooks::Reset() {
    ScreenRayProvider = nullptr;
    ScreenToWorld2D = nullptr;
    WorldToScreen2D = nullptr;
    ScreenToWorld3D = nullptr;
}

Vector3 CameraHooks::ScreenToWorldPoint(Vector2 screen, float depth) {
    if (ScreenToWorld3D) return ScreenToWorld3D(Vector3(screen.x, screen.y, depth));
    // A provider that is set may still answer empty; the next fallback is then tried.
    if (ScreenRayProvider)
        if (auto r = ScreenRayProvider(screen)) return r->GetPoint(depth);
    if (ScreenToWorld2D) {
        Vector2 w = ScreenToWorld2D(screen);
        return {w.x, w.y, depth};
    }
    return {screen.x, screen.y, depth};
}

std::optional<Ray> CameraHooks::ScreenPointToRay(Vector2 screen) {
    // Calling an empty std::function throws, so an unset hook has to be caught here and answered
    // like a missing camera.
    if (!ScreenRayProvider) return std::nullopt;
    return ScreenRayProvider(screen);
}

Vector2 CameraHooks::WorldToScreen(Vector2 world) {
    return WorldToScreen2D ? WorldToScreen2D(world) : world;
}

} // namespace engine
