// 2,000 sprites drawn through the engine's renderer on the offscreen back end, against the same quads sent
// straight to SDL (one SDL_RenderGeometry per quad, and one per run of equal textures) in the same run.
#include "engine/backend/headless/OffscreenRenderDevice.h"
#include "engine/backend/sdl_base/ImageDecoder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/modules/RegisterModules.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderView.h"
#include "engine/render/SpriteRenderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace engine;

constexpr int kSprites = 2000;
constexpr int kTextures = 4;

// What the three benchmarks share: the device and sprites for the engine's path, and ready-made
// textures and vertices for the direct ones. Sprite i owns vertices 4i to 4i + 3, and textureOf[i]
// indexes direct.
struct Scene {
    std::shared_ptr<OffscreenRenderDevice> device;
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<SDL_Texture*> direct; // the same pictures, uploaded by hand
    std::vector<SDL_Vertex> vertices; // 4 per sprite, in draw order
    std::vector<int> textureOf;       // per sprite
};

// Builds the scene on the first call and hands the same one to later callers. It is never freed
// and the engine is not shut down, so the device and textures stay valid across benchmarks.
// Callers fetch it before their timed loop, which keeps the setup out of the figures.
Scene& scene() {
    static Scene* s = [] {
        auto* sc = new Scene();
        Engine::AddInitHook([] { RegisterModules(); });
        EngineConfig cfg;
        cfg.assets = std::filesystem::path(GORVA_SOURCE_DIR) / "assets";
        cfg.dataDir = std::filesystem::temp_directory_path() / "gorva-render-bench";
        Engine::Init(cfg);
        InstallImageDecoder();
        sc->device = OffscreenRenderDevice::Create(1280, 720);
        Graphics::SetDevice(sc->device);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->transform()->position({0, 0, -10});
        // Half the view height in units: 720 pixels / 7.2 units = 100. The view is then 12.8 units
        // wide, so the sprite centres below, within 6 and 3.5 of the middle, all fall inside it.
        cam->AddComponent<Camera>()->orthographicSize(3.6f); // 100 pixels per unit
        for (int t = 0; t < kTextures; ++t) {
            char texName[16];
            std::snprintf(texName, sizeof texName, "t%d", t);
            auto tex = Texture2D::Solid(texName, 32, 32, static_cast<std::uint8_t>(60 * t + 40), 200,
                                        static_cast<std::uint8_t>(255 - 50 * t), 220);
            sc->sprites.push_back(Sprite::Create(tex));
            // The surface only borrows the pixels (pitch 128 = 32 pixels of 4 bytes), and creating
            // the texture copies them, so the surface can be freed at once.
            SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(
                const_cast<std::uint8_t*>(tex->pixels().data()), 32, 32, 32, 128, SDL_PIXELFORMAT_ABGR8888);
            SDL_Texture* st = SDL_CreateTextureFromSurface(sc->device->sdlRenderer(), surf);
            SDL_FreeSurface(surf);
            SDL_SetTextureBlendMode(st, SDL_BLENDMODE_BLEND);
            sc->direct.push_back(st);
        }
        // The fixed seed gives the same positions in every run. The product wraps at 32 bits; the
        // top 24 bits divided by 2^24 give a value from 0 up to but not including 1.
        std::uint32_t rng = 12345;
        auto rnd = [&rng] {
            rng = rng * 1664525u + 1013904223u;
            return static_cast<float>(rng >> 8) / 16777216.f;
        };
        std::vector<SpriteRenderer*> list;
        for (int i = 0; i < kSprites; ++i) {
            char objName[16];
            std::snprintf(objName, sizeof objName, "s%d", i);
            GameObject* g = GameObject::Create(objName);
            g->transform()->position({rnd() * 12.f - 6.f, rnd() * 7.f - 3.5f, 0});
            auto* r = g->AddComponent<SpriteRenderer>();
            // Orders grouped by texture, as a scene's layers usually are.
            int t = i * kTextures / kSprites;
            // t is 0 for sprites 0 to 499, 1 from 500, and 3 for the last 500. It serves as both
            // texture index and sorting order, so textureOf can be read back from sortingOrder
            // below.
            r->sprite(sc->sprites[t]);
            r->sortingOrder(t);
            list.push_back(r);
        }
        // The quads the engine draws, in its order, for the direct path.
        RenderView view = RenderView::For(*Camera::main(), *sc->device);
        // The list is in creation order, which is also ascending sorting order. Corners are
        // converted to device pixels once, as nothing moves afterwards, so the direct loops carry
        // no transform cost. The uv entries pair with the corners by index.
        for (SpriteRenderer* r : list) {
            Vector3 c[4];
            r->WorldCorners(c);
            const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            for (int k = 0; k < 4; ++k) {
                Vector2 d = view.ToDevice(c[k]);
                sc->vertices.push_back({{d.x, d.y}, {255, 255, 255, 255}, {uv[k].x, uv[k].y}});
            }
            sc->textureOf.push_back(r->sortingOrder());
        }
        // One whole frame during setup, so first-frame work does not land in a timed loop.
        Engine::Step(1);
        return sc;
    }();
    return *s;
}

void BM_EngineRenderer(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        // Calls the renderer directly instead of Engine::Step, leaving the rest of the frame out
        // of the measurement.
        RenderSystem::RenderFrame();
        s.device->EndFrame();
    }
    state.counters["batches"] = s.device->batchesSent();
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_EngineRenderer)->Unit(benchmark::kMillisecond);

void BM_DirectSdlPerQuad(benchmark::State& state) {
    Scene& s = scene();
    SDL_Renderer* r = s.device->sdlRenderer();
    // Two triangles sharing the diagonal from corner 0 to corner 2, relative to the quad's own
    // first vertex.
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < kSprites; ++i)
            SDL_RenderGeometry(r, s.direct[s.textureOf[i]], &s.vertices[i * 4], 4, idx, 6);
        // SDL may queue draw commands; the flush makes each iteration pay for executing its own.
        SDL_RenderFlush(r);
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_DirectSdlPerQuad)->Unit(benchmark::kMillisecond);

void BM_DirectSdlBatched(benchmark::State& state) {
    Scene& s = scene();
    SDL_Renderer* r = s.device->sdlRenderer();
    std::vector<int> idx;
    // Built once, outside the timing. Indices are absolute: quad 2 gives 8, 9, 10, 8, 10, 11. Six
    // per quad puts a run's first index at start * 6.
    for (int i = 0; i < kSprites; ++i)
        for (int k : {0, 1, 2, 0, 2, 3})
            idx.push_back(i * 4 + k);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        int start = 0;
        // Goes one past the last sprite so that the final run is sent too; the end test comes
        // first and keeps textureOf from being read out of range. The first run ends at i = 500
        // and sends 3,000 indices, and a frame takes four calls. Each call passes the whole vertex
        // array because the indices count from its beginning.
        for (int i = 1; i <= kSprites; ++i)
            if (i == kSprites || s.textureOf[i] != s.textureOf[start]) {
                SDL_RenderGeometry(r, s.direct[s.textureOf[start]], s.vertices.data(), kSprites * 4,
                                   &idx[start * 6], (i - start) * 6);
                start = i;
            }
        SDL_RenderFlush(r);
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_DirectSdlBatched)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
