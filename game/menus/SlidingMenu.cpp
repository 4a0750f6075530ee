#include "game/menus/SlidingMenu.h"

#include "engine/animation/Tweens.h"
#include "game/flow/GameTweens.h"

void SlidingMenu::ResetToStart(bool shown, engine::Vector3 sliderAt) {
    sliderShown = shown;
    if (Rotator.alive()) Rotator->localRotation(engine::Quaternion::identity());
    if (Slider.alive()) Slider->localPosition(sliderAt);
}

void SlidingMenu::OnDestroy() {
    seq.Kill();
    m_slide.Kill();
}

bool SlidingMenu::OnEsc() {
    if (!sliderShown) return false;
    ShowMenu();
    return true;
}

void SlidingMenu::ShowMenu() {
    if (seq.isActive() && isMoving) seq.Kill();
    isMoving = true;
    sliderShown = !sliderShown;
    OnToggled();
    const bool open = sliderShown;
    seq = GameTweens::NewSequence();
    if (Rotator.alive())
        seq.Join(engine::tween::RotateLocal(Rotator.get(), {0, 0, open ? OpenAngle() : 0.f}, sliderDeuration,
                                            TurnMode()));
    if (Slider.alive()) {
        m_slide.Kill(); // the slide restarts from where it is
        m_slide = GameTweens::Join(
            Slide(*Slider, open).WithEase(engine::tween::Ease::OutSine).Snapping().WithTarget(Slider.get()));
    }
    engine::Ref<SlidingMenu> self(this);
    seq.AppendCallback([self] {
        if (self.alive()) self->isMoving = false;
    });
}
