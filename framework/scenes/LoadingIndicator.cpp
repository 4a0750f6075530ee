/*
 * Feeds the loader's progress event into the fill of an image between enable and disable. Updates
 * are dropped while no live image is held.
 */
#include "framework/scenes/LoadingIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace KWB::SceneManagement {

void LoadingIndicator::Awake() {
    indicator = GetComponent<engine::Image>();
}

void LoadingIndicator::OnEnable() {
    // Starts from zero, so an indicator enabled again does not show the previous load's fill.
    if (indicator.alive()) indicator->fillAmount(0);
    SceneLoaderBase::OnLoadProgressChange().Add(
        SceneLoaderBase::ProgressHandler(this, &LoadingIndicator::UpdateIndicator));
}

void LoadingIndicator::OnDisable() {
    // The handler names the same object and method as in OnEnable; the two must stay a matching
    // pair.
    SceneLoaderBase::OnLoadProgressChange().Remove(
        SceneLoaderBase::ProgressHandler(this, &LoadingIndicator::UpdateIndicator));
}

void LoadingIndicator::UpdateIndicator(float progress) {
    if (indicator.alive()) indicator->fillAmount(progress);
}

} // namespace KWB::SceneManagement
