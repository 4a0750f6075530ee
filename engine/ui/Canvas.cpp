/*
 * Tracks active canvases and answers which one is the root, which camera maps it to the screen,
 * and in what order roots are drawn. A new activation gives a canvas a rising number and registers
 * it. Coming and going are both reported to UiSystem, whose structure version tells isRootCanvas
 * whether its cached answer still holds. The coordinate conversions go through rootCanvas and
 * eventCamera, so a nested canvas follows its root's mode.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/ActiveList.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {

namespace {
ActiveList<Canvas> s_canvases;
std::uint64_t s_nextActivation = 1;
const bool s_reset = StaticReset::Register([] {
    s_canvases.Clear();
    s_nextActivation = 1;
});
} // namespace

void Canvas::scaleFactor(float s) {
    // The test also turns NaN into 1, since no ordered comparison with NaN is true.
    m_scaleFactor = s > 0 ? s : 1;
}

void Canvas::OnEngineActivated() {
    (void)s_reset;
    // A repeated activation keeps the number it already has, so its place among equal sorting
    // orders does not move.
    if (s_canvases.Contains(this)) return;
    m_activation = s_nextActivation++;
    s_canvases.Add(this);
    UiSystem::StructureChanged();
}

void Canvas::OnEngineDeactivated() {
    s_canvases.Remove(this);
    UiSystem::StructureChanged();
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform()->parent();
    if (!p) return true;
    // Kept until a canvas comes or goes or the tree changes.
    const std::uint64_t now = UiSystem::structureVersion();
    if (m_rootKnown && m_rootVersion == now) return m_isRoot;
    m_isRoot = true;
    for (Canvas* c = p->gameObject()->GetComponentInParent<Canvas>(); c;) {
        // Inactive canvases above do not count, so a canvas under a disabled one can still be a
        // root.
        if (c->isActiveAndEnabled()) {
            m_isRoot = false;
            break;
        }
        Transform* pp = c->transform()->parent();
        c = pp ? pp->gameObject()->GetComponentInParent<Canvas>() : nullptr;
    }
    m_rootKnown = true;
    m_rootVersion = now;
    return m_isRoot;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (!c->isRootCanvas()) {
        Canvas* up = c->transform()->parent()->gameObject()->GetComponentInParent<Canvas>();
        // Skips inactive canvases by the same rule as isRootCanvas, so each step lands on an
        // active canvas nearer the top.
        while (up && !up->isActiveAndEnabled()) {
            Transform* pp = up->transform()->parent();
            up = pp ? pp->gameObject()->GetComponentInParent<Canvas>() : nullptr;
        }
        if (!up) break;
        c = up;
    }
    return const_cast<Canvas*>(c);
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    // The root's mode decides, so a camera-mode canvas also gets null and its world points are
    // read as screen pixels.
    if (root->m_renderMode != RenderMode::WorldSpace) return nullptr;
    if (Camera* c = root->m_worldCamera.get()) return c;
    return Camera::main();
}

Camera* Canvas::drawingCamera() const {
    if (m_renderMode != RenderMode::ScreenSpaceCamera || !isRootCanvas()) return nullptr;
    Camera* c = m_worldCamera.get();
    return c && c->isActiveAndEnabled() && !c->gameObject()->isTemplate() ? c : nullptr;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    if (Camera* cam = eventCamera()) {
        Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    return {world.x, world.y};
}

Vector3 Canvas::ScreenToWorld(Vector2 screen, float planeZ) const {
    if (Camera* cam = eventCamera()) {
        float dz = planeZ - cam->transform()->position().z;
        Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, dz});
        // x and y come from the camera, while z is set to planeZ itself so the point lies exactly
        // at the requested depth.
        return {w.x, w.y, planeZ};
    }
    return {screen.x, screen.y, planeZ};
}

std::vector<Canvas*> Canvas::RootCanvasesInOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : s_canvases.items())
        if (c->isActiveAndEnabled() && !c->gameObject()->isTemplate() && c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->m_sortingOrder != b->m_sortingOrder) return a->m_sortingOrder < b->m_sortingOrder;
        // Activation numbers break ties: orders 0, 0, -1 with activations 1, 2, 3 come out as
        // activations 3, 1, 2.
        return a->m_activation < b->m_activation;
    });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    UiSystem::UpdateLayout();
}

} // namespace engine
