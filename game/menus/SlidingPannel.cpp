/*
 * Gives the sliding menu its language panel: Awake makes the panel its own slider, Start collects
 * the toggles and shuts it, and opening scrolls to the current language.
 */
#include "game/menus/SlidingPannel.h"

#include "engine/core/GameObject.h"
#include "framework/localization/Languages.h"

void SlidingPannel::Awake() {
    Slider = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
}

void SlidingPannel::Start() {
    children.clear();
    if (scroller.alive() && scroller->content().alive())
        for (auto* t :
             scroller->content()->gameObject()->GetComponentsInChildren<KWB::Localization::LangToggle>())
            children.emplace_back(t);
    Init();
}

// A width of 300 with direction (-1, 0) opens at x -300.
engine::Vector3 SlidingPannel::SlideEnd(const engine::RectTransform& slider, bool open) const {
    if (!open) return {};
    const engine::Rect r = slider.rect();
    return {r.width * slide_direction.x, r.height * slide_direction.y, 0};
}

void SlidingPannel::OnToggled() {
    if (!sliderShown || !scroller.alive() || children.empty()) return;
    const auto current = KWB::Languages::GetLanguage();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i].alive() && children[i]->lang == current) {
            const float count = static_cast<float>(children.size());
            // With four toggles and the third current, i is 2 and the position is 1 - 3/4 = 0.25;
            // the last gives 0.
            scroller->verticalNormalizedPosition(1.f - static_cast<float>(i + 1) / count);
            return;
        }
}
