#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderView.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {
int s_drawn = 0;

// Calls fn on each component of g that is a T (without building a list).
template <class T, class F> void eachOf(GameObject* g, F fn) {
    for (auto& c : g->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) fn(t);
}
template <class T> T* firstEnabled(GameObject* g) {
    for (auto& c : g->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled() && !c->destroyPending()) return t;
    return nullptr;
}
const bool s_reset = StaticReset::Register([] { s_drawn = 0; });

void layoutNode(Transform* t, bool isRoot) {
    GameObject* g = t->gameObject();
    if (!g->activeSelf()) return;
    auto* rt = dynamic_cast<RectTransform*>(t);
    if (rt && !isRoot) rt->UpdateLocalPosition();
    if (LayoutGroup* lg = firstEnabled<LayoutGroup>(g)) lg->SetLayout();
    for (Transform* c : t->children())
        layoutNode(c, false);
}

void layoutRoot(Canvas* c) {
    RectTransform* rt = c->rectTransform();
    if (c->renderMode() != RenderMode::WorldSpace) {
        float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
        if (CanvasScaler* s = c->GetComponent<CanvasScaler>(); s && s->enabled())
            c->scaleFactor(s->ComputeScale(sw, sh));
        float k = c->scaleFactor();
        if (rt) {
            Vector2 size{sw / k, sh / k};
            if (!(rt->sizeDelta() == size)) rt->sizeDelta(size);
            Vector2 pv = rt->pivot();
            Vector3 pos{pv.x * sw, pv.y * sh, 0};
            Vector3 cur = rt->position();
            if (!(Vector2(cur) == Vector2(pos)) || cur.z != 0) rt->position(pos);
            if (!(rt->localScale() == Vector3{k, k, 1})) rt->localScale({k, k, 1});
            if (!(rt->rotation() == Quaternion::identity())) rt->rotation(Quaternion::identity());
        }
    }
    layoutNode(c->transform(), true);
}

struct DrawState {
    RenderDevice* dev;
    UiDrawContext ctx;
    std::optional<Rect> clip;
};

std::optional<Rect> intersect(const std::optional<Rect>& a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
}

float groupAlpha(GameObject* g, float inherited) {
    eachOf<CanvasGroup>(g, [&](CanvasGroup* cg) {
        if (cg->enabled()) inherited = (cg->ignoreParentGroups() ? 1.f : inherited) * cg->alpha();
    });
    return inherited;
}

void drawNode(Transform* t, DrawState& st) {
    GameObject* g = t->gameObject();
    if (!g->activeSelf()) return;
    float savedAlpha = st.ctx.alpha;
    st.ctx.alpha = groupAlpha(g, savedAlpha);
    Mask* mask = firstEnabled<Mask>(g);
    eachOf<Graphic>(g, [&](Graphic* gr) {
        if (!gr->enabled() || (mask && !mask->showMaskGraphic())) return;
        gr->Draw(st.ctx);
        ++s_drawn;
    });
    std::optional<Rect> savedClip = st.clip;
    auto* rt = dynamic_cast<RectTransform*>(t);
    if (mask && rt) {
        st.clip = intersect(st.clip, st.ctx.DeviceBounds(*rt));
        st.dev->SetClip(&*st.clip);
    }
    for (Transform* c : t->children())
        drawNode(c, st);
    if (mask && rt) {
        st.clip = savedClip;
        st.dev->SetClip(st.clip ? &*st.clip : nullptr);
    }
    st.ctx.alpha = savedAlpha;
}

struct CastState {
    Canvas* canvas;
    Vector2 screen;
    int depth = 0;
    int rank;
    BaseRaycaster* module;
    std::vector<RaycastResult> hits;
};

bool containsScreen(RectTransform* rt, const Canvas& c, Vector2 screen, Vector3* world) {
    Vector3 w = c.ScreenToWorld(screen, rt->position().z);
    Vector3 local = rt->InverseTransformPoint(w);
    if (world) *world = w;
    Rect r = rt->rect();
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

void castNode(Transform* t, CastState& st) {
    GameObject* g = t->gameObject();
    if (!g->activeSelf()) return;
    bool passes = false;
    eachOf<CanvasGroup>(
        g, [&](CanvasGroup* cg) { passes = passes || (cg->enabled() && !cg->blocksRaycasts()); });
    if (passes) return; // the subtree lets raycasts through
    auto* rt = dynamic_cast<RectTransform*>(t);
    Mask* mask = firstEnabled<Mask>(g);
    bool inside = rt && containsScreen(rt, *st.canvas, st.screen, nullptr);
    for (auto& comp : g->components()) {
        auto* gr = dynamic_cast<Graphic*>(comp.get());
        if (!gr || !gr->enabled() || comp->destroyPending()) continue;
        ++st.depth;
        if (!gr->raycastTarget() || !inside) continue;
        RaycastResult r;
        r.gameObject = Ref<GameObject>(g);
        r.module = st.module;
        r.ui = true;
        r.sortingOrder = st.canvas->sortingOrder();
        r.depth = (st.rank << 20) + st.depth;
        r.screenPosition = st.screen;
        r.worldPosition = st.canvas->ScreenToWorld(st.screen, rt->position().z);
        st.hits.push_back(r);
        break; // one hit per object
    }
    if (mask && rt && !inside) return; // clipped children cannot be hit
    for (Transform* c : t->children())
        castNode(c, st);
}
} // namespace

namespace {
void drawRoot(Canvas* c, RenderDevice& dev) {
    DrawState st{&dev, {}, std::nullopt};
    st.ctx.device = &dev;
    st.ctx.canvas = c;
    st.ctx.toDevice = UiSystem::DeviceMapping(*c, dev);
    dev.SetClip(nullptr);
    drawNode(c->transform(), st);
    dev.SetClip(nullptr);
}

// The camera-mode canvases drawn in `cam`'s pass.
void cameraDraws(Camera& cam, std::vector<CameraDraw>& out) {
    for (Canvas* c : Canvas::RootCanvasesInOrder()) {
        if (c->drawingCamera() != &cam) continue;
        Ref<Canvas> ref(c);
        out.push_back(
            {SortingLayer::IndexOf(c->sortingLayerName()), c->sortingOrder(), c->planeDistance(), [ref] {
                 if (Canvas* canvas = ref.get()) drawRoot(canvas, Graphics::device());
             }});
    }
}
} // namespace

void UiSystem::Install() {
    (void)s_reset;
    Engine::AddFrameCallback(FrameStage::BeforeRender, [] { UpdateLayout(); });
    Engine::AddFrameCallback(FrameStage::Render, [] { RenderCanvases(); });
    RenderSystem::SetCameraDraws(cameraDraws);
}

void UiSystem::UpdateLayout() {
    for (Canvas* c : Canvas::RootCanvasesInOrder())
        layoutRoot(c);
}

std::function<Vector2(Vector3)> UiSystem::DeviceMapping(const Canvas& root, RenderDevice& device) {
    if (Camera* cam = root.eventCamera()) {
        RenderView view = RenderView::For(*cam, device);
        return [view](Vector3 w) { return view.ToDevice({w.x, w.y}); };
    }
    float sx =
        Screen::width() > 0 ? static_cast<float>(device.width()) / static_cast<float>(Screen::width()) : 1.f;
    float sy = Screen::height() > 0
                   ? static_cast<float>(device.height()) / static_cast<float>(Screen::height())
                   : 1.f;
    float h = static_cast<float>(device.height());
    return [sx, sy, h](Vector3 w) { return Vector2{w.x * sx, h - w.y * sy}; };
}

void UiSystem::RenderCanvases() {
    s_drawn = 0;
    RenderDevice& dev = Graphics::device();
    for (Canvas* c : Canvas::RootCanvasesInOrder()) {
        if (c->renderMode() == RenderMode::WorldSpace && !c->eventCamera()) continue;
        if (c->drawingCamera()) continue; // drawn in its camera's pass
        drawRoot(c, dev);
    }
}

void UiSystem::RaycastCanvas(Canvas* root, Vector2 screen, int rank, BaseRaycaster* module,
                             std::vector<RaycastResult>& results) {
    if (!root || !root->isActiveAndEnabled()) return;
    if (root->renderMode() == RenderMode::WorldSpace && !root->eventCamera()) return;
    CastState st{root, screen, 0, rank, module, {}};
    castNode(root->transform(), st);
    std::reverse(st.hits.begin(), st.hits.end()); // topmost (drawn last) first
    results.insert(results.end(), st.hits.begin(), st.hits.end());
}

int UiSystem::drawnLastFrame() {
    return s_drawn;
}

} // namespace engine
