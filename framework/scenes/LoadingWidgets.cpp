// The three loading widgets: each follows the loader's progress event while enabled.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scenes/LoadingIndicator.h"
#include "framework/scenes/LoadingPercent.h"
#include "framework/scenes/LoadingProgressRect.h"
#include "framework/scenes/SceneLoaderBase.h"

#include <cstdio>

namespace KWB::SceneManagement {

// Looked up once and kept. The other methods test alive() before using it, so an object without an
// Image shows nothing.
void LoadingIndicator::Awake() { indicator = GetComponent<engine::Image>(); }
void LoadingIndicator::OnEnable() {
    // Zeroed before subscribing, so a widget enabled again does not show the last load's fill
    // until the next event.
    if (indicator.alive()) indicator->fillAmount(0);
    SceneLoaderBase::OnLoadProgressChange().Add(SceneLoaderBase::ProgressHandler(this, &LoadingIndicator::UpdateIndicator));
}
void LoadingIndicator::OnDisable() {
    // This delegate is built anew, so it must name the same object and method as the one added in
    // OnEnable.
    SceneLoaderBase::OnLoadProgressChange().Remove(SceneLoaderBase::ProgressHandler(this, &LoadingIndicator::UpdateIndicator));
}
void LoadingIndicator::UpdateIndicator(float progress) {
    if (indicator.alive()) indicator->fillAmount(progress);
}

std::string LoadingPercent::Format(float percent) {
    char buf[32];
    // Takes a fraction, not a percentage: 0.256 becomes "25.6 %". The doubled sign prints one "%",
    // and snprintf cuts the text to fit buf.
    std::snprintf(buf, sizeof buf, "%.1f %%", static_cast<double>(percent) * 100.0);
    return buf;
}
void LoadingPercent::Awake() { percent_field = GetComponent<engine::Text>(); }
void LoadingPercent::OnEnable() {
    // The field stays blank, not "0.0 %", until the first progress event arrives.
    if (percent_field.alive()) percent_field->text("");
    SceneLoaderBase::OnLoadProgressChange().Add(SceneLoaderBase::ProgressHandler(this, &LoadingPercent::UpdatePercent));
}
void LoadingPercent::OnDisable() {
    SceneLoaderBase::OnLoadProgressChange().Remove(SceneLoaderBase::ProgressHandler(this, &LoadingPercent::UpdatePercent));
}
void LoadingPercent::UpdatePercent(float percent) {
    if (percent_field.alive()) percent_field->text(Format(percent));
}

void LoadingProgressRect::Awake() { transform_ = GetComponent<engine::RectTransform>(); }
void LoadingProgressRect::OnEnable() {
    // Calls the handler directly to collapse the bar before any event comes.
    OnLoadProgressChange(0);
    SceneLoaderBase::OnLoadProgressChange().Add(
        SceneLoaderBase::ProgressHandler(this, &LoadingProgressRect::OnLoadProgressChange));
}
void LoadingProgressRect::OnDisable() {
    SceneLoaderBase::OnLoadProgressChange().Remove(
        SceneLoaderBase::ProgressHandler(this, &LoadingProgressRect::OnLoadProgressChange));
}
void LoadingProgressRect::OnLoadProgressChange(float percent) {
    // Only x follows progress: 0.4 puts the right anchor at 40% of the parent's width, while y
    // stays at the top.
    if (transform_.alive()) transform_->anchorMax(engine::Vector2(percent, 1));
}

} // namespace KWB::SceneManagement
