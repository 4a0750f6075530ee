#pragma once
// Internal: the engine's object runtime (activation, hook lists, destruction, scenes' storage).
// Only engine code uses this header; layers above go through GameObject, Object and SceneManager.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

class Behaviour;

struct SceneRecord {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    std::vector<GameObject*> roots;
};

/// A list of components that override one per-frame hook, ordered by execution order then by arrival.
/// A component is listed only while it takes part (started, enabled in the engine): it joins after Start or
/// when enabled again and leaves when disabled or destroyed, so a walk calls without checking its flags.
/// Each component keeps its position in the list, so leaving costs no search.
class HookList {
public:
    /// `slot` is the list's index among a component's hook slots (one per per-frame hook).
    explicit HookList(int slot) : m_slot(slot) {}
    /// Lists `c` after the walk in progress, if any (it is not called by that walk).
    void Add(Component* c);
    /// Unlists `c` at once (a walk in progress does not call it any more).
    void Remove(Component* c);
    /// Calls `fn` for each listed component, in order; those added during the walk wait for the next one.
    template <class F> void ForEach(F&& fn) {
        if (!m_pending.empty() || m_holes * 4 > m_items.size()) Merge();
        ++m_walking;
        // The list does not move during a walk (additions wait in m_pending; removals only clear entries).
        Component* const* p = m_items.data();
        Component* const* const end = p + m_items.size();
        // Components fetched ahead in long walks, whose components are out of cache (in a short walk they are
        // not, and fetching ahead would only cost).
        Component* const* const ahead = m_items.size() > kFetchAheadFrom ? end - 8 : p;
        for (; p != ahead; ++p) {
            __builtin_prefetch(p[8]);
            if (Component* c = *p) fn(c);
        }
        for (; p != end; ++p)
            if (Component* c = *p) fn(c);
        --m_walking;
    }
    void Clear();
    /// Listed components (and emptied entries not yet dropped).
    std::size_t size() const { return m_items.size() + m_pending.size(); }

private:
    static constexpr std::uint32_t kPending = 1u << 31; ///< a slot in m_pending rather than m_items
    static constexpr std::size_t kFetchAheadFrom = 4096;
    void Merge();
    std::vector<Component*> m_items; ///< null where a component left
    std::vector<int> m_orders;       ///< the execution order of each entry (kept for emptied ones)
    std::vector<Component*> m_pending;
    std::size_t m_holes = 0;
    int m_slot;
    int m_walking = 0;
};

class Lifecycle {
public:
    // Scenes.
    static SceneRecord* FindScene(int handle);
    static SceneRecord& NewScene(std::string name, int buildIndex);
    static std::vector<SceneRecord*> LoadedScenes(bool includePersistent);
    static int activeScene;
    static int persistentScene;

    /// Adds a root to a scene (or to nothing: templates) without running hooks.
    static void PlaceRoot(GameObject* g, int sceneHandle);
    static void RemoveRoot(GameObject* g);
    static void SetSceneRecursive(GameObject* g, int sceneHandle);
    /// Makes `g` the last child of `parent` without running hooks.
    static void AttachChild(GameObject* g, Transform* parent);
    static void MarkTemplate(GameObject* g);
    static void SetActiveSelfQuiet(GameObject* g, bool active);
    static void CopyHeader(const GameObject* src, GameObject* dst);

    /// Brings hooks in line with the hierarchy's activity below `g` (Awake, OnEnable or OnDisable as needed).
    static void Refresh(GameObject* g);
    static bool ComputeActive(const GameObject* g);
    static void SetActiveFlag(GameObject* g, bool v);
    static void MarkPending(Component* c);
    static void MarkPending(GameObject* g);
    static void EnableComponent(Component* c);
    /// Lists a started, enabled component in the lists of the hooks it overrides.
    static void JoinHookLists(Component* c);
    static void LeaveHookLists(Component* c);
    static void DisableComponent(Component* c);

    // Per-frame lists.
    static HookList update, fixedUpdate, lateUpdate, gui;
    static std::vector<Component*> pendingStart;
    static void RunStarts() {
        if (!pendingStart.empty()) runStarts();
    }

    // Destruction.
    static void QueueDestroy(Object* o, float delay);
    static void ProcessDestroyQueue() {
        if (s_destroysQueued) processDestroyQueue();
    }
    static void DestroyNow(Object* o);
    static void BeginBatch();
    static void EndBatch();
    /// Destroys a scene's objects: every hook runs now, their memory is given back over the next frames.
    static void DestroySceneObjects(SceneRecord& s);
    static void DestroyEverything();
    /// Gives back the memory of at most `budget` objects of earlier scene tear-downs.
    static void FreeDestroyed(std::size_t budget) {
        if (s_graveyardHolds) freeDestroyed(budget);
    }
    /// Objects whose memory FreeDestroyed gives back in a frame.
    static constexpr std::size_t kFreedPerFrame = 1000;

    // Copies.
    static GameObject* Clone(const GameObject* src, bool runHooks, int sceneHandle, Transform* parent,
                             bool worldPositionStays, bool suffix);

    /// Calls a hook, logging an exception it throws.
    template <class F> static void Call(Component* c, const char* hook, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            LogHookException(c, hook, e);
        }
    }
    static void LogHookException(Component* c, const char* hook, const std::exception& e);

    /// Sends a message hook to every component of every active object of the loaded scenes.
    static void Broadcast(const std::function<void(Component*)>& fn);

    static void Reset();

private:
    static void DestroyComponentHooks(Component* c);
    static void MarkDestroyed(Component* c);
    static void DestroyComponent(Component* c);
    static void DestroyObject(GameObject* g);

    // The frame's passes find out here, without a call, that they have nothing to do.
    static inline bool s_destroysQueued = false; ///< a destroy waits (now or delayed)
    static inline bool s_graveyardHolds = false; ///< a tear-down's memory is still to give back
    static void runStarts();
    static void processDestroyQueue();
    static void freeDestroyed(std::size_t budget);
};

} // namespace engine
