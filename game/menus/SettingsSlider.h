#pragma once
// A sliding panel that slides up by its own height while its arrow turns half a turn.
#include "game/menus/SlidingMenu.h"

class SettingsSlider : public SlidingMenu {
public:
    engine::Vector2 sliderOffset{-8.5f, 0};

protected:
    void Start() override { ResetToStart(false, {0, 0, 0}); }
    engine::tween::Tween Slide(engine::RectTransform& slider, bool open) override {
        return engine::tween::MoveLocalY(&slider, open ? slider.rect().height : 0.f, sliderDeuration);
    }
};
