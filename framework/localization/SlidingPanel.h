#pragma once
// Slides a panel of language toggles in and out (a fraction of its own size along `slide_direction`), turns
// an optional arrow by 180 degrees with it, and scrolls its view to the current language when opening. The
// slide moves the panel's anchored position; the hidden state is (0, 0). Slides run on unscaled time.
#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/localization/LangToggle.h"

#include <vector>

namespace KWB::Localization {

class SlidingPanel : public engine::Behaviour {
public:
    bool default_hidden = true;
    bool sliderShown = false;
    bool isMoving = false;
    engine::Ref<engine::RectTransform> Slider;
    engine::Ref<engine::RectTransform> Rotator;
    engine::Ref<engine::ScrollRect> scroller;
    engine::Vector2 slide_direction;
    float sliderDeuration = 0.5f;
    std::vector<engine::Ref<LangToggle>> children;

    /// Opens or closes the panel; a slide still running restarts from where it is.
    void ShowMenu();
    /// The set-up at the first frame.
    virtual void Init();

protected:
    void Awake() override;
    void Start() override { Init(); }

private:
    engine::Vector2 StatePosition(bool shown) const;
    void ScrollToLanguage(int index);
};

} // namespace KWB::Localization
