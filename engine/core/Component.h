#pragma once
// Components attach behaviour to a game object. Hooks are virtual with empty defaults; the engine calls them
// in the frame order fixed by Engine (see Engine.h). Behaviour adds the enabled flag, routines and timed
// calls.
#include "engine/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

namespace engine {

class Collider2D;
class Collision2D;
class GameObject;
class HookList;
class Transform;

/// Which hooks a component type overrides (computed from the type, so empty hooks cost nothing): the
/// per-frame lists, and the messages a sender only delivers to components that take them.
using HookMask = std::uint16_t;
enum HookBits : HookMask {
    kHookUpdate = 1 << 0,
    kHookFixedUpdate = 1 << 1,
    kHookLateUpdate = 1 << 2,
    kHookOnGUI = 1 << 3,
    kHookParticleCollision = 1 << 4,
};

class Component : public Object {
public:
    Component();
    ~Component() override;

    // Components of one size are carved from shared slabs in the order they are made, so those of a type lie
    // in a row and the per-frame walks read memory in order.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept {
        ::operator delete(p, size, align);
    }

    /// The object the component is attached to.
    GameObject* gameObject() const { return m_gameObject; }
    /// The transform of its object.
    Transform* transform() const;
    /// Its object's tag.
    const std::string& tag() const;
    /// Whether its object's tag is `t`.
    bool CompareTag(std::string_view t) const;
    /// Its object's name (components share it).
    const std::string& name() const;
    /// Renames its object.
    void name(std::string n) override;

    /// The first component of type T on its object, or null.
    template <class T> T* GetComponent() const;
    /// Every component of type T on its object, in order.
    template <class T> std::vector<T*> GetComponents() const;
    /// The first T on its object or a descendant, depth first (inactive objects only when asked), or null.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    /// Every T on its object and its descendants, depth first (inactive objects only when asked).
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// The first T on its object or an ancestor, or null.
    template <class T> T* GetComponentInParent() const;

    /// Whether the component takes part: Behaviours answer their enabled flag, others true.
    virtual bool isEnabledForHooks() const { return true; }

    // Lifecycle hooks.
    /// Once, when its object first becomes active in the hierarchy.
    virtual void Awake() {}
    /// Each time it starts taking part (active object, enabled behaviour).
    virtual void OnEnable() {}
    /// Once, before its first Update.
    virtual void Start() {}
    /// Each fixed step, before the physics step.
    virtual void FixedUpdate() {}
    /// Once per frame, after pointer events.
    virtual void Update() {}
    /// Once per frame, after animation.
    virtual void LateUpdate() {}
    /// Each time it stops taking part (also before OnDestroy).
    virtual void OnDisable() {}
    /// When it is destroyed, after OnDisable.
    virtual void OnDestroy() {}
    /// The immediate-mode overlay pass of the frame.
    virtual void OnGUI() {}
    // Messages.
    /// A solid contact began (after the step).
    virtual void OnCollisionEnter2D(Collision2D&) {}
    /// A solid contact goes on.
    virtual void OnCollisionStay2D(Collision2D&) {}
    /// A solid contact ended (also when a collider is disabled or destroyed).
    virtual void OnCollisionExit2D(Collision2D&) {}
    /// A trigger overlap with `other` began.
    virtual void OnTriggerEnter2D(Collider2D*) {}
    /// A trigger overlap goes on.
    virtual void OnTriggerStay2D(Collider2D*) {}
    /// A trigger overlap ended.
    virtual void OnTriggerExit2D(Collider2D*) {}
    /// A press landed on its object's collider.
    virtual void OnMouseDown() {}
    /// A camera began to show its renderer.
    virtual void OnBecameVisible() {}
    /// No camera shows its renderer any more.
    virtual void OnBecameInvisible() {}
    /// The application was paused (true) or resumed.
    virtual void OnApplicationPause(bool) {}
    /// The application gained (true) or lost focus.
    virtual void OnApplicationFocus(bool) {}
    /// The application is quitting.
    virtual void OnApplicationQuit() {}
    /// A particle of a colliding particle system on this object (or `other`'s system) hit `other`: sent to
    /// the system's object with the object hit, and to the object hit with the system's object. One call per
    /// particle.
    virtual void OnParticleCollision(GameObject* other) { (void)other; }

    /// True between Awake and destruction.
    bool awoken() const { return m_awoken; }
    /// True once Start has run.
    bool started() const { return m_started; }
    /// OnEnable ran and OnDisable has not run since.
    bool enabledInEngine() const { return m_enabledInEngine; }
    /// The hooks its type overrides (HookBits).
    HookMask hooks() const { return m_hooks; }
    /// True once Destroy was called for it or its object (it stays usable until the end of the frame).
    bool destroyPending() const { return m_destroyPending; }

protected:
    /// Called by the engine after the component became part of (or left) the running hooks; for built-in
    /// components that keep their own lists (colliders, renderers, cameras).
    virtual void OnEngineActivated() {}
    /// The counterpart of OnEngineActivated.
    virtual void OnEngineDeactivated() {}
    /// Called by the engine once the component is destroyed (after OnDestroy), which may be some frames
    /// before its memory is given back: for built-in components listed from construction on.
    virtual void OnEngineDestroyed() {}

private:
    friend class Lifecycle;
    friend class HookList;
    friend class GameObject;
    friend class Behaviour;
    friend class ComponentFactoryAccess;
    GameObject* m_gameObject = nullptr;
    HookMask m_hooks = 0;
    HookMask m_listed = 0; ///< the hook lists it is in (see HookList)
    int m_order = 0;
    std::uint32_t m_hookSlot[4] = {}; ///< its position in each hook list it is in
    bool m_awoken = false;
    bool m_startQueued = false;
    bool m_destroyPending = false;
    bool m_destroyed = false;
    bool m_behaviour = false; ///< a Behaviour (routines and timed calls to stop)
};

template <class T> constexpr HookMask HookMaskOf() {
    HookMask m = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>) m |= kHookOnGUI;
    if constexpr (!std::is_same_v<decltype(&T::OnParticleCollision), void (Component::*)(GameObject*)>)
        m |= kHookParticleCollision;
    return m;
}

} // namespace engine
