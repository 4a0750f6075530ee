/*
 * Awake finds the image, OnEnable restarts the fade and joins the ordered views, Update moves the
 * alpha until it reaches the target, and OnDisable leaves the views again.
 */
#include "ads/rateme/PanelScript.h"

#include "ads/rateme/RateMeModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/core/OrderedViewsManager.h"

#include <algorithm>

namespace RateMePlugin {

void PanelScript::Awake() {
    img = GetComponent<engine::Image>();
}

void PanelScript::OnEnable() {
    ShowBackground();
    KWB::OrderedViewsManager::AddView(this, order);
    RateMeModule::PlaySound(true);
}

void PanelScript::OnDisable() {
    KWB::OrderedViewsManager::RemoveView(this);
}

void PanelScript::ShowBackground() {
    if (engine::Image* image = img.get()) {
        engine::Color c = image->color();
        // An alpha of 0.5 starts at 1 and fades down; one at or below the target of about 0.39
        // starts at 0 and fades up.
        c.a = c.a <= target_alpha ? 0.f : c.a * 2;
        image->color(c);
    }
    animate = true;
}

void PanelScript::Update() {
    if (!animate) return;
    engine::Image* image = img.get();
    if (!image) {
        animate = false;
        return;
    }
    engine::Color c = image->color();
    const float step = engine::Time::unscaledDeltaTime();
    // Alpha changes by 1 per second, so rising from 0 takes about 0.39 s. On the last step min and
    // max return target_alpha itself, which is why the exact comparison below works.
    c.a = c.a < target_alpha ? std::min(target_alpha, c.a + step) : std::max(target_alpha, c.a - step);
    image->color(c);
    if (c.a == target_alpha) animate = false;
}

void PanelScript::OnVisibilityChanged(bool visible) {
    const float k = visible ? 1.f : 0.f;
    transform()->localScale({k, k, k});
}

} // namespace RateMePlugin
