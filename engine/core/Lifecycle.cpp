/*
 * Runs the life of scene objects: switches them on and off, calls their hooks in order and
 * destroys them in batches. An activity change goes through Refresh, which flips the subtree's
 * flags first and calls hooks after; newly enabled components wait in pendingStart until runStarts
 * calls Start and lists them for the per-frame walks. Queued destroys run their hooks, mark the
 * objects dead and leave them to the current batch. Memory goes back when the outermost batch ends
 * or, after a scene's tear-down, over later freeDestroyed calls. Hooks may change this state while
 * a walk runs, so flags are set before a hook and checked again after it.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/detail/RoutineScheduler.h"

#include <algorithm>

namespace engine {

int Lifecycle::activeScene = 0;
int Lifecycle::persistentScene = 0;
HookList Lifecycle::update(0), Lifecycle::fixedUpdate(1), Lifecycle::lateUpdate(2), Lifecycle::gui(3);
std::vector<Component*> Lifecycle::pendingStart;

namespace {
/// A vector kept between calls of a function that runs very often (destroying, deactivating): the outermost
/// call borrows it, a nested call (from a hook) gets its own.
template <class T> class Scratch {
public:
    // The pool is chosen from the old value of s_busy, before the body sets it. The statics exist
    // once per T, so Refresh can borrow the object pool and the component pool together.
    Scratch() : m_pool(s_busy ? nullptr : &s_pool) { s_busy = s_busy || m_pool; }
    ~Scratch() {
        if (!m_pool) return;
        // Clearing keeps the capacity, which is what saves the next borrower its allocations.
        m_pool->clear();
        s_busy = false;
    }
    // A copy would share the pool, and the first of the two to go would empty it under the other.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::vector<T>& get() { return m_pool ? *m_pool : m_own; }

private:
    static inline std::vector<T> s_pool;
    static inline bool s_busy = false;
    std::vector<T>* m_pool;
    std::vector<T> m_own;
};

// A map keeps its nodes in place, so SceneRecord pointers and references stay valid while other
// scenes are added.
std::map<int, SceneRecord> s_scenes;
std::vector<int> s_sceneOrder;
// Handles start at 1; 0 stands for no scene, which ComputeActive and a template's placement rely
// on.
int s_nextHandle = 1;
struct DelayedDestroy {
    Ref<Object> obj;
    double due;
};
std::vector<DelayedDestroy> s_delayed;
std::vector<Ref<Object>> s_destroyQueue;
} // namespace

// ---- HookList -------------------------------------------------------------------------------------------

void HookList::Add(Component* c) {
    // The top bit tells which vector the index belongs to: the third waiting component gets
    // 0x80000002, while the third merged one has plain 2.
    c->m_hookSlot[m_slot] = kPending | static_cast<std::uint32_t>(m_pending.size());
    m_pending.push_back(c);
}

// Entries are emptied, not erased, so the positions stored in other components stay right and a
// walk in progress does not shift. Only emptied entries of m_items count as holes, since Merge
// drops the waiting ones unconditionally.
void HookList::Remove(Component* c) {
    const std::uint32_t s = c->m_hookSlot[m_slot];
    if (s & kPending) {
        m_pending[s & ~kPending] = nullptr;
    } else {
        m_items[s] = nullptr;
        ++m_holes;
    }
}

void HookList::Merge() {
    // A walk holds raw pointers into m_items, which a rebuild could reallocate. A nested walk
    // therefore goes over the list as it stands.
    if (m_walking) return;
    std::erase(m_pending, nullptr);
    // The stable sort keeps arrival order among equal m_order values. It makes the waiting slots
    // stale until put() rewrites them; no hook runs in between.
    std::stable_sort(m_pending.begin(), m_pending.end(),
                     [](const Component* a, const Component* b) { return a->m_order < b->m_order; });
    // Rebuild from the first entry that moves: where the first newcomer goes (after the entries of its
    // order), or the first emptied entry when they are many. Entries before it keep their positions.
    std::size_t from = m_items.size();
    // With orders 0, 0, 5 and a newcomer of order 0, upper_bound gives 2: only the entry of order
    // 5 is rebuilt, after the newcomer.
    if (!m_pending.empty())
        from = static_cast<std::size_t>(
            std::upper_bound(m_orders.begin(), m_orders.end(), m_pending.front()->m_order) -
            m_orders.begin());
    // Holes alone force a rebuild above a quarter of the list: 26 in 100 entries do, 25 do not.
    // Otherwise those before `from` stay and remain counted.
    if (m_holes * 4 > m_items.size())
        from = std::min(from, static_cast<std::size_t>(std::find(m_items.begin(), m_items.end(), nullptr) -
                                                       m_items.begin()));
    std::vector<Component*> tail(m_items.begin() + static_cast<long>(from), m_items.end());
    std::vector<int> tailOrders(m_orders.begin() + static_cast<long>(from), m_orders.end());
    m_items.resize(from);
    m_orders.resize(from);
    auto put = [this](Component* c, int order) {
        c->m_hookSlot[m_slot] = static_cast<std::uint32_t>(m_items.size());
        m_items.push_back(c);
        m_orders.push_back(order);
    };
    std::size_t p = 0;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        // Strictly less, so entries already listed stay ahead of newcomers with the same order.
        // The stored order is compared because tail[i] may be null.
        for (; p < m_pending.size() && m_pending[p]->m_order < tailOrders[i]; ++p)
            put(m_pending[p], m_pending[p]->m_order);
        if (tail[i])
            put(tail[i], tailOrders[i]);
        else
            --m_holes;
    }
    for (; p < m_pending.size(); ++p)
        put(m_pending[p], m_pending[p]->m_order);
    m_pending.clear();
}

// Also drops the components' own listed bits; otherwise a later LeaveHookLists would use a slot
// that no longer exists.
void HookList::Clear() {
    const auto bit = static_cast<HookMask>(1 << m_slot);
    for (auto* list : {&m_items, &m_pending})
        for (Component* c : *list)
            if (c) c->m_listed &= static_cast<HookMask>(~bit);
    m_items.clear();
    m_orders.clear();
    m_pending.clear();
    m_holes = 0;
}

// ---- Scenes --------------------------------------------------------------------------------------------

SceneRecord* Lifecycle::FindScene(int handle) {
    auto it = s_scenes.find(handle);
    return it == s_scenes.end() ? nullptr : &it->second;
}

SceneRecord& Lifecycle::NewScene(std::string name, int buildIndex) {
    int h = s_nextHandle++;
    SceneRecord& s = s_scenes[h];
    s.handle = h;
    s.name = std::move(name);
    s.buildIndex = buildIndex;
    s.loaded = true;
    s_sceneOrder.push_back(h);
    return s;
}

// Scenes come out in order of creation; handles without a record are skipped.
std::vector<SceneRecord*> Lifecycle::LoadedScenes(bool includePersistent) {
    std::vector<SceneRecord*> out;
    for (int h : s_sceneOrder) {
        auto* s = FindScene(h);
        if (s && s->loaded && (includePersistent || h != persistentScene)) out.push_back(s);
    }
    return out;
}

// With a handle that has no record, such as 0, the objects still take the handle but join no root
// list.
void Lifecycle::PlaceRoot(GameObject* g, int sceneHandle) {
    SetSceneRecursive(g, sceneHandle);
    if (auto* s = FindScene(sceneHandle)) s->roots.push_back(g);
}

// Finds the list through the object's current handle, so call it before that handle changes.
void Lifecycle::RemoveRoot(GameObject* g) {
    if (auto* s = FindScene(g->m_sceneHandle)) std::erase(s->roots, g);
}

void Lifecycle::SetSceneRecursive(GameObject* g, int sceneHandle) {
    g->m_sceneHandle = sceneHandle;
    for (auto* ch : g->transform()->children())
        SetSceneRecursive(ch->gameObject(), sceneHandle);
}

// ---- Activation ----------------------------------------------------------------------------------------

bool Lifecycle::ComputeActive(const GameObject* g) {
    // Only the parent's cached flag is read, not the whole chain of ancestors, so a parent must be
    // up to date before its children are computed.
    if (g->m_template || g->m_sceneHandle == 0 || !g->m_activeSelf) return false;
    Transform* p = g->transform()->parent();
    return p ? p->gameObject()->m_activeInHierarchy : true;
}

void Lifecycle::LogHookException(Component* c, const char* hook, const std::exception& e) {
    std::string where = c && c->gameObject() ? c->gameObject()->path() : std::string("?");
    Log::Exception(e, where + " " + hook + ":");
}

namespace {
// The array order must match the slot numbers given to the lists' constructors, and through them
// the bits of m_hooks and m_listed.
HookList* hookListOf(int slot) {
    HookList* lists[] = {&Lifecycle::update, &Lifecycle::fixedUpdate, &Lifecycle::lateUpdate,
                         &Lifecycle::gui};
    return lists[slot];
}
constexpr int kHookLists = 4; // kHookUpdate .. kHookOnGUI, one bit each
} // namespace

// m_hooks says which lists a component wants, m_listed which it is in. With m_hooks 0b0101 it
// joins update and lateUpdate, and a second call adds nothing.
void Lifecycle::JoinHookLists(Component* c) {
    for (int i = 0; i < kHookLists; ++i) {
        const auto bit = static_cast<HookMask>(1 << i);
        if ((c->m_hooks & bit) && !(c->m_listed & bit)) {
            c->m_listed |= bit;
            hookListOf(i)->Add(c);
        }
    }
}

void Lifecycle::LeaveHookLists(Component* c) {
    for (int i = 0; c->m_listed && i < kHookLists; ++i) {
        const auto bit = static_cast<HookMask>(1 << i);
        if (c->m_listed & bit) {
            c->m_listed &= static_cast<HookMask>(~bit);
            hookListOf(i)->Remove(c);
        }
    }
}

void Lifecycle::EnableComponent(Component* c) {
    if (c->m_enabledInEngine || c->m_destroyed) return;
    // Set before the hooks, so that one disabling this component gets a real disable, and a nested
    // enable returns at once.
    c->m_enabledInEngine = true;
    if (c->m_started) JoinHookLists(c); // else it joins when it starts
    Call(c, "OnEngineActivated", [c] { c->OnEngineActivated(); });
    Call(c, "OnEnable", [c] { c->OnEnable(); });
    // OnEnable may have disabled the component again. The queued flag keeps a component that is
    // switched off and on before its first Start from being listed twice.
    if (!c->m_started && !c->m_startQueued && c->m_enabledInEngine) {
        c->m_startQueued = true;
        pendingStart.push_back(c);
    }
}

void Lifecycle::DisableComponent(Component* c) {
    if (!c->m_enabledInEngine) return;
    c->m_enabledInEngine = false;
    // Leaves the lists before its hooks run, so a walk in progress does not reach it any more. An
    // entry in pendingStart stays and is skipped by runStarts.
    LeaveHookLists(c);
    Call(c, "OnEngineDeactivated", [c] { c->OnEngineDeactivated(); });
    Call(c, "OnDisable", [c] { c->OnDisable(); });
}

namespace {
void markActive(GameObject* g, bool value, std::vector<GameObject*>& changed);
} // namespace

void Lifecycle::Refresh(GameObject* root) {
    bool now = ComputeActive(root);
    if (now == root->m_activeInHierarchy) return;
    Scratch<GameObject*> scratch;
    std::vector<GameObject*>& changed = scratch.get(); // depth first, parents first
    // The whole subtree's flags change before the first hook, so hooks see a hierarchy that is
    // already consistent.
    markActive(root, now, changed);
    if (now) {
        // Refs rather than plain pointers, because a hook may destroy components further along.
        // Gathering them first also lets execution order apply across the whole subtree instead of
        // object by object.
        Scratch<Ref<Component>> refsScratch;
        std::vector<Ref<Component>>& refs = refsScratch.get();
        for (auto* g : changed)
            for (auto& c : g->m_components)
                refs.emplace_back(c.get());
        const auto byOrder = [](const Ref<Component>& a, const Ref<Component>& b) {
            return a.rawPointer()->m_order < b.rawPointer()->m_order;
        };
        // The stable sort may allocate a buffer, so an already ordered list skips it. Equal orders
        // keep parents before children.
        if (!std::is_sorted(refs.begin(), refs.end(), byOrder))
            std::stable_sort(refs.begin(), refs.end(), byOrder);
        // Components added by hooks during this walk are handled by their own AddComponent.
        for (auto& r : refs) {
            Component* c = r.get();
            // An earlier hook in this loop may have destroyed this component or switched its
            // object off.
            if (!c || c->m_destroyed || !c->gameObject()->m_activeInHierarchy) continue;
            if (!c->m_awoken) {
                // Set before the call, so an activation nested inside Awake does not run it a
                // second time.
                c->m_awoken = true;
                Call(c, "Awake", [c] { c->Awake(); });
            }
            // Everything is checked again because Awake may destroy, deactivate or disable. A
            // component disabled by its own setting still gets Awake, but no OnEnable.
            if (r.alive() && !c->m_destroyed && c->gameObject()->m_activeInHierarchy &&
                c->isEnabledForHooks())
                EnableComponent(c);
        }
    } else {
        // Children before parents on the way out.
        for (auto it = changed.rbegin(); it != changed.rend(); ++it) {
            GameObject* g = *it;
            for (auto& c : g->m_components) {
                // Deactivating the object stops the routines even of components that were already
                // disabled; DisableComponent by itself does not stop them.
                if (c->m_behaviour) RoutineScheduler::StopAllFor(static_cast<Behaviour*>(c.get()));
                DisableComponent(c.get());
            }
        }
    }
}

namespace {
void markActive(GameObject* g, bool value, std::vector<GameObject*>& changed) {
    // A branch whose flag already matches is not entered. Switching on also stops at a child whose
    // own activeSelf is false, leaving its subtree inactive.
    if (g->activeInHierarchy() == value) return;
    Lifecycle::SetActiveFlag(g, value);
    changed.push_back(g);
    for (auto* ch : g->transform()->children()) {
        GameObject* cg = ch->gameObject();
        bool want = value && cg->activeSelf();
        if (cg->activeInHierarchy() != want) markActive(cg, want, changed);
    }
}
} // namespace

void Lifecycle::SetActiveFlag(GameObject* g, bool v) {
    g->m_activeInHierarchy = v;
}

void Lifecycle::runStarts() {
    // Starts queued by Start calls run in the same pass.
    for (std::size_t i = 0; i < pendingStart.size(); ++i) {
        // Sorted once, before the first Start. What Start calls append runs later in arrival
        // order, and indexing survives the vector growing meanwhile.
        if (i == 0)
            std::stable_sort(pendingStart.begin(), pendingStart.end(), [](Component* a, Component* b) {
                // Entries emptied by EndBatch are null and sort as order 0.
                return (a ? a->m_order : 0) < (b ? b->m_order : 0);
            });
        Component* c = pendingStart[i];
        if (!c) continue;
        // Cleared even when the component is then skipped, so that enabling it later can queue it
        // again.
        c->m_startQueued = false;
        if (c->m_started || c->m_destroyed || !c->m_enabledInEngine) continue;
        // Set before Start runs, so a Start that throws is logged and not repeated.
        c->m_started = true;
        JoinHookLists(c); // before Start, which may disable or destroy it
        Call(c, "Start", [c] { c->Start(); });
    }
    pendingStart.clear();
}

// ---- Destruction ---------------------------------------------------------------------------------------

namespace {
// Only marks the subtree as waiting for destruction; no hook runs and nothing is detached here.
void markPending(GameObject* g) {
    for (auto& c : g->components())
        Lifecycle::MarkPending(c.get());
    Lifecycle::MarkPending(g);
    for (auto* ch : g->transform()->children())
        markPending(ch->gameObject());
}
} // namespace

void Lifecycle::MarkPending(Component* c) {
    c->m_destroyPending = true;
}
void Lifecycle::MarkPending(GameObject* g) {
    g->m_destroyPending = true;
}

void Lifecycle::QueueDestroy(Object* o, float delay) {
    if (!o || !o->alive()) return;
    if (auto* t = dynamic_cast<Transform*>(o)) {
        Log::Error("Destroying a Transform is not allowed: destroy its game object (" +
                   t->gameObject()->path() + ")");
        return;
    }
    // A delayed object is not marked pending until it falls due. At time 10 with a delay of 2.5 it
    // is due at 12.5 and goes in the first pass at or after that time.
    if (delay > 0) {
        s_delayed.push_back({Ref<Object>(o), Time::timeAsDouble() + delay});
        s_destroysQueued = true;
        return;
    }
    if (auto* g = dynamic_cast<GameObject*>(o))
        markPending(g);
    else if (auto* c = dynamic_cast<Component*>(o))
        MarkPending(c);
    s_destroyQueue.push_back(Ref<Object>(o));
    s_destroysQueued = true;
}

void Lifecycle::processDestroyQueue() {
    double now = Time::timeAsDouble();
    for (std::size_t i = 0; i < s_delayed.size();) {
        if (!s_delayed[i].obj.alive()) {
            s_delayed.erase(s_delayed.begin() + static_cast<long>(i));
        } else if (s_delayed[i].due <= now) {
            Object* o = s_delayed[i].obj.get();
            // Erased before being queued again. With a delay of 0, QueueDestroy does not touch
            // s_delayed, so index i now names the next entry.
            s_delayed.erase(s_delayed.begin() + static_cast<long>(i));
            QueueDestroy(o, 0);
        } else {
            ++i;
        }
    }
    // Destroying may queue more (OnDestroy destroying others): loop until empty.
    BeginBatch();
    while (!s_destroyQueue.empty()) {
        // The batch is moved out first, because hooks push to s_destroyQueue while this one is
        // walked. Entries that died earlier, as duplicates or with a parent, are skipped.
        auto queue = std::move(s_destroyQueue);
        s_destroyQueue.clear();
        for (auto& r : queue)
            if (r.alive()) DestroyNow(r.get());
    }
    EndBatch();
    // Computed after EndBatch, whose destructors may queue more. Waiting delayed entries keep the
    // flag up so that their time is checked.
    s_destroysQueued = !s_delayed.empty() || !s_destroyQueue.empty();
}

// OnDisable comes first, then routines and invokes stop, then OnDestroy. A component that never
// had Awake gets no OnDestroy.
void Lifecycle::DestroyComponentHooks(Component* c) {
    if (c->enabledInEngine()) Lifecycle::DisableComponent(c);
    if (c->m_behaviour) {
        auto* b = static_cast<Behaviour*>(c);
        RoutineScheduler::StopAllFor(b);
        RoutineScheduler::CancelInvokes(b, {});
    }
    if (c->m_awoken) {
        c->m_awoken = false; // once, though its OnDestroy may destroy what destroys it
        Call(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
}

namespace {
// Nothing is freed inside a destroy batch (every DestroyNow is one): destroyed objects and components wait
// here until the outermost batch ends, so what a walk holds stays readable (dead) while hooks destroy more.
// Destroyed roots stay listed in their scenes, dead, inactive and without children, until then too: erasing
// each one at once would cost the square of the count.
int s_batchDepth = 0;
bool s_deadQueued = false;         ///< a destroyed component may still wait in pendingStart
std::vector<GameObject*> s_doomed; ///< children before parents
std::vector<std::unique_ptr<Component>> s_doomedComponents;
std::vector<int> s_deadRootScenes;

// A scene's tear-down runs every hook at once but gives its memory back over the following frames: the
// objects are dead, unlisted and out of their scenes meanwhile.
bool s_freeLater = false;
std::vector<GameObject*> s_graveyard;
// Index of the first graveyard object not yet deleted; advancing it avoids erasing from the front
// of the vector.
std::size_t s_graveyardNext = 0;
std::vector<std::unique_ptr<Component>> s_graveyardComponents;

// Keeps one entry per scene, so destroying 500 roots of one scene costs a single sweep of its list
// in EndBatch.
void noteDeadRoot(GameObject* g) {
    int h = g->scene().handle();
    if (std::find(s_deadRootScenes.begin(), s_deadRootScenes.end(), h) == s_deadRootScenes.end())
        s_deadRootScenes.push_back(h);
}

// For A with children B and D, and C under B, the order is C, B, D, A.
void collectPostOrder(GameObject* g, std::vector<GameObject*>& out) {
    for (auto* ch : g->transform()->children())
        collectPostOrder(ch->gameObject(), out);
    out.push_back(g);
}

void freeNow(std::vector<GameObject*>& objects, std::vector<std::unique_ptr<Component>>& components) {
    // Taken into locals first, since a destructor may open and end its own batch, which would come
    // back here with the same lists.
    auto dead = std::move(objects);
    auto deadComponents = std::move(components);
    objects.clear();
    components.clear();
    deadComponents.clear();
    for (GameObject* x : dead)
        delete x;
}
} // namespace

// Runs neither OnDisable nor OnDestroy; callers go through DestroyComponentHooks first. Once
// m_destroyed is set, EnableComponent refuses the component.
void Lifecycle::MarkDestroyed(Component* c) {
    c->m_destroyed = true;
    if (c->m_listed) LeaveHookLists(c);
    if (c->m_startQueued) s_deadQueued = true; // else no list holds it
    c->lifeToken()->alive = false;
    c->OnEngineDestroyed();
}

void Lifecycle::DestroyComponent(Component* c) {
    if (dynamic_cast<Transform*>(c)) return;
    c->m_destroyPending = true;
    DestroyComponentHooks(c);
    // Its own OnDestroy may already have destroyed it through a nested call, which did the rest of
    // this work.
    if (!c->alive()) return;
    MarkDestroyed(c);
    auto& list = c->gameObject()->m_components;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            // Ownership moves to the batch, so the pointer stays readable for callers until the
            // outermost batch ends.
            s_doomedComponents.push_back(std::move(*it));
            list.erase(it);
            break;
        }
}

void Lifecycle::DestroyObject(GameObject* g) {
    markPending(g);
    // OnDisable (children first), then OnDestroy (children first).
    if (g->m_activeInHierarchy) {
        // With activeSelf false, ComputeActive answers false and Refresh runs the whole
        // deactivation.
        g->m_activeSelf = false;
        Refresh(g);
    }
    // Nothing is freed before the batch ends, so the walk may keep plain pointers.
    Scratch<GameObject*> orderScratch;
    std::vector<GameObject*>& order = orderScratch.get();
    // Collected after the OnDisable hooks, so it holds the tree as they left it.
    collectPostOrder(g, order);
    for (GameObject* x : order) {
        if (!x->alive()) continue;
        for (auto& c : x->m_components)
            DestroyComponentHooks(c.get());
    }
    // A nested destroy has then already detached the object and handed it to the batch; going on
    // would queue it for deletion twice.
    if (!g->alive()) return; // a hook destroyed it
    // Detach from the parent or the scene, then free the tree.
    if (Transform* p = g->transform()->parent())
        std::erase(p->m_children, g->transform());
    else
        noteDeadRoot(g);
    // Marking waits for a second pass, so that during the OnDestroy calls above the objects of the
    // tree are not yet dead unless a hook destroyed them.
    for (GameObject* x : order) {
        if (!x->alive()) continue; // destroyed by a hook, with its own subtree
        for (auto& c : x->m_components)
            MarkDestroyed(c.get());
        x->lifeToken()->alive = false;
        x->transform()->m_children.clear();
        s_doomed.push_back(x);
    }
}

void Lifecycle::DestroyNow(Object* o) {
    if (!o || !o->alive()) return;
    // A lone destroy is a batch of its own and frees at its end; inside another batch the freeing
    // waits for the outer one.
    BeginBatch();
    if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponent(c);
    else if (auto* g = dynamic_cast<GameObject*>(o))
        DestroyObject(g);
    EndBatch();
}

void Lifecycle::BeginBatch() {
    ++s_batchDepth;
}

void Lifecycle::EndBatch() {
    // Nested batches only count down. The sweeps below read the dead objects, so they must come
    // before anything is freed.
    if (--s_batchDepth > 0) return;
    for (int h : s_deadRootScenes)
        if (auto* s = FindScene(h))
            std::erase_if(s->roots, [](GameObject* r) { return !r->alive(); }); // not freed yet
    s_deadRootScenes.clear();
    if (s_deadQueued) {
        // Emptied rather than erased: RunStarts may be walking the list.
        std::replace_if(
            pendingStart.begin(), pendingStart.end(), [](Component* c) { return c && c->m_destroyed; },
            nullptr);
        s_deadQueued = false;
    }
    if (!s_freeLater) {
        freeNow(s_doomed, s_doomedComponents);
        return;
    }
    // The choice holds for one outermost batch and covers what hooks destroyed during it as well.
    s_freeLater = false;
    s_graveyard.insert(s_graveyard.end(), s_doomed.begin(), s_doomed.end());
    s_graveyardHolds = true;
    s_doomed.clear();
    for (auto& c : s_doomedComponents)
        s_graveyardComponents.push_back(std::move(c));
    s_doomedComponents.clear();
}

void Lifecycle::freeDestroyed(std::size_t budget) {
    // These components were destroyed singly rather than with their object. They go at once and do
    // not count against the budget.
    s_graveyardComponents.clear();
    // Compares what is left instead of adding first, as SIZE_MAX plus a nonzero start would wrap.
    // With 2500 objects and a budget of 1000, three calls free 1000, 1000 and 500.
    const std::size_t end =
        s_graveyard.size() - s_graveyardNext <= budget ? s_graveyard.size() : s_graveyardNext + budget;
    // Taken first: a destructor may destroy more.
    const std::size_t from = s_graveyardNext;
    s_graveyardNext = end;
    for (std::size_t i = from; i < end; ++i)
        delete s_graveyard[i];
    if (s_graveyardNext == s_graveyard.size()) {
        s_graveyard.clear();
        s_graveyardNext = 0;
    }
    s_graveyardHolds = !s_graveyard.empty() || !s_graveyardComponents.empty();
}

void Lifecycle::DestroySceneObjects(SceneRecord& s) {
    FreeDestroyed(SIZE_MAX); // what an earlier tear-down left
    BeginBatch();
    // Read when the outermost batch ends, so a tear-down started inside another batch defers that
    // whole batch's memory.
    s_freeLater = true;
    s_doomed.reserve(s_doomed.size() + 2 * s.roots.size());
    // The roots stay allocated until the batch ends.
    const std::vector<GameObject*> roots = s.roots;
    // Hooks of an earlier root may have destroyed a later one.
    for (GameObject* r : roots)
        if (r->alive()) DestroyObject(r);
    s.roots.clear();
    EndBatch();
}

void Lifecycle::DestroyEverything() {
    for (auto* s : LoadedScenes(true))
        DestroySceneObjects(*s);
    // Drops destroys that were still waiting, including those queued by hooks during the
    // tear-down.
    s_destroyQueue.clear();
    s_delayed.clear();
    s_destroysQueued = false;
    // Nothing is spread over later frames here: the graveyard is emptied at once.
    FreeDestroyed(SIZE_MAX);
}

void Lifecycle::Broadcast(const std::function<void(Component*)>& fn) {
    // Targets are gathered before the first call, so fn may change the hierarchy. Those that died
    // or went inactive since are passed over.
    std::vector<Ref<Component>> targets;
    for (auto* s : LoadedScenes(true))
        for (auto* g : s->roots) {
            for (auto* c : g->GetComponentsInChildren<Component>(false))
                targets.emplace_back(c);
        }
    for (auto& r : targets)
        if (r.alive() && r->gameObject()->activeInHierarchy()) fn(r.get());
}

void Lifecycle::Reset() {
    // Must come first: it finds the objects through the scene records, and their hooks still use
    // the lists emptied below.
    DestroyEverything();
    s_scenes.clear();
    s_sceneOrder.clear();
    s_nextHandle = 1;
    activeScene = persistentScene = 0;
    update.Clear();
    fixedUpdate.Clear();
    lateUpdate.Clear();
    gui.Clear();
    pendingStart.clear();
}

} // namespace engine
