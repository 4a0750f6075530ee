#pragma once
// Finds the graphics of its canvas under a screen point: raycast targets that are active and enabled, inside
// every mask above them and under no canvas group that stops raycasts. Topmost (drawn last) first.
#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
public:
    /// Whether graphics facing away are skipped.
    bool ignoreReversedGraphics() const { return m_ignoreReversed; }
    void ignoreReversedGraphics(bool v) { m_ignoreReversed = v; }
    /// Adds the canvas's graphics under `screen`, topmost first.
    void Raycast(Vector2 screen, std::vector<RaycastResult>& results) override;

private:
    bool m_ignoreReversed = true;
};

} // namespace engine
