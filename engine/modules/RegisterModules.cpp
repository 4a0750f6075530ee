/*
 * Starts the engine's modules in a fixed order, at most once per engine start, and joins layers
 * that don't know each other. Input and physics get lambdas that reach the main camera, and input
 * scripts get one that finds an object's screen point. The object lookup itself goes through
 * CameraHooks, except for UI objects under a Canvas.
 */
#include "engine/modules/RegisterModules.h"

#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/audio/RegisterAudioTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/CameraHooks.h"
#include "engine/input/InputScript.h"
#include "engine/input/RegisterInputTypes.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/platform/RegisterPlatformTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"

namespace engine {

namespace {
// Input and physics sit below rendering: they reach the main camera through these hooks.
void connectCameraHooks() {
    CameraHooks::ScreenRayProvider = [](Vector2 screen) -> std::optional<Ray> {
        // The main camera is looked up on every call rather than captured, so the hook follows a
        // change of camera. Without one there is no ray, while the three point hooks below hand
        // their input back unchanged.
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

// An input script's object events aim at the centre of what can be touched: the enabled 2D collider, else
// the rectangle of a UI object, else what is drawn, else the position.
void connectObjectScreenPoint() {
    InputScript::ObjectScreenPoint = [](const GameObject& g) -> std::optional<Vector2> {
        auto world = [](Vector3 p) { return CameraHooks::WorldToScreen(Vector2(p.x, p.y)); };
        // Components are tried in list order, and the first enabled collider wins; disabled ones
        // are passed over so that a later source can supply the point.
        for (const auto& c : g.components())
            if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && col->enabled())
                return world(col->bounds().center);
        if (auto* rect = dynamic_cast<const RectTransform*>(g.transform())) {
            std::array<Vector3, 4> corners;
            rect->GetWorldCorners(corners);
            // Corners 0 and 2 are diagonal opposites, so their mean is the centre, also for a
            // rotated rectangle: (0, 0) and (4, 2) give (2, 1).
            const Vector3 mid = (corners[0] + corners[2]) * 0.5f;
            // A canvas maps to the screen in its own way, so the main camera serves only
            // rectangles with no canvas above them.
            if (const Canvas* canvas = g.GetComponentInParent<Canvas>()) return canvas->WorldToScreen(mid);
            return world(mid);
        }
        if (auto* r = g.GetComponent<Renderer>()) return world(r->bounds().center);
        return world(g.transform()->position());
    };
}
} // namespace

void RegisterModules() {
    // Static so that its address, the key passed below, is the same on every call; the value is
    // irrelevant.
    static const char once = 0;
    if (!Engine::FirstCallThisStart(&once)) return;
    RegisterPlatformTypes();
    connectCameraHooks();
    connectObjectScreenPoint();
    RegisterInputTypes();
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterAnimationTypes();
    RegisterAudioTypes();
    RegisterUiTypes();
}

} // namespace engine
