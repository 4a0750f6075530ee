#pragma once
// The world's drawing pass, run by the engine each frame:
//  - FrameStage::Animation: particles and trails advance;
//  - FrameStage::BeforeRender: visibility of every renderer against every camera (see Renderer.h);
//  - FrameStage::Render: the device begins a frame; each camera (by depth) clears its viewport and draws the
//    renderers it sees, sorted by sorting layer, order, z (far first) and creation;
//  - FrameStage::EndOfFrame: the device finishes the frame, then due screen captures are written.
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class Camera;

/// A drawing of a camera's pass that is not a renderer (a camera-mode canvas), sorted with the renderers.
struct CameraDraw {
    int sortingLayer = 0; ///< index in SortingLayer::layers()
    int sortingOrder = 0;
    float distance = 0; ///< in front of the camera; farther is drawn first
    std::function<void()> draw;
};

class RenderSystem {
public:
    /// Sets the source of extra drawings of each camera's pass (one source; the UI sets it).
    static void SetCameraDraws(std::function<void(Camera&, std::vector<CameraDraw>&)> source);
    /// Adds the frame callbacks (called from RegisterRenderTypes on every engine start).
    static void Install();
    /// Sends OnBecameVisible and OnBecameInvisible for what the cameras see.
    static void UpdateVisibility();
    /// Draws the world by camera, then the canvases and the overlay.
    static void RenderFrame();
    /// Ends the frame on the device (end-of-frame waits and screen capture follow).
    static void FinishFrame();
    /// Renderers drawn in the last frame, summed over cameras.
    static std::size_t drawnLastFrame();
};

} // namespace engine
