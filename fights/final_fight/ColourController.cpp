/*
 * Runs a card's pulse hint and makes or removes its figure. Once startTimerScale is set, Update
 * counts frames and then hands over to a repeating Scale call; StopScale ends both the countdown
 * and the repetition. CreateLurra parents a copy of Lurra to the card and keeps it in lurra, which
 * DestroyLurra and ReturnToUpPosition clear again.
 */
#include "fights/final_fight/ColourController.h"

#include "engine/animation/TransformTweens.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/flow/GameTweens.h"

namespace tw = engine::tween;

bool ColourController::hasFigure() const {
    engine::Transform* t = transform();
    if (t->childCount() == 0) return false;
    engine::GameObject* first = t->GetChild(0)->gameObject();
    auto* box = first->GetComponent<engine::BoxCollider2D>();
    return first->activeInHierarchy() && box && box->enabled();
}

void ColourController::Update() {
    if (!startTimerScale) return;
    // The 500th counted frame passes: timerScale goes from 499 to 500, which is no longer below
    // kPulseFrames.
    if (++timerScale < kPulseFrames) return;
    StartScale();
    startTimerScale = false;
    timerScale = 0;
}

void ColourController::StartScale() {
    if (isFirstDrag) InvokeRepeating("Scale", 0, kPulseEvery);
}

void ColourController::Scale() {
    GameTweens::Join(tw::PunchScale(transform(), {0.5f, 0.5f, 0}, 3, 10, 1));
}

void ColourController::StopScale() {
    timerScale = 0;
    startTimerScale = false;
    tw::Tweens::KillTarget(transform());
    // Killing the tweens alone is not enough, as the repeating Scale call would punch the card
    // again within 7 seconds.
    CancelInvoke();
}

void ColourController::ResetScale() {
    transform()->localScale({2, 2, 0});
}

void ColourController::CreateLurra() {
    if (!Lurra) return;
    engine::GameObject* copy = engine::Object::Instantiate(Lurra.get(), transform());
    copy->transform()->localPosition({0, 0, 0});
    copy->transform()->localScale({1, 1, 1});
    copy->SetActive(true);
    lurra = engine::Ref<engine::GameObject>(copy);
}

void ColourController::DestroyLurra() {
    if (!lurra) return;
    // Off at once, so the card counts as without a figure in this frame already.
    lurra->SetActive(false);
    engine::Object::Destroy(lurra.get());
    lurra.reset();
}

void ColourController::ReturnToUpPosition() {
    DestroyLurra();
    isFirstDrag = true;
    if (startParentUp)
        transform()->SetParent(startParentUp.get(), false);
    else
        engine::Log::Warning("ColourController: " + gameObject()->name() + " has no row place to go back to");
    transform()->localPosition({0, 0, 0});
    ResetScale();
    // Cleared only after the row place was used above; the next first drag records it anew.
    startParentUp.reset();
    startParentRoad.reset();
}

void ColourController::StartRedLight() {
    if (Light) Light->SetActive(true);
}

void ColourController::StopRedLight() {
    if (Light) Light->SetActive(false);
}
