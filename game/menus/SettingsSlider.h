#pragma once
// A sliding panel that slides up by its own height while its arrow turns half a turn.
#include "game/menus/SlidingMenu.h"

class SettingsSlider : public SlidingMenu {
public:
    engine::Vector2 sliderOffset{-8.5f, 0};

protected:
    void Start() override { ResetToStart(false, {0, 0, 0}); }
    engine::Vector3 SlideEnd(const engine::RectTransform& slider, bool open) const override {
        const engine::Vector3 p = slider.localPosition();
        return {p.x, open ? slider.rect().height : 0.f, p.z};
    }
};
