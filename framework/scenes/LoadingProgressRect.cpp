/*
 * Stretches a rectangle with the loader's progress event by moving its maximum anchor, from enable
 * until disable.
 */
#include "framework/scenes/LoadingProgressRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace KWB::SceneManagement {

void LoadingProgressRect::Awake() {
    transform_ = GetComponent<engine::RectTransform>();
}

void LoadingProgressRect::OnEnable() {
    // Called directly to empty the bar, since the first event may come later.
    OnLoadProgressChange(0);
    SceneLoaderBase::OnLoadProgressChange().Add(
        SceneLoaderBase::ProgressHandler(this, &LoadingProgressRect::OnLoadProgressChange));
}

void LoadingProgressRect::OnDisable() {
    SceneLoaderBase::OnLoadProgressChange().Remove(
        SceneLoaderBase::ProgressHandler(this, &LoadingProgressRect::OnLoadProgressChange));
}

void LoadingProgressRect::OnLoadProgressChange(float percent) {
    // A progress of 0.25 puts the right anchor at a quarter of the parent's width, while the top
    // anchor stays at its full height.
    if (transform_.alive()) transform_->anchorMax(engine::Vector2(percent, 1));
}

} // namespace KWB::SceneManagement
