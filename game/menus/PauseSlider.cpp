/*
 * Toggles the pause panel and tells the rest of the game about it through two static events. The
 * button and the key listener both end in ShowMenu, which flips the state, raises the press event
 * at once, then starts the slide and the fade. The finish event follows only when a slide
 * completes, so listeners can tell the press from the arrival.
 */
#include "game/menus/PauseSlider.h"

#include "engine/animation/TransformTweens.h"
#include "engine/animation/Tweens.h"
#include "engine/core/StaticReset.h"
#include "framework/core/KeyListener.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"

engine::Event<> PauseSlider::s_pauseButtonPressed;
engine::Event<> PauseSlider::s_pauseSliderFinished;

namespace {
// The events are static and outlive any panel, so a static reset empties their handler lists;
// otherwise old handlers would still be called.
const bool s_reset = engine::StaticReset::Register([] {
    PauseSlider::PauseButtonPressed().Clear();
    PauseSlider::PauseSliderFinished().Clear();
});
}

void PauseSlider::Start() {
    (void)s_reset;
    sliderShown = false;
    if (Slider.alive()) Slider->localPosition({0, 0, 0});
}

// The handler is built from the same object and method in OnDisable, which is how removal finds
// this entry.
void PauseSlider::OnEnable() {
    KWB::KeyListener::AddOnKeyPressed(KWB::KeyListener::Handler(this, &PauseSlider::EscPressed));
}

void PauseSlider::OnDisable() {
    KWB::KeyListener::RemoveOnKeyPressed(KWB::KeyListener::Handler(this, &PauseSlider::EscPressed));
}

void PauseSlider::EscPressed(engine::KeyCode) {
    if (auto* game = C_Game_Controller::Instance()) game->SavePlayerPrefs();
    ShowMenu();
}

bool PauseSlider::OnEsc() {
    if (!sliderShown) return false;
    ShowMenu();
    return true;
}

// The state flips before the event is raised, so handlers already read the new sliderShown. The
// event goes out even when there is no Slider to move.
void PauseSlider::ShowMenu() {
    isMoving = true;
    sliderShown = !sliderShown;
    s_pauseButtonPressed.Raise();
    if (!Slider.alive()) return;
    // Copied so that the completion callback keeps the direction of its own press.
    const bool open = sliderShown;
    // The collider goes on before an opening slide but off only after a closing one, so it covers
    // the whole movement.
    if (open && FadeColl.alive()) FadeColl->enabled(true);
    m_slide.Kill();
    engine::Ref<PauseSlider> self(this);
    // Open ends at minus the panel's width: a width of 8 gives local x -8, and closed is 0.
    // Unscaled time is needed because the press also pauses the game, which sets game time to 0.
    m_slide = GameTweens::Join(
        engine::tween::MoveLocalX(Slider.get(), open ? -Slider->rect().width : 0.f, sliderDeuration)
            .WithEase(engine::tween::Ease::OutSine)
            .Snapping()
            .Unscaled()
            .OnComplete([self, open] {
                // The panel may be destroyed while the tween runs, hence the check before its
                // members are touched.
                if (!self.alive()) return;
                self->isMoving = false;
                if (!open && self->FadeColl.alive()) self->FadeColl->enabled(false);
                s_pauseSliderFinished.Raise();
            }));
    if (Fade.alive()) {
        m_fade.Kill();
        engine::Ref<engine::Image> img = Fade;
        m_fade = GameTweens::Join(
            engine::tween::Tweens::Alpha([img] { return img.alive() ? img->color() : engine::Color(); },
                                         [img](engine::Color c) {
                                             if (img.alive()) img->color(c);
                                         },
                                         open ? 0.5f : 0.f, sliderDeuration)
                .Unscaled());
    }
}
