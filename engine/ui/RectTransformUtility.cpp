/*
 * Converts between screen pixels, world points and a rectangle's local space. The calls are
 * stacked: the containment test uses the local conversion, which uses the world one, so a failure
 * for a null rectangle passes up through all three.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* cam, Vector3& world) {
    if (!rect) return false;
    float z = rect->position().z;
    if (!cam) {
        world = {screen.x, screen.y, z};
        return true;
    }
    // The third component is the depth along z from the camera: a camera at z -10 and a rectangle
    // at z 5 give 15.
    Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, z - cam->transform()->position().z});
    world = {w.x, w.y, z};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* cam, Vector2& local) {
    Vector3 w;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, cam, w)) return false;
    Vector3 l = rect->InverseTransformPoint(w);
    local = {l.x, l.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen,
                                                        const Camera* cam) {
    Vector2 l;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, cam, l)) return false;
    Rect r = rect->rect();
    // All four edges count as inside, so a point on a border shared by two rectangles hits both.
    return l.x >= r.x && l.x <= r.xMax() && l.y >= r.y && l.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 world) {
    if (!cam) return {world.x, world.y};
    Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

} // namespace engine
