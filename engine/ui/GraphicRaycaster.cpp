/*
 * Passes its canvas, with that canvas's place among the root canvases, to UiSystem::RaycastCanvas.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void GraphicRaycaster::Raycast(Vector2 screen, std::vector<RaycastResult>& results) {
    Canvas* c = GetComponent<Canvas>();
    // A nested or disabled canvas adds nothing.
    if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) return;
    auto order = Canvas::RootCanvasesInOrder();
    int rank = 0;
    // The rank stays 0 if the canvas is not listed.
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] == c) rank = static_cast<int>(i);
    UiSystem::RaycastCanvas(c, screen, rank, this, results);
}

} // namespace engine
