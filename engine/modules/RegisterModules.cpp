#include "engine/modules/RegisterModules.h"

#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/audio/RegisterAudioTypes.h"
#include "engine/core/Engine.h"
#include "engine/input/CameraHooks.h"
#include "engine/input/RegisterInputTypes.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/platform/RegisterPlatformTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RegisterUiTypes.h"

namespace engine {

namespace {
// Input and physics sit below rendering: they reach the main camera through these hooks.
void connectCameraHooks() {
    CameraHooks::ScreenRayProvider = [](Vector2 screen) -> std::optional<Ray> {
        Camera* cam = Camera::main();
        if (!cam) return std::nullopt;
        return cam->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
    };
    CameraHooks::ScreenToWorld2D = [](Vector2 screen) -> Vector2 {
        Camera* cam = Camera::main();
        return cam ? Vector2(cam->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0))) : screen;
    };
    CameraHooks::WorldToScreen2D = [](Vector2 world) -> Vector2 {
        Camera* cam = Camera::main();
        return cam ? Vector2(cam->WorldToScreenPoint(Vector3(world.x, world.y, 0))) : world;
    };
    CameraHooks::ScreenToWorld3D = [](Vector3 screen) -> Vector3 {
        Camera* cam = Camera::main();
        return cam ? cam->ScreenToWorldPoint(screen) : screen;
    };
}
} // namespace

void RegisterModules() {
    static const char once = 0;
    if (!Engine::FirstCallThisStart(&once)) return;
    RegisterPlatformTypes();
    connectCameraHooks();
    RegisterInputTypes();
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterUiTypes();
}

} // namespace engine
