#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> s_nextId{1};
}

Object::Object() : m_id(s_nextId++), m_token(std::make_shared<LifeToken>()) {}

Object::~Object() {
    m_token->alive = false;
}

void Object::Destroy(Object* obj, float delay) {
    Lifecycle::QueueDestroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || !obj->alive()) return;
    if (auto* g = dynamic_cast<GameObject*>(obj); g && g->isTemplate() && !g->transform()->parent()) {
        Log::Error("DestroyImmediate of a template is not allowed: " + g->name());
        return;
    }
    Lifecycle::DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj || !obj->alive()) return;
    GameObject* g = dynamic_cast<GameObject*>(obj);
    if (!g)
        if (auto* c = dynamic_cast<Component*>(obj)) g = c->gameObject();
    if (!g || g->isTemplate()) return;
    if (g->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + g->path());
        return;
    }
    if (g->scene().handle() == Lifecycle::persistentScene) return;
    Lifecycle::RemoveRoot(g);
    Lifecycle::PlaceRoot(g, Lifecycle::persistentScene);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original || !original->alive()) {
        Log::Error("Instantiate: the object to copy is null or destroyed");
        return nullptr;
    }
    return Lifecycle::Clone(original, true, Lifecycle::activeScene, parent, worldPositionStays, true);
}

GameObject* Object::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    if (!original || !original->alive()) {
        Log::Error("Instantiate: the object to copy is null or destroyed");
        return nullptr;
    }
    // Placed before the copy wakes, so Awake sees the pose.
    GameObject* g = Lifecycle::Clone(original, false, Lifecycle::activeScene, parent, false, true);
    if (!g) return nullptr;
    g->transform()->position(position);
    g->transform()->rotation(rotation);
    Lifecycle::Refresh(g);
    return g;
}

} // namespace engine
