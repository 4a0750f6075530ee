#pragma once
// A value handle to a loaded (or made) scene. An invalid handle answers empty values.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene() = default;
    /// A handle to the scene of that engine handle.
    explicit Scene(int handle) : m_handle(handle) {}

    /// Whether the handle names a scene that exists.
    bool IsValid() const;
    /// The scene's name (empty when invalid).
    const std::string& name() const;
    /// Index in the build list; -1 for scenes made at run time.
    int buildIndex() const;
    /// Whether its objects are loaded.
    bool isLoaded() const;
    /// Number of root objects.
    int rootCount() const;
    /// Its root objects in order.
    std::vector<GameObject*> GetRootGameObjects() const;
    /// The engine's handle of the scene.
    int handle() const { return m_handle; }
    bool operator==(const Scene&) const = default;

private:
    int m_handle = 0;
};

} // namespace engine
