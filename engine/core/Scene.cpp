#include "engine/core/Scene.h"

#include "engine/core/Lifecycle.h"

namespace engine {

bool Scene::IsValid() const {
    return Lifecycle::FindScene(m_handle) != nullptr;
}

const std::string& Scene::name() const {
    static const std::string none;
    auto* s = Lifecycle::FindScene(m_handle);
    return s ? s->name : none;
}

int Scene::buildIndex() const {
    auto* s = Lifecycle::FindScene(m_handle);
    return s ? s->buildIndex : -1;
}

bool Scene::isLoaded() const {
    auto* s = Lifecycle::FindScene(m_handle);
    return s && s->loaded;
}

int Scene::rootCount() const {
    auto* s = Lifecycle::FindScene(m_handle);
    return s ? static_cast<int>(s->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    auto* s = Lifecycle::FindScene(m_handle);
    return s ? s->roots : std::vector<GameObject*>{};
}

} // namespace engine
