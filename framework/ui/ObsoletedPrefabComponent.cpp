/*
 * Reports the leftover object by name, scene and comment, then switches off the whole object, its
 * other components included, without destroying it.
 */
#include "framework/ui/ObsoletedPrefabComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace KWB::Utility {

void ObsoletedPrefabComponent::Start() {
    engine::Log::Error("Game object " + gameObject()->name() + " on scene " +
                       engine::SceneManager::GetActiveScene().name() + " are obsoleted: " + comment);
    gameObject()->SetActive(false);
}

} // namespace KWB::Utility
