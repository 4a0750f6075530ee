#pragma once
// The language panel: it slides itself by a fraction of its own size along `slide_direction` and, when it
// opens, scrolls its list to the current language's toggle (the active toggles under the scroller's content).
#include "engine/ui/ScrollRect.h"
#include "framework/localization/LangToggle.h"
#include "game/menus/SlidingMenu.h"

#include <vector>

class SlidingPannel : public SlidingMenu {
public:
    engine::Ref<engine::ScrollRect> scroller;
    std::vector<engine::Ref<KWB::Localization::LangToggle>> children;
    engine::Vector2 slide_direction;

    /// The start state: shut, unturned, at local (0, 0, 0).
    virtual void Init() { ResetToStart(false, {0, 0, 0}); }

protected:
    void Awake() override;
    /// Takes the toggles once every one has woken (a toggle of a language not offered hides itself then).
    void Start() override;
    engine::Vector3 SlideEnd(const engine::RectTransform& slider, bool open) const override;
    void OnToggled() override;
};
