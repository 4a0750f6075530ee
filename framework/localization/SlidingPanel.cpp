/*
 * Slides a language panel in and out, turns an optional indicator with it and scrolls the list to
 * the current language. Awake finds the parts, Init collects the toggles and sets the starting
 * state, and each ShowMenu call flips that state and animates towards it. Slide and turn run as
 * separate coroutines that share the isMoving flag.
 */
#include "framework/localization/SlidingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/NextFrameCall.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/DoSmoothInstruction.h"

#include <memory>

namespace KWB::Localization {

void SlidingPanel::Awake() {
    Slider = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    if (!scroller)
        scroller = engine::Ref<engine::ScrollRect>(GetComponentInChildren<engine::ScrollRect>(true));
}

void SlidingPanel::Init() {
    // Rebuilt on each call. The order found here gives the indexes that ShowMenu passes to
    // ScrollToLanguage.
    children.clear();
    if (scroller && scroller->content()) {
        for (auto* t : scroller->content()->gameObject()->GetComponentsInChildren<LangToggle>())
            children.emplace_back(t);
    } else {
        engine::Log::Warning("Scroller is null, not language panel");
    }
    if (Rotator) Rotator->localRotation(engine::Quaternion::identity());
    isMoving = false;
    sliderShown = !default_hidden;
    if (default_hidden && Slider) Slider->anchoredPosition(StatePosition(false));
}

engine::Vector2 SlidingPanel::StatePosition(bool shown) const {
    // Hidden is the origin; shown is offset by the panel's own size along the slide direction. A
    // 300 by 200 panel with direction (-1, 0) is shown at (-300, 0).
    if (!shown || !Slider) return {0, 0};
    engine::Rect r = Slider->rect();
    return {r.width * slide_direction.x, r.height * slide_direction.y};
}

void SlidingPanel::ScrollToLanguage(int index) {
    if (!scroller) return;
    int count = static_cast<int>(children.size());
    // Maps the first toggle to 0 and the last to 1; with five toggles, index 1 gives 0.25. Fewer
    // than two would divide by zero or less, so they use 1.
    float p = count < 2 ? 1.f : static_cast<float>(index) / static_cast<float>(count - 1);
    if (scroller->vertical())
        scroller->verticalNormalizedPosition(1 - p);
    else
        scroller->horizontalNormalizedPosition(p);
}

void SlidingPanel::ShowMenu() {
    // A call during a move reverses it. The old animations must stop first, or they would keep
    // writing the same position and angle as the new ones.
    if (isMoving) StopAllCoroutines();
    sliderShown = !sliderShown;
    // Only opening scrolls. The first toggle of the current language is used, and the list stays
    // where it is when none matches.
    if (sliderShown && scroller && !children.empty()) {
        auto current = LocalizationManager::GetLanguage();
        for (std::size_t i = 0; i < children.size(); ++i)
            if (children[i] && children[i]->lang == current) {
                int index = static_cast<int>(i);
                NextFrameCall::Add(
                    NextFrameCall::Action::Owned(this, [this, index] { ScrollToLanguage(index); }));
                break;
            }
    }
    isMoving = true;
    // Shared by both animations, which have the same duration, so the first to complete clears the
    // flag.
    auto stop = [this] { isMoving = false; };
    if (Rotator) {
        // A copied reference that is tested at each step, since the target may be destroyed while
        // the animation runs.
        engine::Ref<engine::RectTransform> rotator = Rotator;
        auto turn = std::make_shared<DoSmoothInstruction>(
            Rotator->localEulerAngles().z, sliderShown ? 180.f : 0.f, sliderDeuration, [rotator](float z) {
                if (rotator) rotator->localEulerAngles({0, 0, z});
            });
        // Unscaled time keeps the menu moving while the game is paused with a time scale of 0.
        turn->SetUnscaleTime(true).OnComplete(stop);
        StartCoroutine(turn);
    }
    if (Slider) {
        engine::Ref<engine::RectTransform> slider = Slider;
        // Starts from the present position, not from the opposite end, so a reversed move
        // continues without a jump. The z added below is a filler, dropped when the position is
        // written.
        engine::Vector2 from = Slider->anchoredPosition(), to = StatePosition(sliderShown);
        auto move = std::make_shared<DoSmoothInstruction>(engine::Vector3(from.x, from.y, 0),
                                                          engine::Vector3(to.x, to.y, 0), sliderDeuration,
                                                          [slider](engine::Vector3 v) {
                                                              if (slider)
                                                                  slider->anchoredPosition({v.x, v.y});
                                                          });
        move->SetUnscaleTime(true).OnComplete(stop);
        StartCoroutine(move);
    }
}

} // namespace KWB::Localization
