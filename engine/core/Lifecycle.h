#pragma once
// Internal: the engine's object runtime (activation, hook lists, destruction, scenes' storage).
// Only engine code uses this header; layers above go through GameObject, Object and SceneManager.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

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
class HookList {
public:
    void Add(Component* c, int order);
    /// Calls `fn` for each entry still taking part (started, enabled in the engine).
    template <class F> void ForEach(F&& fn) {
        if (!m_pending.empty()) Merge();
        ++m_walking;
        // The list does not move during a walk (additions wait in m_pending; removals only clear entries).
        const Entry* items = m_items.data();
        const std::size_t n = m_items.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (i + 8 < n) __builtin_prefetch(items[i + 8].c); // hides the fetch of components out of cache
            Component* c = items[i].c;
            if (c && c->enabledInEngine() && c->started()) fn(c);
        }
        --m_walking;
    }
    /// Drops entries of components that no longer take part (only after something left).
    void Compact(HookMask bit);
    void MarkDirty() { m_dirty = true; }
    void Forget(Component* c);
    void ForgetAll(const std::unordered_set<Component*>& dead);
    void Clear() {
        m_items.clear();
        m_pending.clear();
    }
    std::size_t size() const { return m_items.size(); }

private:
    struct Entry {
        int order;
        Component* c;
    };
    void Merge();
    std::vector<Entry> m_items;
    std::vector<Entry> m_pending;
    int m_walking = 0;
    bool m_dirty = false;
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
    static void ClearListed(Component* c, HookMask bit);
    static void MarkPending(Component* c);
    static void MarkPending(GameObject* g);
    static void EnableComponent(Component* c);
    static void DisableComponent(Component* c);

    // Per-frame lists.
    static HookList update, fixedUpdate, lateUpdate, gui;
    static std::vector<Component*> pendingStart;
    static void RunStarts();

    // Destruction.
    static void QueueDestroy(Object* o, float delay);
    static void ProcessDestroyQueue();
    static void DestroyNow(Object* o);
    static void BeginBatch();
    static void EndBatch();
    static void DestroySceneObjects(SceneRecord& s);
    static void DestroyEverything();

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
};

} // namespace engine
