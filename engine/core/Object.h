#pragma once
// Base of everything that lives in a scene: game objects and their components.
// Destroy takes effect at the end of the frame (the object stays usable until then); DestroyImmediate at
// once.
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Component;

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The object's name.
    const std::string& name() const { return m_name; }
    /// Renames the object.
    virtual void name(std::string n) { m_name = std::move(n); }
    /// Shared with handles; see Ref.
    const std::shared_ptr<LifeToken>& lifeToken() const { return m_token; }
    /// False once destroyed (the end of the frame after Destroy, or DestroyImmediate).
    bool alive() const { return m_token->alive; }
    /// A number unique to this object for the life of the process.
    int GetInstanceID() const { return m_id; }

    /// Destroys a game object (with its children) or a component at the end of this frame, or after `delay`
    /// seconds of game time. A null or already destroyed object is ignored.
    static void Destroy(Object* obj, float delay = 0);
    /// Destroy for a handle (nothing when it is empty or stale).
    static void Destroy(const Ref<Object>& obj, float delay = 0) { Destroy(obj.get(), delay); }
    /// Destroys at once. @warning Not from inside the object's own hooks for a game object being walked.
    static void DestroyImmediate(Object* obj);
    /// Moves a root game object (or the object of a component) to the persistent scene.
    static void DontDestroyOnLoad(Object* obj);

    /// Copies `original` (a live object or a template) with all component fields; references inside the
    /// copied tree point into the copy. The copy is named "<name>(Clone)" and placed in the active scene,
    /// under `parent` when given (keeping its local pose unless `worldPositionStays`).
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    /// Instantiate, then sets the copy's world position and rotation.
    static GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    /// Copies the object of a component and answers the matching component of the copy.
    template <class T>
    static T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false);
    /// The component form, with a world position and rotation.
    template <class T>
    static T* Instantiate(const T* original, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr);

    /// The first active and enabled component of type T in the loaded scenes (scene order, depth first).
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    /// Every active and enabled component of type T in the loaded scenes (all when `includeInactive`).
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

private:
    friend class Lifecycle;
    int m_id;

protected:
    // Hot lifecycle flags of components, kept beside the vtable pointer for the per-frame walks.
    bool m_enabledInEngine = false; ///< OnEnable ran (and OnDisable has not since)
    bool m_started = false;
    std::string m_name;

private:
    std::shared_ptr<LifeToken> m_token;
};

} // namespace engine
