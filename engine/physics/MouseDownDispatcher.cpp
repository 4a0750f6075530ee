/*
 * Finds the object under a mouse press among the 3D and 2D colliders and calls OnMouseDown on its
 * components. Pick compares the nearest 3D hit with the 2D collider at the same screen point, and
 * Run delivers to the winner.
 */
#include "engine/physics/MouseDownDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/CameraHooks.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"

#include <cmath>
#include <limits>

namespace engine {

GameObject* MouseDownDispatcher::Pick(Vector2 screen) {
    if (!CameraHooks::ScreenRayProvider && !CameraHooks::ScreenToWorld2D) return nullptr;
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    std::optional<Ray> ray = CameraHooks::ScreenPointToRay(screen);
    if (ray) {
        RaycastHit hit;
        if (Physics::Raycast(*ray, hit)) {
            best = hit.collider->gameObject();
            bestDistance = hit.distance;
        }
    }
    if (CameraHooks::ScreenToWorld2D) {
        Vector2 w = CameraHooks::ScreenToWorld2D(screen);
        if (Collider2D* c = Physics2D::OverlapPoint(w)) {
            // Ray distance to the collider's z plane: origin z -10, direction z 1 and collider z 0
            // give 10, which beats a 3D hit at 12. It stays 0 without a ray or with one parallel
            // to the plane.
            float d = 0;
            if (ray && std::fabs(ray->direction.z) > 1e-6f)
                d = (c->transform()->position().z - ray->origin.z) / ray->direction.z;
            // On a tie the 3D hit stays.
            if (!best || d < bestDistance) best = c->gameObject();
        }
    }
    return best;
}

void MouseDownDispatcher::Run() {
    if (!Input::GetMouseButtonDown(0)) return;
    Vector3 m = Input::mousePosition();
    GameObject* g = Pick({m.x, m.y});
    if (!g) return;
    // A snapshot of Refs, because a handler may add or destroy components during the walk.
    std::vector<Ref<Component>> comps;
    for (auto& c : g->components())
        comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c || c->destroyPending()) continue;
        try {
            c->OnMouseDown();
        } catch (const std::exception& e) {
            Log::Exception(e, g->path() + " OnMouseDown:");
        }
    }
}

} // namespace engine
