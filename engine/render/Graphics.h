#pragma once
// The render device the engine draws with. Back ends install theirs after Engine::Init; until then (and after
// a restart of the engine) a NullRenderDevice of 1280 x 720 answers.
#include "engine/render/RenderDevice.h"

#include <memory>

namespace engine {

class Graphics {
public:
    /// Installs the device (null restores the recording null device) and reports its size to Screen.
    static void SetDevice(std::shared_ptr<RenderDevice> device);
    /// The current device; never null.
    static RenderDevice& device();
    /// The current device, shared.
    static std::shared_ptr<RenderDevice> deviceShared();
    /// The device's size in pixels.
    static int width() { return device().width(); }
    /// The device's height in pixels.
    static int height() { return device().height(); }
};

} // namespace engine
