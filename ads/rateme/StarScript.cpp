#include "ads/rateme/StarScript.h"

#include "ads/rateme/PanelScript.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace RateMePlugin {

namespace {
engine::Event<bool, float> s_onStarClicked;
const bool s_reset = engine::StaticReset::Register([] { s_onStarClicked.Clear(); });

void SetAlpha(engine::Image* image, float a) {
    if (!image) return;
    engine::Color c = image->color();
    c.a = a;
    image->color(c);
}
} // namespace

engine::Event<bool, float>& StarScript::OnStarClicked() {
    return s_onStarClicked;
}

void StarScript::Awake() {
    img = GetComponent<engine::Image>();
}

void StarScript::OnEnable() {
    SetAlpha(img.get(), PanelScript::target_alpha);
    s_onStarClicked += {this, &StarScript::StarClicked};
}

void StarScript::OnDisable() {
    s_onStarClicked -= {this, &StarScript::StarClicked};
}

void StarScript::OnPointerDown(engine::PointerEventData&) {
    if (!s_onStarClicked.empty()) s_onStarClicked.Raise(positive, transform()->position().x);
}

void StarScript::StarClicked(bool, float x) {
    SetAlpha(img.get(), transform()->position().x <= x ? 1.f : PanelScript::target_alpha);
}

} // namespace RateMePlugin
