#pragma once
// The world's drawing pass, run by the engine each frame:
//  - FrameStage::Animation: particles and trails advance;
//  - FrameStage::BeforeRender: visibility of every renderer against every camera (see Renderer.h);
//  - FrameStage::Render: the device begins a frame; each camera (by depth) clears its viewport and draws the
//    renderers it sees, sorted by sorting layer, order, z (far first) and creation;
//  - FrameStage::EndOfFrame: the device finishes the frame, then due screen captures are written.
#include <cstddef>

namespace engine {

class RenderSystem {
public:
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
