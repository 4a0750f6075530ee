/*
 * Holds the shared render device and puts a NullRenderDevice in its place when one is needed and
 * none is set.
 */
#include "engine/render/Graphics.h"

#include "engine/core/StaticReset.h"
#include "engine/platform/Screen.h"
#include "engine/render/NullRenderDevice.h"

namespace engine {

namespace {
std::shared_ptr<RenderDevice> s_device;
const bool s_reset = StaticReset::Register([] { s_device.reset(); });
} // namespace

void Graphics::SetDevice(std::shared_ptr<RenderDevice> device) {
    (void)s_reset;
    s_device = std::move(device);
    // Screen takes over the new device's size at once; passing null keeps the old size and drops
    // the device.
    if (s_device) Screen::SetSize(s_device->width(), s_device->height());
}

RenderDevice& Graphics::device() {
    // The reference lasts as long as the device does, and SetDevice may release it; deviceShared
    // gives a pointer that keeps it alive.
    return *deviceShared();
}

std::shared_ptr<RenderDevice> Graphics::deviceShared() {
    if (!s_device) s_device = std::make_shared<NullRenderDevice>();
    return s_device;
}

} // namespace engine
