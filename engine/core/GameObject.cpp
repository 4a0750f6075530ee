/*
 * Builds game objects, ties them to a parent or the active scene, and finds them again by name,
 * path or tag. Create links the object first and then calls Lifecycle::Refresh, which brings its
 * activity up to date. Components added through attach wake at once on an active object, while
 * CreateDetached and AttachUnawake run no hooks, so loading can finish its set-up first. The name
 * and tag searches share one depth-first walk over the roots of the loaded scenes.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace engine {

namespace {
// Empty until SetRectTransformFactory is called; until then an object asked for with `rect` gets a
// plain Transform.
std::function<std::unique_ptr<Transform>()> g_rectFactory;
}

void GameObject::SetRectTransformFactory(std::function<std::unique_ptr<Transform>()> factory) {
    g_rectFactory = std::move(factory);
}

GameObject::GameObject(std::string name, bool rect) {
    m_name = std::move(name);
    std::unique_ptr<Transform> t;
    if (rect && g_rectFactory) t = g_rectFactory();
    if (!t) t = std::make_unique<Transform>();
    // The raw pointer is taken before ownership moves into m_components. The transform goes in
    // first, which keeps it at index 0 as components() promises.
    m_transform = t.get();
    t->m_gameObject = this;
    m_components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Runs before the member vector destroys the components, so all of them already read as dead
    // while the first destructor runs.
    for (auto& c : m_components)
        c->lifeToken()->alive = false;
}

GameObject* GameObject::Create(std::string name, bool rect) {
    return Create(std::move(name), nullptr, rect);
}

GameObject* GameObject::Create(std::string name, Transform* parent, bool rect) {
    auto* g = new GameObject(std::move(name), rect);
    if (parent) {
        g->m_transform->m_parent = parent;
        parent->m_children.push_back(g->m_transform);
        g->m_template = parent->gameObject()->m_template;
        Lifecycle::SetSceneRecursive(g, parent->gameObject()->m_sceneHandle);
    } else {
        Lifecycle::PlaceRoot(g, Lifecycle::activeScene);
    }
    // Has to follow the linking above. m_activeInHierarchy starts false, and attach wakes
    // components only once it is true.
    Lifecycle::Refresh(g);
    return g;
}

GameObject* GameObject::CreateDetached(std::string name, bool rect) {
    return new GameObject(std::move(name), rect);
}

void GameObject::tag(std::string t) {
    // An undefined tag is refused and the old one stays, whereas layer() clamps a bad number: 40
    // becomes 31.
    if (!ProjectSettings::IsTag(t)) {
        Log::Error("Tag: " + t + " is not defined (" + path() + ")");
        return;
    }
    m_tag = std::move(t);
}

void GameObject::layer(int l) {
    if (l < 0 || l > 31) {
        Log::Warning("Layer " + std::to_string(l) + " is out of 0..31 on " + path());
        l = std::clamp(l, 0, 31);
    }
    m_layer = l;
}

bool GameObject::activeInHierarchy() const {
    // Returns the stored result, not a fresh walk up the parents, so it is only as current as the
    // last update by Lifecycle.
    return m_activeInHierarchy;
}

void GameObject::SetActive(bool active) {
    // Setting the same value again does nothing, so hooks do not run twice.
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    Lifecycle::Refresh(this);
}

Scene GameObject::scene() const {
    return Scene(m_sceneHandle);
}

Component* GameObject::attach(std::unique_ptr<Component> c, HookMask hooks, int order) {
    Component* raw = c.get();
    raw->m_gameObject = this;
    raw->m_hooks = hooks;
    raw->m_order = order;
    // The component is owned and has its object set before Awake, so Awake can use gameObject()
    // and find it through GetComponent.
    m_components.push_back(std::move(c));
    if (m_activeInHierarchy) {
        raw->m_awoken = true;
        Lifecycle::Call(raw, "Awake", [raw] { raw->Awake(); });
        // Awake may destroy the component, disable it or deactivate the object, so each condition
        // is tested again before enabling.
        if (raw->alive() && !raw->m_destroyed && m_activeInHierarchy && raw->isEnabledForHooks())
            Lifecycle::EnableComponent(raw);
    }
    return raw;
}

Component* GameObject::AttachUnawake(std::unique_ptr<Component> c, HookMask hooks, int order) {
    Component* raw = c.get();
    raw->m_gameObject = this;
    raw->m_hooks = hooks;
    raw->m_order = order;
    m_components.push_back(std::move(c));
    return raw;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (!info || !info->isComponent || !info->create) {
        Log::Error("AddComponent: unknown component type '" + std::string(typeName) + "' on " + path());
        return nullptr;
    }
    std::unique_ptr<Component> c = info->create();
    // Tested on the created instance, so types derived from Transform are refused too; the
    // unique_ptr frees the rejected one.
    if (dynamic_cast<Transform*>(c.get())) {
        Log::Error("AddComponent: an object has one Transform; not adding '" + std::string(typeName) +
                   "' to " + path());
        return nullptr;
    }
    return attach(std::move(c), info->hooks, info->order);
}

std::string GameObject::path() const {
    std::string p = m_name;
    for (Transform* t = m_transform->parent(); t; t = t->parent())
        p = t->gameObject()->name() + "/" + p;
    return p;
}

namespace {
// Splits at the first slash: "A/B/C" looks for a root "A", then for "B/C" below it. A root that
// matches but lacks the rest does not end the search, as another root may have the same name.
GameObject* findByPath(std::string_view path) {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (auto* s : Lifecycle::LoadedScenes(true))
        for (auto* g : s->roots)
            if (g->name() == first && g->activeInHierarchy()) {
                if (rest.empty()) return g;
                if (Transform* t = g->transform()->Find(rest); t && t->gameObject()->activeInHierarchy())
                    return t->gameObject();
            }
    return nullptr;
}
} // namespace

GameObject* GameObject::Find(std::string_view name) {
    // One leading slash is dropped, so "/Root" matches only a root, while "Root" matches an object
    // at any depth.
    if (name.find('/') != std::string_view::npos) return findByPath(name[0] == '/' ? name.substr(1) : name);
    for (GameObject* g : AllSceneObjectsDepthFirst(false))
        if (g->name() == name) return g;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* g : AllSceneObjectsDepthFirst(false))
        if (g->m_tag == tag) return g;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* g : AllSceneObjectsDepthFirst(false))
        if (g->m_tag == tag) out.push_back(g);
    return out;
}

namespace {
void collect(GameObject* g, bool includeInactive, std::vector<GameObject*>& out) {
    // An inactive object ends the walk for its whole subtree, since nothing below it can be
    // active.
    if (!includeInactive && !g->activeInHierarchy()) return;
    // An object awaiting destruction is left out, but its children are still visited and judged by
    // their own flags.
    if (g->alive() && !g->destroyPendingFlag()) out.push_back(g);
    for (auto* c : g->transform()->children())
        collect(c->gameObject(), includeInactive, out);
}
} // namespace

// Builds the full list on each call, so Find and the tag searches pay for the whole walk even when
// the first object matches.
std::vector<GameObject*> AllSceneObjectsDepthFirst(bool includeInactive) {
    std::vector<GameObject*> out;
    for (auto* s : Lifecycle::LoadedScenes(true))
        for (auto* g : s->roots)
            collect(g, includeInactive, out);
    return out;
}

int ExecutionOrderOf(const std::type_info& type) {
    const TypeInfo* info = TypeRegistry::Find(std::type_index(type));
    // Types without a registry entry get order 0.
    return info ? info->order : 0;
}

} // namespace engine
