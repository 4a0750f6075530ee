#pragma once
// Named object pools of the current scene. A PoolSetup declares the scene's pools and builds them when it
// wakes: a root "Pool" (tag "MainPool") at the origin holding `count` inactive copies of each template, named
// exactly as the template. PoolManager::GetObject hands out the lowest-indexed free (inactive in the
// hierarchy) copy of the first pool of that name, growing the pool by one copy when every copy is busy;
// PoolObject::ReturnToPool deactivates a copy. Pools never shrink. A part's `count` is clamped to 0 ..
// PoolManager::kMaxCount with a warning naming the pool.
// The pools are cleared when the scene that built them unloads; a request then, for a part without a
// template or for a pool with nothing to grow from answers null and logs once.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The mark every pooled template carries.
class PoolObject : public engine::Behaviour {
public:
    /// Gives the copy back: deactivates its object and nothing else.
    void ReturnToPool();
};

/// One pool: every copy it made, in creation order.
class ObjectPooling {
public:
    std::vector<engine::Ref<PoolObject>> objects;
    engine::Ref<engine::Transform> objectsParent;

    /// A new empty list, then `count` copies of `sample` under `parent`.
    void Initialize(int count, PoolObject* sample, engine::Transform* parent);
    /// Makes one inactive copy of `sample` under `parent`, named exactly as the sample.
    void AddObject(PoolObject* sample, engine::Transform* parent);
    /// A free copy; when none is free a new one made from the first copy (from the template when the first
    /// copy is gone). Null when there is nothing to copy.
    PoolObject* GetObject();

private:
    engine::Ref<PoolObject> m_template;
};

class PoolManager {
public:
    /// The most copies a part makes up front; scene data asks for a handful.
    static constexpr int kMaxCount = 1000;

    struct PoolPart {
        /// The pool's name: the template's name.
        std::string name;
        engine::Ref<PoolObject> prefab;
        int count = 0;
        /// The pool built for this part; null for a part without a template.
        std::shared_ptr<ObjectPooling> ferula;
    };

    /// The pools of the current scene; none before the first set-up.
    static const std::optional<std::vector<PoolPart>>& pools() { return s_pools; }
    /// The pool root of the last set-up.
    static engine::GameObject* objectsParent() { return s_objectsParent.get(); }

    /// Builds the pools of `parts` (their `ferula` is set) and makes them current.
    static void Initialize(std::vector<PoolPart>& parts);
    /// An active copy from the first pool named `name`, placed at (x, y, 0) of `position`; null when no pool
    /// has that name.
    static engine::GameObject* GetObject(std::string_view name, engine::Vector3 position);

private:
    static void OnSceneUnloaded(engine::Scene scene);
    static void LogOnce(const std::string& key, const std::string& text);

    static std::optional<std::vector<PoolPart>> s_pools;
    static engine::Ref<engine::GameObject> s_objectsParent;
    static int s_scene;
    static bool s_cleared;
    static std::vector<std::string> s_reported;
    static const bool s_reset;
};

/// Declares the scene's pools and builds them when it wakes, before any component of the scene starts.
class PoolSetup : public engine::Behaviour {
public:
    std::vector<PoolManager::PoolPart> pools;

    void Initialize();

protected:
    void Awake() override;
};
