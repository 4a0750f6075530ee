#pragma once
// The make of the menus' sliding panels: a press slides `Slider` out or back (sine-out, snapping to whole
// units) while `Rotator` turns; a press during a slide restarts it from where it is towards the other end.
// The leaves give the start state and the two ends of the slide and of the turn.
#include "engine/animation/Sequence.h"
#include "engine/animation/TransformTweens.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

class SlidingMenu : public engine::Behaviour {
public:
    bool sliderShown = false;
    bool isMoving = false;
    engine::Ref<engine::RectTransform> Slider;
    engine::Ref<engine::Transform> Rotator;
    float sliderDeuration = 0.5f;
    engine::tween::Sequence seq;

    /// Opens the panel when it is in, closes it when it is out (bound to its button).
    void ShowMenu();
    /// When the panel is out: toggles it and answers true.
    bool OnEsc();

protected:
    void OnDestroy() override;
    /// The start state: shut, the rotator unturned and the slider at local (0, 0, 0).
    void ResetToStart(bool shown, engine::Vector3 sliderAt);
    /// The slider's local position at the `open` end.
    virtual engine::Vector3 SlideEnd(const engine::RectTransform& slider, bool open) const = 0;
    /// The rotator's end angle (z) when opening, and how it turns there.
    virtual float OpenAngle() const { return 180.f; }
    virtual engine::tween::RotateMode TurnMode() const { return engine::tween::RotateMode::Fast; }
    /// Runs after the state has toggled, before the slide starts.
    virtual void OnToggled() {}

private:
    /// Moves the slider's local position; under a parent rectangle through its anchored position, which
    /// the layout keeps.
    static void PlaceLocal(engine::RectTransform& slider, engine::Vector3 at);
    engine::tween::Tween SlideLocal(engine::RectTransform& slider, engine::Vector3 to) const;
    engine::tween::Tween m_slide;
};
