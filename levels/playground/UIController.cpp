/*
 * Counts points while a run lasts and puts up the closing panel when it ends. Static hazard events
 * feed AddScore while the component is enabled, and AddScore passes the total on to the labels and
 * the game state. The win and fail screens share showFade and slideIn, whereas the time-end screen
 * is left to resultPanel. Other code reaches the display through the instance set in Awake.
 */
#include "levels/playground/UIController.h"

#include "engine/animation/ComponentTweens.h"
#include "engine/animation/TransformTweens.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/Vibration.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"
#include "levels/playground/HazardEvents.h"
#include "levels/playground/Obsticle.h"

#include <string>

engine::Ref<UIController> UIController::s_instance;

namespace {
using Point = engine::Delegate<void()>;
}

void UIController::Awake() {
    s_instance = this;
}

void UIController::OnDestroy() {
    // Clears the pointer only if it still names this object; a display that woke later has already
    // taken it over and must keep it.
    if (s_instance.get() == this) s_instance.reset();
}

void UIController::Start() {
    if (ScoreTxt) ScoreTxt->text("0");
}

// This list and the one in OnDisable must stay the same. An event added only here would keep its
// subscription after disabling and count twice after the next enabling.
void UIController::OnEnable() {
    const Point add(this, &UIController::AddScore);
    Obsticle::ActCloseHit += add;
    Obsticle::ActFarHit += add;
    Box_controller::ShotInBox += add;
    Strike_ball_controller::ShotInStrike += add;
    SlimeBall_controller::ShotInBall += add;
    Spike_controller::ShotInSpike += add;
    BrownBomb_controller::ShotInSpike += add;
    LittleOsa_controller::ShotInSpike += add;
    Slug_bomb_controller::ShotInSpike += add;
    Orange_bomb_controller::ShotInSpike += add;
}

void UIController::OnDisable() {
    // A delegate built anew from the same object and method matches the one added in OnEnable, so
    // none has to be stored.
    const Point add(this, &UIController::AddScore);
    Obsticle::ActCloseHit -= add;
    Obsticle::ActFarHit -= add;
    Box_controller::ShotInBox -= add;
    Strike_ball_controller::ShotInStrike -= add;
    SlimeBall_controller::ShotInBall -= add;
    Spike_controller::ShotInSpike -= add;
    BrownBomb_controller::ShotInSpike -= add;
    LittleOsa_controller::ShotInSpike -= add;
    Slug_bomb_controller::ShotInSpike -= add;
    Orange_bomb_controller::ShotInSpike -= add;
}

void UIController::AddScore() {
    ++Score;
    // Raised after the increment but before the labels and the game state change: a listener sees
    // the new Score, while game->score is still one behind.
    ScoreUP.Raise();
    if (ScoreTxtWin) ScoreTxtWin->text(std::to_string(Score));
    if (ScoreTxt) ScoreTxt->text(std::to_string(Score));
    if (C_Game_Controller* game = C_Game_Controller::Instance()) game->score = Score;
}

// The win label is refreshed from the game state, not from this object's Score, and keeps its last
// text if there is no game controller. This happens even when no Fade is set.
void UIController::showFade(bool param) {
    if (ScoreTxtWin)
        if (C_Game_Controller* game = C_Game_Controller::Instance())
            ScoreTxtWin->text(std::to_string(game->score));
    if (!Fade) return;
    Fade->gameObject()->SetActive(param);
    GameTweens::Join(engine::tween::Fade(Fade.get(), param ? 0.5f : 0.f, 1.5f));
    if (auto* box = Fade->GetComponent<engine::BoxCollider2D>()) box->enabled(param);
}

// Moves the panel from wherever it stands to anchored position (0, 0) in 1.5 s. One parked at (0,
// 900) travels 900 units; one already at zero just appears. Both lambdas test the reference
// because the panel may be destroyed on the way.
void UIController::slideIn(engine::GameObject* panel) {
    if (!panel) return;
    panel->SetActive(true);
    auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform());
    // A panel with a plain transform has been activated by now and simply stays where it is.
    if (!rect) return;
    engine::Ref<engine::RectTransform> r(rect);
    GameTweens::Join(engine::tween::Value(
        rect, [r] { return r ? r->anchoredPosition() : engine::Vector2(); },
        [r](engine::Vector2 v) {
            if (r) r->anchoredPosition(v);
        },
        engine::Vector2(0, 0), 1.5f));
}

// param steers the fade alone; the panel, balloons, sound and vibration come with either value.
void UIController::ShowWinScreen(bool param) {
    showFade(param);
    slideIn(Winscreen.get());
    if (Ballons) Ballons->SetActive(true);
    KWB::AudioController::PlaySound("win", KWB::StreamGroup::FX, 1, false);
    KWB::Vibration::Vibrate(50);
}

void UIController::ShowFallScreen(bool param) {
    showFade(param);
    slideIn(FallScreen.get());
    KWB::Vibration::Vibrate(50);
}

// The argument is ignored. If no result panel is set, the error is logged and the sound and
// vibration still follow.
void UIController::ShowTimeEndScreen(bool) {
    if (resultPanel)
        resultPanel->CallResultPanel();
    else
        engine::Log::Error("UIController: no result panel is set");
    KWB::AudioController::PlaySound("win", KWB::StreamGroup::FX, 1, false);
    KWB::Vibration::Vibrate(50);
}

void UIController::ShowBtnAttack() {
    KWB::Audio::AudioControllerBase::Play("gv - 61").Group(static_cast<int>(KWB::StreamGroup::VOICE)).Start();
    // The button grows from its current scale to 1, so it has to start smaller for the entrance to
    // show; OutBack overshoots slightly before settling.
    if (BtnJump)
        GameTweens::Join(engine::tween::Scale(BtnJump->transform(), engine::Vector3(1, 1, 1), 1.f)
                             .WithEase(engine::tween::Ease::OutBack));
}

void UIController::ShowPlaygroundGUI(bool param) {
    for (auto& o : PlaygroundObjects)
        if (o) o->SetActive(param);
}
