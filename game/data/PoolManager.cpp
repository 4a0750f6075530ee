/*
 * Builds named pools of inactive copies under one root and hands copies out by activating them.
 * PoolSetup names its parts and passes them to PoolManager::Initialize, which fills one
 * ObjectPooling per part; GetObject then searches those pools by name. A copy's active state is
 * the only record of whether it is in use, so deactivating it is what frees it. All pools are
 * dropped when the scene owning the root unloads.
 */
#include "game/data/PoolManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"

#include <algorithm>

std::optional<std::vector<PoolManager::PoolPart>> PoolManager::s_pools;
engine::Ref<engine::GameObject> PoolManager::s_objectsParent;
int PoolManager::s_scene = 0;
bool PoolManager::s_cleared = false;
std::vector<std::string> PoolManager::s_reported;
const bool PoolManager::s_reset = engine::StaticReset::Register([] {
    s_pools.reset();
    s_objectsParent.reset();
    s_scene = 0;
    s_cleared = false;
    s_reported.clear();
});

void PoolObject::ReturnToPool() {
    gameObject()->SetActive(false);
}

void ObjectPooling::Initialize(int count, PoolObject* sample, engine::Transform* parent) {
    objects.clear();
    objectsParent = parent;
    m_template = sample;
    for (int i = 0; i < count; ++i)
        AddObject(sample, parent);
}

void ObjectPooling::AddObject(PoolObject* sample, engine::Transform* parent) {
    if (!sample) return;
    // The copy is renamed after its template and deactivated last; until then it would count as
    // busy.
    engine::GameObject* copy = engine::Object::Instantiate(sample->gameObject());
    if (!copy) return;
    copy->name(sample->gameObject()->name());
    copy->transform()->SetParent(parent, true);
    objects.emplace_back(copy->GetComponent<PoolObject>());
    if (auto* animator = copy->GetComponent<engine::Animator>()) animator->StartPlayback();
    copy->SetActive(false);
}

PoolObject* ObjectPooling::GetObject() {
    // Free means inactive in the hierarchy, so a copy whose parent is inactive also counts as
    // free. Destroyed copies are skipped but keep their place in the list.
    for (const auto& o : objects)
        if (o.alive() && !o->gameObject()->activeInHierarchy()) return o.get();
    PoolObject* sample =
        !objects.empty() && objects.front().alive() ? objects.front().get() : m_template.get();
    // AddObject reports nothing, so a list that did not grow is the sign that no copy could be
    // made.
    const std::size_t before = objects.size();
    AddObject(sample, objectsParent.get());
    return objects.size() > before ? objects.back().get() : nullptr;
}

void PoolManager::LogOnce(const std::string& key, const std::string& text) {
    if (std::find(s_reported.begin(), s_reported.end(), key) != s_reported.end()) return;
    s_reported.push_back(key);
    engine::Log::Error(text);
}

void PoolManager::Initialize(std::vector<PoolPart>& parts) {
    static const engine::Event<engine::Scene>::Handler unloaded(&PoolManager::OnSceneUnloaded);
    // Set-up runs again for later scenes; the check keeps the handler subscribed once.
    if (!engine::SceneManager::sceneUnloaded().Contains(unloaded))
        engine::SceneManager::sceneUnloaded() += unloaded;
    s_cleared = false;
    s_reported.clear();
    engine::GameObject* root = engine::GameObject::Create("Pool");
    root->tag("MainPool");
    root->transform()->position(engine::Vector3(0, 0, 0));
    s_objectsParent = root;
    s_scene = root->scene().handle();
    for (PoolPart& part : parts) {
        // A part without a live template stays in the list with a null pool, so a request for its
        // name is found and logged instead of passing as unknown.
        if (!part.prefab.alive()) {
            part.ferula.reset();
            continue;
        }
        // A count of 5000 becomes 1000 and -3 becomes 0. A pool of 0 is still usable, as its first
        // request grows it from the template.
        const int count = std::clamp(part.count, 0, kMaxCount);
        if (count != part.count) {
            engine::Log::Warning("PoolManager: the pool \"" + part.name + "\" asks for " +
                                 std::to_string(part.count) + " copies; clamped to " + std::to_string(count));
            part.count = count;
        }
        part.ferula = std::make_shared<ObjectPooling>();
        part.ferula->Initialize(part.count, part.prefab.get(), root->transform());
    }
    // The parts are copied, but the pools are held by shared pointers, so the caller's parts and
    // the current list refer to the same pools.
    s_pools = parts;
}

engine::GameObject* PoolManager::GetObject(std::string_view name, engine::Vector3 position) {
    if (!s_pools) {
        // Requests before the first set-up get null silently; only those after a clearing are
        // logged.
        if (s_cleared)
            LogOnce("", "PoolManager: the pools were cleared with their scene; no object for \"" +
                            std::string(name) + "\"");
        return nullptr;
    }
    for (PoolPart& part : *s_pools) {
        if (part.name != name) continue;
        PoolObject* copy = part.ferula ? part.ferula->GetObject() : nullptr;
        if (!copy) {
            LogOnce(part.name, "PoolManager: the pool \"" + part.name +
                                   "\" has no template to copy; it hands out nothing");
            return nullptr;
        }
        engine::Transform* t = copy->transform();
        // The world x and y are read back and written as local ones with z 0: a request at (3, 2,
        // -5) gives local (3, 2, 0). This matches the world place while the root stays at the
        // origin, unturned and unscaled.
        t->position(position);
        const engine::Vector3 world = t->position();
        t->localPosition(engine::Vector3(world.x, world.y, 0));
        copy->gameObject()->SetActive(true);
        return copy->gameObject();
    }
    return nullptr;
}

void PoolManager::OnSceneUnloaded(engine::Scene scene) {
    // Scenes other than the one holding the pool root may unload without touching the pools.
    if (!s_pools || scene.handle() != s_scene) return;
    s_pools.reset();
    s_objectsParent.reset();
    s_cleared = true;
    s_reported.clear();
}

void PoolSetup::Awake() {
    Initialize();
}

void PoolSetup::Initialize() {
    // The name must be set before the parts are passed on, because the manager keeps its own copy
    // of them. Any name already given is replaced when the template is alive.
    for (PoolManager::PoolPart& part : pools)
        if (part.prefab.alive()) part.name = part.prefab->gameObject()->name();
    PoolManager::Initialize(pools);
}
