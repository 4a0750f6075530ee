#pragma once
// The canvases' per-frame work:
//  - FrameStage::BeforeRender: layout (scalers, screen-space canvas rectangles, anchors, layout groups), top
//  down;
//  - FrameStage::Render (after the world): each root canvas, by sorting order, draws its tree depth first in
//    sibling order, with canvas-group alpha and mask clipping; a camera-mode canvas whose camera draws is
//    drawn in that camera's pass instead (RenderSystem::SetCameraDraws).
// Graphic raycasts walk the same tree in the same order. Each pass walks a root canvas's lists (its nodes
// with their graphics, canvas groups, masks and layout groups), built from the tree once and rebuilt only
// after a UI component or RectTransform joined or left, or a transform moved in the hierarchy.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RaycastResult.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class BaseRaycaster;
class Canvas;
class RenderDevice;

class UiSystem {
public:
    /// Adds the frame callbacks (from RegisterUiTypes on every engine start).
    static void Install();
    /// Applies scalers, layout groups and rectangles of every canvas.
    static void UpdateLayout();
    /// Draws every root canvas in sorting order.
    static void RenderCanvases();
    /// Adds the raycast targets of `root`'s tree under `screen`, topmost first. `rank` orders canvases.
    static void RaycastCanvas(Canvas* root, Vector2 screen, int rank, BaseRaycaster* module,
                              std::vector<RaycastResult>& results);
    /// Maps world points of `root`'s tree to device pixels.
    static std::function<Vector2(Vector3)> DeviceMapping(const Canvas& root, RenderDevice& device);
    /// Marks the canvases' lists out of date: a UI component or RectTransform joined or left the running
    /// objects (their OnEngineActivated and OnEngineDeactivated call it).
    static void StructureChanged();
    /// Changes whenever those lists must be rebuilt (also on any change of parent or sibling order).
    static std::uint64_t structureVersion();
    /// Graphics drawn in the last frame.
    static int drawnLastFrame();
};

} // namespace engine
