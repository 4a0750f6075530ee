/*
 * Lays out, draws and raycasts the trees of root canvases. Install hooks layout in before
 * rendering, and drawing either into the render stage or into the pass of a canvas's camera. All
 * three walks share cached, flattened lists obtained from listsOf, which are rebuilt when
 * structureVersion changes. Because the lists hold raw pointers, layout and drawing check the
 * version as they go and stop once a hook has changed the tree. Enabled and active flags are read
 * again during each walk.
 */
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
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace engine {

namespace {
int s_drawn = 0;
std::uint64_t s_structure = 0; ///< bumped when a UI component or RectTransform joins or leaves

/// A root canvas's tree, flattened depth first: the active nodes that lay out, draw or take raycasts, each
/// with the UI components that were running when the lists were built (in component order). Rebuilt when
/// UiSystem::structureVersion changes, so the passes need no casts and no searches.
struct CanvasLists {
    // A half-open span of indices into one of the component vectors: 3 to 5 means entries 3 and 4.
    // Indices stay valid while the vectors grow.
    struct Range {
        std::uint32_t begin = 0, end = 0;
    };
    // For a root with children A and B, where A has one child, the order is root, A, child, B with
    // ends 4, 3, 3, 4. Going from A to index 3 skips its subtree and lands on B.
    struct Node {
        GameObject* object;
        RectTransform* rect; ///< null for a plain transform
        std::uint32_t end;   ///< the index after its subtree
        Range graphics, groups, masks, layouts;
    };
    std::uint64_t version = 0;
    std::vector<Node> nodes;
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> groups;
    std::vector<Mask*> masks;
    std::vector<LayoutGroup*> layouts;
};
std::unordered_map<const Canvas*, CanvasLists> s_lists;
// The lists point at scene objects, so a static reset has to drop them along with the count.
const bool s_reset = StaticReset::Register([] {
    s_drawn = 0;
    s_lists.clear();
});

template <class T> CanvasLists::Range collect(GameObject* g, std::vector<T*>& out) {
    CanvasLists::Range r{static_cast<std::uint32_t>(out.size()), 0};
    // Components disabled at this moment are left out, so enabling one later has to change the
    // structure version before it can take part.
    for (auto& c : g->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->enabledInEngine()) out.push_back(t);
    r.end = static_cast<std::uint32_t>(out.size());
    return r;
}

/// Adds `t`'s subtree; false when nothing in it takes part (a plain transform without UI below).
bool addNode(CanvasLists& l, Transform* t) {
    GameObject* g = t->gameObject();
    if (!g->activeSelf()) return false;
    const std::size_t at = l.nodes.size();
    l.nodes.push_back({g, dynamic_cast<RectTransform*>(t), 0, {}, {}, {}, {}});
    // Filled in as a copy, because the recursion below grows l.nodes and could invalidate a
    // reference into it. It is written back once the end of the subtree is known.
    CanvasLists::Node n = l.nodes.back();
    n.graphics = collect(g, l.graphics);
    n.groups = collect(g, l.groups);
    n.masks = collect(g, l.masks);
    n.layouts = collect(g, l.layouts);
    bool any = n.rect || n.graphics.begin != n.graphics.end || n.groups.begin != n.groups.end ||
               n.masks.begin != n.masks.end || n.layouts.begin != n.layouts.end;
    for (Transform* c : t->children())
        any = addNode(l, c) || any;
    if (!any) {
        // Nothing to do here, and nothing that would tell the lists when it goes away: left out.
        l.nodes.resize(at);
        // Each range begins where its vector stood on entry, so cutting back to begin undoes this
        // node's additions.
        l.graphics.resize(n.graphics.begin);
        l.groups.resize(n.groups.begin);
        l.masks.resize(n.masks.begin);
        l.layouts.resize(n.layouts.begin);
        return false;
    }
    n.end = static_cast<std::uint32_t>(l.nodes.size());
    l.nodes[at] = n;
    return true;
}

// The returned reference holds until a later call finds a new version and clears the map; adding
// another canvas does not disturb it.
CanvasLists& listsOf(Canvas* c) {
    const std::uint64_t now = UiSystem::structureVersion();
    // Entries are made only after this check, so they share one version and looking at the first
    // is enough. Clearing them all also drops keys of canvases that no longer exist.
    if (!s_lists.empty() && s_lists.begin()->second.version != now) s_lists.clear(); // all out of date
    CanvasLists& l = s_lists[c];
    // The emptiness test tells a fresh entry, whose version is 0, from a built one when the
    // current version is also 0.
    if (l.version == now && !l.nodes.empty()) return l;
    l = CanvasLists{};
    l.version = now;
    addNode(l, c->transform());
    if (l.nodes.empty()) l.nodes.push_back({c->gameObject(), nullptr, 1, {}, {}, {}, {}});
    return l;
}

/// Whether a pass over `l` may go on: false once the tree changed under it (a hook destroyed or moved UI).
bool current(const CanvasLists& l) {
    return l.version == UiSystem::structureVersion();
}

// Checks the flags again, because a component may have been disabled or marked for destruction
// since the lists were built.
template <class T> T* firstEnabled(const std::vector<T*>& v, CanvasLists::Range r) {
    for (auto i = r.begin; i < r.end; ++i)
        if (v[i]->enabled() && !v[i]->destroyPending()) return v[i];
    return nullptr;
}

// Works from parent to child: a node takes its position, its layout group arranges the children,
// and only then are they visited. The root is not repositioned here, since layoutRoot has already
// placed it if it is not in world space.
void layoutNode(CanvasLists& l, std::uint32_t i, bool isRoot) {
    const CanvasLists::Node& n = l.nodes[i];
    if (!n.object->activeSelf()) return;
    if (n.rect && !isRoot) n.rect->UpdateLocalPosition();
    if (LayoutGroup* lg = firstEnabled(l.layouts, n.layouts)) lg->SetLayout();
    for (std::uint32_t c = i + 1; c < n.end && current(l); c = l.nodes[c].end)
        layoutNode(l, c, false);
}

void layoutRoot(Canvas* c) {
    RectTransform* rt = c->rectTransform();
    if (c->renderMode() != RenderMode::WorldSpace) {
        float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
        // The scaler has to run before the factor is read below, or the canvas would be sized with
        // the previous one.
        if (CanvasScaler* s = c->GetComponent<CanvasScaler>(); s && s->enabled())
            c->scaleFactor(s->ComputeScale(sw, sh));
        float k = c->scaleFactor();
        if (rt) {
            // The canvas is sized in its own units and scaled back up to cover the screen: 1920 x
            // 1080 with factor 2 gives 960 x 540 at scale 2. The setters here run only on a
            // difference, so a settled canvas is not written again each time.
            Vector2 size{sw / k, sh / k};
            if (!(rt->sizeDelta() == size)) rt->sizeDelta(size);
            Vector2 pv = rt->pivot();
            // The position is that of the pivot: a pivot of (0.5, 0.5) on a 1920 x 1080 screen
            // lands at (960, 540).
            Vector3 pos{pv.x * sw, pv.y * sh, 0};
            Vector3 cur = rt->position();
            if (!(Vector2(cur) == Vector2(pos)) || cur.z != 0) rt->position(pos);
            if (!(rt->localScale() == Vector3{k, k, 1})) rt->localScale({k, k, 1});
            if (!(rt->rotation() == Quaternion::identity())) rt->rotation(Quaternion::identity());
        }
    }
    // A layout group may change the tree (a hook it calls): then the pass runs again on the new one.
    for (int pass = 0; pass < 2; ++pass) {
        CanvasLists& l = listsOf(c);
        layoutNode(l, 0, true);
        // If the second pass also changes the tree, the rest waits for the next UpdateLayout.
        if (current(l)) break;
    }
}

struct DrawState {
    RenderDevice* dev;
    UiDrawContext ctx;
    std::optional<Rect> clip;
};

// An empty first argument means no clipping so far. Rectangles that do not meet give a size of
// zero rather than a negative one: 0..10 and 20..30 start at 20 with width 0.
std::optional<Rect> intersect(const std::optional<Rect>& a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
}

// Multiplies the alphas down the tree: 0.5 inherited and a group of 0.4 give 0.2, or 0.4 if the
// group ignores its parents.
float groupAlpha(const CanvasLists& l, const CanvasLists::Node& n, float inherited) {
    for (auto i = n.groups.begin; i < n.groups.end; ++i) {
        CanvasGroup* cg = l.groups[i];
        if (cg->enabled() && !cg->destroyPending())
            inherited = (cg->ignoreParentGroups() ? 1.f : inherited) * cg->alpha();
    }
    return inherited;
}

// Draws a node's own graphics before its children, so children appear on top. Alpha and clip are
// put back afterwards so that they do not leak into siblings.
void drawNode(CanvasLists& l, std::uint32_t i, DrawState& st) {
    const CanvasLists::Node& n = l.nodes[i];
    if (!n.object->activeSelf()) return;
    float savedAlpha = st.ctx.alpha;
    st.ctx.alpha = groupAlpha(l, n, savedAlpha);
    Mask* mask = firstEnabled(l.masks, n.masks);
    for (auto k = n.graphics.begin; k < n.graphics.end && current(l); ++k) {
        Graphic* gr = l.graphics[k];
        // A mask that hides its graphic suppresses the graphics on its own object, yet still clips
        // the children.
        if (!gr->enabled() || gr->destroyPending() || (mask && !mask->showMaskGraphic())) continue;
        gr->Draw(st.ctx);
        ++s_drawn;
    }
    std::optional<Rect> savedClip = st.clip;
    // Set after the node's own graphics, which are therefore clipped only by masks further up.
    // Nested masks can only narrow the area.
    if (mask && n.rect) {
        st.clip = intersect(st.clip, st.ctx.DeviceBounds(*n.rect));
        st.dev->SetClip(&*st.clip);
    }
    for (std::uint32_t c = i + 1; c < n.end && current(l); c = l.nodes[c].end)
        drawNode(l, c, st);
    if (mask && n.rect) {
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

// Projects the screen point to the depth of the rectangle's position and tests it in local space,
// so rotation and scale are taken into account. Points on the edges count as inside.
bool containsScreen(RectTransform* rt, const Canvas& c, Vector2 screen, Vector3* world) {
    Vector3 w = c.ScreenToWorld(screen, rt->position().z);
    Vector3 local = rt->InverseTransformPoint(w);
    if (world) *world = w;
    Rect r = rt->rect();
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

void castNode(const CanvasLists& l, std::uint32_t i, CastState& st) {
    const CanvasLists::Node& n = l.nodes[i];
    GameObject* g = n.object;
    if (!g->activeSelf()) return;
    for (auto k = n.groups.begin; k < n.groups.end; ++k) {
        CanvasGroup* cg = l.groups[k];
        // Leaves before the children are reached, so a nested group cannot bring its part of the
        // tree back into the raycast.
        if (cg->enabled() && !cg->destroyPending() && !cg->blocksRaycasts()) return; // raycasts pass through
    }
    RectTransform* rt = n.rect;
    Mask* mask = firstEnabled(l.masks, n.masks);
    bool inside = rt && containsScreen(rt, *st.canvas, st.screen, nullptr);
    for (auto k = n.graphics.begin; k < n.graphics.end; ++k) {
        Graphic* gr = l.graphics[k];
        if (!gr->enabled() || gr->destroyPending()) continue;
        // Counted before the target test, so graphics that take no raycasts still advance the
        // depth and hits keep the drawing order.
        ++st.depth;
        if (!gr->raycastTarget() || !inside) continue;
        RaycastResult r;
        r.gameObject = Ref<GameObject>(g);
        r.module = st.module;
        r.ui = true;
        r.sortingOrder = st.canvas->sortingOrder();
        // Rank outweighs depth: rank 2 and depth 5 give 2097157. This holds while a canvas counts
        // fewer than 1048576 graphics.
        r.depth = (st.rank << 20) + st.depth;
        r.screenPosition = st.screen;
        r.worldPosition = st.canvas->ScreenToWorld(st.screen, rt->position().z);
        st.hits.push_back(r);
        break; // one hit per object
    }
    if (mask && rt && !inside) return; // clipped children cannot be hit
    for (std::uint32_t c = i + 1; c < n.end; c = l.nodes[c].end)
        castNode(l, c, st);
}
} // namespace

namespace {
void drawRoot(Canvas* c, RenderDevice& dev) {
    DrawState st{&dev, {}, std::nullopt};
    st.ctx.device = &dev;
    st.ctx.canvas = c;
    st.ctx.toDevice = UiSystem::DeviceMapping(*c, dev);
    // Clipping is cleared on both sides, so this canvas neither inherits a clip nor leaves one
    // behind.
    dev.SetClip(nullptr);
    drawNode(listsOf(c), 0, st);
    dev.SetClip(nullptr);
}

// The camera-mode canvases drawn in `cam`'s pass.
void cameraDraws(Camera& cam, std::vector<CameraDraw>& out) {
    for (Canvas* c : Canvas::RootCanvasesInOrder()) {
        if (c->drawingCamera() != &cam) continue;
        // The draw runs later, when the canvas may be gone; the Ref lets the callback find that
        // out and skip it.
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
        // The view is captured by value, so the mapping can outlive this call.
        return [view](Vector3 w) { return view.ToDevice({w.x, w.y}); };
    }
    float sx =
        Screen::width() > 0 ? static_cast<float>(device.width()) / static_cast<float>(Screen::width()) : 1.f;
    float sy = Screen::height() > 0
                   ? static_cast<float>(device.height()) / static_cast<float>(Screen::height())
                   : 1.f;
    float h = static_cast<float>(device.height());
    // Screen y runs up and device y runs down, hence the flip: with an 800 x 600 screen on a 1600
    // x 1200 device, (100, 50) maps to (200, 1100).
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
    castNode(listsOf(root), 0, st);
    std::reverse(st.hits.begin(), st.hits.end()); // topmost (drawn last) first
    // Appended after whatever results already holds; ordering between canvases is left to the
    // caller.
    results.insert(results.end(), st.hits.begin(), st.hits.end());
}

void UiSystem::StructureChanged() {
    // Nothing is rebuilt here; the next listsOf call notices the new version, so many changes in a
    // row cost one rebuild.
    ++s_structure;
}

std::uint64_t UiSystem::structureVersion() {
    // The sum shows a change in either counter as long as both only count upwards.
    return s_structure + Transform::hierarchyVersion();
}

int UiSystem::drawnLastFrame() {
    return s_drawn;
}

} // namespace engine
