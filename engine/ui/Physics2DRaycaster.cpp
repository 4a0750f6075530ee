/*
 * Turns a screen point into a world point through a camera, collects the 2D colliders there and
 * appends them to the shared results, front to back. Sorting happens in a local list, so entries
 * already in results keep their places.
 */
#include "engine/ui/Physics2DRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

void Physics2DRaycaster::Raycast(Vector2 screen, std::vector<RaycastResult>& results) {
    Camera* cam = GetComponent<Camera>();
    if (!cam || !cam->isActiveAndEnabled()) cam = Camera::main();
    if (!cam) return;
    if (!cam->pixelRect().Contains(screen)) return;
    Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, cam->nearClipPlane()});
    // A layer must be in both masks to be hit.
    std::uint32_t mask = m_mask.value & cam->cullingMask().value;
    std::vector<RaycastResult> mine;
    for (Collider2D* c : Physics2D::OverlapPointAll({w.x, w.y}, static_cast<std::int32_t>(mask))) {
        if (!c || !c->gameObject()) continue;
        RaycastResult r;
        r.gameObject = Ref<GameObject>(c->gameObject());
        r.module = this;
        Vector3 p = c->transform()->position();
        // Depth along world z only: a camera at z -10 and an object at z 2 give 12. Colliders
        // without a Renderer keep sorting layer and order 0.
        r.distance = p.z - cam->transform()->position().z;
        if (Renderer* rend = c->GetComponent<Renderer>()) {
            r.sortingLayer = rend->sortingLayerIndex();
            r.sortingOrder = rend->sortingOrder();
        }
        r.worldPosition = {w.x, w.y, p.z};
        r.screenPosition = screen;
        mine.push_back(r);
    }
    // Higher layer, then higher order, then smaller distance comes first; full ties keep the
    // query's order.
    std::stable_sort(mine.begin(), mine.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.distance < b.distance;
    });
    results.insert(results.end(), mine.begin(), mine.end());
}

} // namespace engine
