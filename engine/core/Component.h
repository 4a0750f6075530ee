#pragma once
// Components attach behaviour to a game object. Hooks are virtual with empty defaults; the engine calls them
// in the frame order fixed by Engine (see Engine.h). Behaviour adds the enabled flag, routines and timed
// calls.
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Collider2D;
class Collision2D;
class GameObject;
class Transform;

/// Which per-frame hooks a component type overrides (computed from the type, so empty hooks cost nothing).
enum HookBits : std::uint8_t { kHookUpdate = 1, kHookFixedUpdate = 2, kHookLateUpdate = 4, kHookOnGUI = 8 };

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;
    const std::string& name() const;
    void name(std::string n) override;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    /// Whether the component takes part: Behaviours answer their enabled flag, others true.
    virtual bool isEnabledForHooks() const { return true; }

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnGUI() {}
    // Messages.
    virtual void OnCollisionEnter2D(Collision2D&) {}
    virtual void OnCollisionStay2D(Collision2D&) {}
    virtual void OnCollisionExit2D(Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    virtual void OnMouseDown() {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

    /// True between Awake and destruction.
    bool awoken() const { return m_awoken; }
    bool started() const { return m_started; }
    /// OnEnable ran and OnDisable has not run since.
    bool enabledInEngine() const { return m_enabledInEngine; }
    /// True once Destroy was called for it or its object (it stays usable until the end of the frame).
    bool destroyPending() const { return m_destroyPending; }

protected:
    /// Called by the engine after the component became part of (or left) the running hooks; for built-in
    /// components that keep their own lists (colliders, renderers, cameras).
    virtual void OnEngineActivated() {}
    virtual void OnEngineDeactivated() {}

private:
    friend class Lifecycle;
    friend class GameObject;
    friend class Behaviour;
    friend class ComponentFactoryAccess;
    GameObject* m_gameObject = nullptr;
    std::uint8_t m_hooks = 0;
    std::uint8_t m_listed = 0;
    int m_order = 0;
    bool m_awoken = false;
    bool m_startQueued = false;
    bool m_destroyPending = false;
    bool m_destroyed = false;
};

template <class T> constexpr std::uint8_t HookMaskOf() {
    std::uint8_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>) m |= kHookOnGUI;
    return m;
}

} // namespace engine
