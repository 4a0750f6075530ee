/*
 * Start asks for the scene change and does nothing when `next` is empty; Register publishes the
 * component and field by name.
 */
#include "app/NextSceneLoader.h"

#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

namespace gorva {

void NextSceneLoader::Start() {
    if (!next.empty()) engine::SceneManager::LoadScene(next);
}

void NextSceneLoader::Register() {
    engine::TypeRegistry::Component<NextSceneLoader>("NextSceneLoader")
        .Base<engine::Behaviour>()
        .Field("next", &NextSceneLoader::next);
}

} // namespace gorva
