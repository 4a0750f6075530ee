/*
 * Pairs a surface in memory with a software renderer that draws into it; the base device gets the
 * renderer and this class keeps the surface. The renderer refers to the surface, so a change of
 * size makes the new pair first, then replaces the renderer, and frees the old surface last.
 * InstallOffscreenRenderer builds such a device and passes it to Graphics.
 */
#include "engine/backend/headless/OffscreenRenderDevice.h"

#include "engine/backend/sdl_base/ImageDecoder.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

#include <SDL.h>

namespace engine {

namespace {
bool makeTarget(int w, int h, SDL_Surface*& surface, SDL_Renderer*& renderer) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("Cannot make an offscreen surface: ") + SDL_GetError());
        return false;
    }
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Cannot make the software renderer: ") + SDL_GetError());
        // Frees the surface and clears the pointer, so a failed call leaves the caller nothing to
        // release.
        SDL_FreeSurface(surface);
        surface = nullptr;
        return false;
    }
    return true;
}
} // namespace

std::shared_ptr<OffscreenRenderDevice> OffscreenRenderDevice::Create(int w, int h) {
    if (w <= 0 || h <= 0) {
        Log::Error("Offscreen renderer: bad size " + std::to_string(w) + "x" + std::to_string(h));
        return nullptr;
    }
    SDL_Surface* s = nullptr;
    SDL_Renderer* r = nullptr;
    if (!makeTarget(w, h, s, r)) return nullptr;
    return std::shared_ptr<OffscreenRenderDevice>(new OffscreenRenderDevice(r, s));
}

OffscreenRenderDevice::~OffscreenRenderDevice() {
    // The base destructor runs after this body, too late for a renderer whose surface is already
    // gone.
    ReplaceRenderer(nullptr);
    if (m_surface) SDL_FreeSurface(m_surface);
}

void OffscreenRenderDevice::Resize(int w, int h) {
    if (w <= 0 || h <= 0 || (m_surface && m_surface->w == w && m_surface->h == h)) return;
    SDL_Surface* s = nullptr;
    SDL_Renderer* r = nullptr;
    // On failure the old surface and renderer stay in use.
    if (!makeTarget(w, h, s, r)) return;
    ReplaceRenderer(r);
    if (m_surface) SDL_FreeSurface(m_surface);
    m_surface = s;
}

bool InstallOffscreenRenderer(int w, int h) {
    InstallImageDecoder();
    auto dev = OffscreenRenderDevice::Create(w, h);
    if (!dev) return false;
    Graphics::SetDevice(dev);
    return true;
}

} // namespace engine
