#pragma once
// The headless render device: SDL's software renderer drawing into a surface in memory. Needs no window and
// works with SDL_VIDEODRIVER=dummy; screenshots read the surface.
#include "engine/backend/sdl_base/SdlRenderDevice.h"

#include <memory>

struct SDL_Surface;

namespace engine {

class OffscreenRenderDevice : public SdlRenderDevice {
public:
    /// A device of `w` x `h` pixels; null (and a log line) when SDL cannot make one.
    static std::shared_ptr<OffscreenRenderDevice> Create(int w = 1280, int h = 720);
    ~OffscreenRenderDevice() override;

    /// Makes a new surface of the new size (cached textures are uploaded again).
    void Resize(int w, int h) override;
    SDL_Surface* surface() const { return m_surface; }

private:
    OffscreenRenderDevice(SDL_Renderer* r, SDL_Surface* s) : SdlRenderDevice(r, "offscreen"), m_surface(s) {}
    SDL_Surface* m_surface = nullptr;
};

/// Installs an offscreen device of `w` x `h` as the engine's device (and the picture decoder); false when SDL
/// cannot make one (the null device stays). Call after Engine::Init.
bool InstallOffscreenRenderer(int w = 1280, int h = 720);

} // namespace engine
