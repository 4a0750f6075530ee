/*
 * Runs the shared toggle of the sliding panels. ShowMenu flips the state, calls the subclass hook,
 * then starts two separate animations: the turn in seq and the slide in m_slide. Subclasses supply
 * the ends, and both animations are killed on destruction.
 */
#include "game/menus/SlidingMenu.h"

#include "engine/animation/Tweens.h"
#include "game/flow/GameTweens.h"

void SlidingMenu::ResetToStart(bool shown, engine::Vector3 sliderAt) {
    sliderShown = shown;
    if (Rotator.alive()) Rotator->localRotation(engine::Quaternion::identity());
    if (Slider.alive()) PlaceLocal(*Slider, sliderAt);
}

// Under a parent rectangle the wanted local move is added to the anchored position: from local x
// 10 to 0 the difference is -10, so an anchored x of 25 becomes 15. Only x and y carry over.
void SlidingMenu::PlaceLocal(engine::RectTransform& slider, engine::Vector3 at) {
    if (!dynamic_cast<engine::RectTransform*>(slider.parent())) {
        slider.localPosition(at);
        return;
    }
    const engine::Vector3 d = at - slider.localPosition();
    slider.anchoredPosition(slider.anchoredPosition() + engine::Vector2(d.x, d.y));
}

engine::tween::Tween SlidingMenu::SlideLocal(engine::RectTransform& slider, engine::Vector3 to) const {
    if (!dynamic_cast<engine::RectTransform*>(slider.parent()))
        return engine::tween::MoveLocal(&slider, to, sliderDeuration);
    const engine::Vector3 d = to - slider.localPosition();
    // The tween's getter and setter outlive this call, so they hold a checked reference instead of
    // the parameter.
    engine::Ref<engine::RectTransform> ref(&slider);
    return engine::tween::Tweens::To<engine::Vector2>(
               [ref] { return ref.alive() ? ref->anchoredPosition() : engine::Vector2(); },
               [ref](engine::Vector2 v) {
                   if (ref.alive()) ref->anchoredPosition(v);
               },
               slider.anchoredPosition() + engine::Vector2(d.x, d.y), sliderDeuration)
        .WithTarget(&slider);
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
    // An unfinished sequence is killed so that its closing callback cannot clear isMoving during
    // the new one.
    if (seq.isActive() && isMoving) seq.Kill();
    isMoving = true;
    sliderShown = !sliderShown;
    // The hook already sees the new sliderShown.
    OnToggled();
    const bool open = sliderShown;
    seq = GameTweens::NewSequence();
    if (Rotator.alive())
        seq.Join(engine::tween::RotateLocal(Rotator.get(), {0, 0, open ? OpenAngle() : 0.f}, sliderDeuration,
                                            TurnMode()));
    if (Slider.alive()) {
        m_slide.Kill(); // the slide restarts from where it is
        m_slide = GameTweens::Join(SlideLocal(*Slider, SlideEnd(*Slider, open))
                                       .WithEase(engine::tween::Ease::OutSine)
                                       .Snapping()
                                       .WithTarget(Slider.get()));
    }
    engine::Ref<SlidingMenu> self(this);
    seq.AppendCallback([self] {
        if (self.alive()) self->isMoving = false;
    });
}
