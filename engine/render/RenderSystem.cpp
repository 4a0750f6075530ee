/*
 * Drives the world's drawing through callbacks on four frame stages. Animation moves particles and
 * trails, BeforeRender works out visibility and sends its messages, Render draws each camera's
 * sorted list, and EndOfFrame closes the frame. Both middle passes walk Renderer::registry() and
 * share the same tests for being in the scene and overlapping a view.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {
std::size_t s_drawn = 0;
// Empty until SetCameraDraws is called, and RenderFrame tests for that. The reset below clears the
// count but leaves this source in place.
std::function<void(Camera&, std::vector<CameraDraw>&)> s_cameraDraws;
const bool s_reset = StaticReset::Register([] { s_drawn = 0; });

bool overlaps2D(const Bounds& a, const Bounds& b) {
    Vector3 amin = a.min(), amax = a.max(), bmin = b.min(), bmax = b.max();
    // Touching edges count as overlap, so a box of zero size, such as the one Renderer::bounds()
    // returns by default, can still be seen. Depth is ignored.
    return amin.x <= bmax.x && bmin.x <= amax.x && amin.y <= bmax.y && bmin.y <= amax.y;
}

bool inScene(const Renderer* r) {
    GameObject* g = r->gameObject();
    return g && !g->isTemplate() && g->activeInHierarchy();
}

struct Item {
    int layer;
    int order;
    float z;
    std::uint64_t serial;
    Renderer* renderer;
    // Set when renderer is null. It points into the extras vector of RenderFrame, which must not
    // change until the items are drawn.
    const CameraDraw* extra;
};
} // namespace

void RenderSystem::Install() {
    (void)s_reset;
    Engine::AddFrameCallback(FrameStage::Animation, [] {
        ParticleSystem::StepAll();
        TrailRenderer::StepAll();
    });
    Engine::AddFrameCallback(FrameStage::BeforeRender, [] {
        UpdateVisibility();
        ScreenCapture::BeforeDrawing();
    });
    Engine::AddFrameCallback(FrameStage::Render, [] { RenderFrame(); });
    Engine::AddFrameCallback(FrameStage::EndOfFrame, [] { FinishFrame(); });
}

void RenderSystem::SetCameraDraws(std::function<void(Camera&, std::vector<CameraDraw>&)> source) {
    s_cameraDraws = std::move(source);
}

void RenderSystem::UpdateVisibility() {
    std::vector<std::pair<Camera*, Bounds>> views;
    for (Camera* c : Camera::allCameras())
        views.emplace_back(c, c->viewBounds());
    // Messages wait until the registry walk is over: a hook may create or destroy renderers, which
    // changes the registry being walked.
    std::vector<std::pair<Ref<Renderer>, bool>> changes;
    for (Renderer* r : Renderer::registry()) {
        if (!inScene(r)) {
            r->m_visible = false; // an inactive object gets no message
            continue;
        }
        bool now = false;
        // A disabled renderer keeps now false, so switching it off while visible counts as
        // becoming invisible.
        if (r->m_inEngine) {
            Bounds b = r->bounds();
            int layer = r->gameObject()->layer();
            for (auto& [cam, vb] : views)
                if (cam->DrawsLayer(layer) && overlaps2D(b, vb)) {
                    now = true;
                    break;
                }
        }
        if (now != r->m_visible) {
            r->m_visible = now;
            changes.emplace_back(Ref<Renderer>(r), now);
        }
    }
    for (auto& [ref, visible] : changes) {
        Renderer* r = ref.get();
        // An earlier hook in this loop may have destroyed or deactivated this renderer, so it is
        // checked again.
        if (!r || !inScene(r)) continue;
        // A copy of the component list, so hooks can add or remove components without upsetting
        // the loop.
        std::vector<Ref<Component>> targets;
        for (auto& c : r->gameObject()->components())
            targets.emplace_back(c.get());
        for (auto& t : targets) {
            Component* c = t.get();
            if (!c || !c->isEnabledForHooks() || c->destroyPending()) continue;
            if (visible)
                c->OnBecameVisible();
            else
                c->OnBecameInvisible();
        }
    }
}

void RenderSystem::RenderFrame() {
    RenderDevice& dev = Graphics::device();
    const auto& cameras = Camera::DrawOrder();
    // The screen is cleared once: in the first camera's colour when that camera fills the screen.
    Camera* fills = nullptr;
    if (!cameras.empty() && cameras.front()->clearFlags() == CameraClearFlags::SolidColor) {
        Rect px = cameras.front()->pixelRect();
        if (px.x <= 0 && px.y <= 0 && px.x + px.width >= static_cast<float>(dev.width()) &&
            px.y + px.height >= static_cast<float>(dev.height()))
            fills = cameras.front();
    }
    dev.BeginFrame(fills ? fills->backgroundColor() : Color(0, 0, 0, 1));
    s_drawn = 0;
    Color ambient = Light::GlobalLevel();
    float sh = static_cast<float>(dev.height());
    std::vector<Item> items;
    std::vector<CameraDraw> extras;
    for (Camera* cam : cameras) {
        Rect px = cam->pixelRect();
        // Viewports measure y up from the bottom, the device down from the top. On a screen 1080
        // high, a viewport with y 0 and height 540 starts at device y 540.
        Rect area(px.x, sh - (px.y + px.height), px.width, px.height);
        // The camera in fills was already cleared by BeginFrame. A camera with other clear flags
        // draws over what is there.
        if (cam != fills && cam->clearFlags() == CameraClearFlags::SolidColor)
            dev.Clear(cam->backgroundColor(), &area);
        dev.SetClip(&area);
        RenderView view = RenderView::For(*cam, dev);
        view.ambient = ambient;
        Bounds vb = cam->viewBounds();
        Vector3 camPos = cam->transform()->position();
        items.clear();
        for (Renderer* r : Renderer::registry()) {
            if (!r->m_inEngine || !inScene(r) || !cam->DrawsLayer(r->gameObject()->layer())) continue;
            Bounds b = r->bounds();
            if (!overlaps2D(b, vb)) continue;
            // Depth is relative to the camera: with the camera at z -10, renderers at z 5 and 0
            // get 15 and 10, and the one at 15 is drawn first.
            items.push_back(
                {r->sortingLayerIndex(), r->sortingOrder(), b.center.z - camPos.z, r->serial(), r, nullptr});
        }
        extras.clear();
        if (s_cameraDraws) s_cameraDraws(*cam, extras);
        // The largest serial makes an extra lose ties against renderers. Pointers are taken only
        // after extras has been filled, since growth would move its elements.
        for (const CameraDraw& e : extras) // after renderers of the same place
            items.push_back({e.sortingLayer, e.sortingOrder, e.distance, UINT64_MAX, nullptr, &e});
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.z != b.z) return a.z > b.z;
            return a.serial < b.serial;
        });
        for (auto& it : items) {
            if (it.renderer) {
                it.renderer->Draw(view);
                continue;
            }
            it.extra->draw();
            // The extra's callback may have set its own clip, so the camera's is put back for the
            // next item.
            dev.SetClip(&area);
        }
        // Counts renderers only, and one seen by two cameras counts twice.
        s_drawn += items.size() - extras.size();
        dev.SetClip(nullptr);
    }
}

void RenderSystem::FinishFrame() {
    // Pending batches must reach the target before the capture step runs.
    Graphics::device().EndFrame();
    ScreenCapture::EndOfFrame();
}

std::size_t RenderSystem::drawnLastFrame() {
    return s_drawn;
}

} // namespace engine
