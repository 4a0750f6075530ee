/*
 * Answers questions about a scene by looking its record up in Lifecycle on each call and caching
 * nothing, so copies of a handle all see the current state, and a handle without a record gets an
 * empty value.
 */
#include "engine/core/Scene.h"

#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <iterator>

namespace engine {

bool Scene::IsValid() const {
    return Lifecycle::FindScene(m_handle) != nullptr;
}

const std::string& Scene::name() const {
    // Static because the function returns a reference, which must outlive the call when there is
    // no record.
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

// Roots destroyed inside a destroy batch stay listed until its end; they are not counted.
int Scene::rootCount() const {
    auto* s = Lifecycle::FindScene(m_handle);
    return s ? static_cast<int>(
                   std::count_if(s->roots.begin(), s->roots.end(), [](GameObject* g) { return g->alive(); }))
             : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (auto* s = Lifecycle::FindScene(m_handle))
        std::copy_if(s->roots.begin(), s->roots.end(), std::back_inserter(out),
                     [](GameObject* g) { return g->alive(); });
    return out;
}

} // namespace engine
