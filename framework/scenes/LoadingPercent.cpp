/*
 * Writes the loader's progress event into a text field as a percentage, subscribing on enable and
 * unsubscribing on disable. Updates are dropped while no live text field is held.
 */
#include "framework/scenes/LoadingPercent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/scenes/SceneLoaderBase.h"

#include <cstdio>

namespace KWB::SceneManagement {

std::string LoadingPercent::Format(float percent) {
    char buf[32];
    // The fraction is scaled by 100 and rounded to one decimal, so 0.4567 gives "45.7 %"; the
    // doubled sign prints a single percent sign.
    std::snprintf(buf, sizeof buf, "%.1f %%", static_cast<double>(percent) * 100.0);
    return buf;
}

void LoadingPercent::Awake() {
    percent_field = GetComponent<engine::Text>();
}

void LoadingPercent::OnEnable() {
    if (percent_field.alive()) percent_field->text("");
    SceneLoaderBase::OnLoadProgressChange().Add(
        SceneLoaderBase::ProgressHandler(this, &LoadingPercent::UpdatePercent));
}

void LoadingPercent::OnDisable() {
    SceneLoaderBase::OnLoadProgressChange().Remove(
        SceneLoaderBase::ProgressHandler(this, &LoadingPercent::UpdatePercent));
}

void LoadingPercent::UpdatePercent(float percent) {
    if (percent_field.alive()) percent_field->text(Format(percent));
}

} // namespace KWB::SceneManagement
