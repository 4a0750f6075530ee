#pragma once
// A value handle to a loaded (or made) scene. An invalid handle answers empty values.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : m_handle(handle) {}

    bool IsValid() const;
    const std::string& name() const;
    /// Index in the build list; -1 for scenes made at run time.
    int buildIndex() const;
    bool isLoaded() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    int handle() const { return m_handle; }
    bool operator==(const Scene&) const = default;

private:
    int m_handle = 0;
};

} // namespace engine
