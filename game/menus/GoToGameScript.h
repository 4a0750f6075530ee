#pragma once
// A sliding panel that starts out (at its own width) and slides sideways while its arrow turns a full turn.
#include "game/menus/SlidingMenu.h"

class GoToGameScript : public SlidingMenu {
public:
    engine::Vector2 sliderOffset{-8.5f, 0};

protected:
    void Start() override { ResetToStart(true, {Slider.alive() ? Slider->sizeDelta().x : 0.f, 0, 0}); }
    engine::Vector3 SlideEnd(const engine::RectTransform& slider, bool open) const override {
        const engine::Vector3 p = slider.localPosition();
        return {open ? slider.rect().width : 0.f, p.y, p.z};
    }
    float OpenAngle() const override { return 360.f; }
    engine::tween::RotateMode TurnMode() const override { return engine::tween::RotateMode::FastBeyond360; }
};
