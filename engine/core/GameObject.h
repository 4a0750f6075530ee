#pragma once
// A named object in a scene with a tag, a layer, an active flag, a transform and components.
// Awake and OnEnable run when it first becomes active in the hierarchy; components are found by type.
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject final : public Object {
public:
    /// Makes an active object in the active scene (with a RectTransform when `rect`).
    static GameObject* Create(std::string name = "New Game Object", bool rect = false);
    /// The same, under `parent` (null: a root of the active scene).
    static GameObject* Create(std::string name, Transform* parent, bool rect = false);

    ~GameObject() override;

    /// Its transform (a RectTransform for UI objects).
    Transform* transform() const { return m_transform; }
    /// The tag ("Untagged" by default).
    const std::string& tag() const { return m_tag; }
    /// Sets the tag.
    void tag(std::string t);
    /// Whether the tag is `t`.
    bool CompareTag(std::string_view t) const { return m_tag == t; }
    /// The layer, 0..31.
    int layer() const { return m_layer; }
    /// Sets the layer (0..31; others are clamped with a log line).
    void layer(int l);
    /// Its own active flag.
    bool activeSelf() const { return m_activeSelf; }
    /// Active itself and every ancestor active.
    bool activeInHierarchy() const;
    /// Activates or deactivates; hooks of the objects whose activity changes run inside this call.
    void SetActive(bool active);
    /// The scene it lives in (invalid for templates).
    Scene scene() const;
    /// Whether this is (part of) a template loaded as a resource rather than a scene object.
    bool isTemplate() const { return m_template; }

    /// Adds a component of type T; its Awake and OnEnable run at once on an active object.
    template <class T> T* AddComponent();
    /// Adds a component by its registered type name; null (and a log line) when unknown or a Transform.
    Component* AddComponent(std::string_view typeName);

    /// The first live component of type T, or null.
    template <class T> T* GetComponent() const {
        for (auto& c : m_components)
            if (!c->m_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// Every live component of type T, in order.
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (!c->m_destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Self first, then descendants depth first; inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : m_transform->children())
            if (auto* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// Every T of itself and its descendants, depth first; inactive objects only when asked.
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    /// Self first, then the parents.
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* g = this; g;
             g = g->m_transform->parent() ? g->m_transform->parent()->gameObject() : nullptr)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    /// Every component, its transform first.
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    /// The first active object of that name in the loaded scenes ("a/b" finds by path), or null.
    static GameObject* Find(std::string_view name);
    /// The first active object with the tag, or null.
    static GameObject* FindWithTag(std::string_view tag);
    /// The same as FindWithTag.
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    /// Every active object with the tag.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    /// "Root/Child/Object" from the scene root, for log lines.
    std::string path() const;
    /// True once Destroy was called for it.
    bool destroyPendingFlag() const { return m_destroyPending; }

    /// The engine's UI module makes RectTransforms through this.
    static void SetRectTransformFactory(std::function<std::unique_ptr<Transform>()> factory);
    /// Internal (data loading): an object in no scene, not yet placed or woken.
    static GameObject* CreateDetached(std::string name, bool rect);
    /// Internal (data loading): adds a component without running hooks.
    Component* AttachUnawake(std::unique_ptr<Component> c, HookMask hooks, int order);

private:
    friend class Lifecycle;
    friend class SceneManager;
    friend class Transform;
    GameObject(std::string name, bool rect);
    Component* attach(std::unique_ptr<Component> c, HookMask hooks, int order);
    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>())
            out.push_back(t);
        for (auto* ch : m_transform->children())
            ch->gameObject()->collectInChildren<T>(out, includeInactive);
    }

    std::vector<std::unique_ptr<Component>> m_components;
    Transform* m_transform = nullptr;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    int m_sceneHandle = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false; ///< as the engine last applied it
    bool m_template = false;
    bool m_destroyPending = false;
};

int ExecutionOrderOf(const std::type_info& type);

template <class T> T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(attach(std::make_unique<T>(), HookMaskOf<T>(), ExecutionOrderOf(typeid(T))));
}

// Component lookups forward to the object.
template <class T> T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
template <class T> std::vector<T*> Component::GetComponents() const {
    return m_gameObject->GetComponents<T>();
}
template <class T> T* Component::GetComponentInChildren(bool inc) const {
    return m_gameObject->GetComponentInChildren<T>(inc);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
    return m_gameObject->GetComponentsInChildren<T>(inc);
}
template <class T> T* Component::GetComponentInParent() const {
    return m_gameObject->GetComponentInParent<T>();
}

template <class T> T* Object::Instantiate(const T* original, Transform* parent, bool worldPositionStays) {
    if (!original) return nullptr;
    const GameObject* src = original->gameObject();
    GameObject* copy = Instantiate(src, parent, worldPositionStays);
    if (!copy) return nullptr;
    // The matching component: same index among the root's components of type T.
    auto srcList = src->GetComponents<T>();
    auto dstList = copy->GetComponents<T>();
    for (std::size_t i = 0; i < srcList.size() && i < dstList.size(); ++i)
        if (srcList[i] == original) return dstList[i];
    return dstList.empty() ? nullptr : dstList.front();
}
template <class T>
T* Object::Instantiate(const T* original, Vector3 position, Quaternion rotation, Transform* parent) {
    T* c = Instantiate(original, parent, false);
    if (c) {
        c->transform()->position(position);
        c->transform()->rotation(rotation);
    }
    return c;
}

std::vector<GameObject*> AllSceneObjectsDepthFirst(bool includeInactive);

template <class T> T* Object::FindObjectOfType(bool includeInactive) {
    for (GameObject* g : AllSceneObjectsDepthFirst(includeInactive))
        for (T* t : g->GetComponents<T>())
            if (includeInactive || t->isEnabledForHooks()) return t;
    return nullptr;
}
template <class T> std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* g : AllSceneObjectsDepthFirst(includeInactive))
        for (T* t : g->GetComponents<T>())
            if (includeInactive || t->isEnabledForHooks()) out.push_back(t);
    return out;
}

} // namespace engine
