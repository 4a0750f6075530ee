/*
 * Opens and closes a street hatch, tying the lid's slide to the water, the looping sound, the
 * collider and the hint hand. Both ways go through slide, which keeps one lid tween at a time and
 * starts the water only when an opening slide ends. While enabled, the hatch also closes on
 * BossTime.
 */
#include "levels/playground/LukScript.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/ui/GetScreen.h"
#include "game/flow/GameTweens.h"
#include "levels/playground/PlaygroundController.h"

void LukScript::OnEnable() {
    PlaygroundController::BossTime += PlaygroundController::CallBack(this, &LukScript::Close);
}

void LukScript::OnDisable() {
    PlaygroundController::BossTime -= PlaygroundController::CallBack(this, &LukScript::Close);
}

void LukScript::FixedUpdate() {
    if (transform()->position().x < KWB::GetScreen::left() - 20) engine::Object::Destroy(gameObject());
}

void LukScript::Open() {
    beginHand();
    if (Collider) Collider->isTrigger(false);
    slide(-2.5f, true);
    KWB::AudioController::PlaySound("wt_hatch_open", KWB::StreamGroup::FX, 1, false);
    KWB::Audio::AudioControllerBase::Play("wt_water_loop")
        .Group(static_cast<int>(KWB::StreamGroup::FX))
        .Loop(true)
        .Start();
}

void LukScript::Close() {
    // Stopped before the hand is removed, so the routine cannot show another one on a closed
    // hatch.
    stopHand();
    DestroyHand();
    // Open changes only the trigger flag and does not enable the collider again.
    if (Collider) Collider->enabled(false);
    if (Water) Water->Stop();
    slide(0, false);
    KWB::AudioController::PlaySound("wt_hatch_close", KWB::StreamGroup::FX, 1, false);
    KWB::Audio::AudioControllerBase::StopSound("wt_water_loop");
}

void LukScript::slide(float x, bool thenWater) {
    // A slide still under way would go on pulling the lid, and an opening one could start the
    // water after a close.
    m_lid.Kill();
    if (!Krushka) return;
    m_lid = GameTweens::Join(engine::tween::MoveLocalX(Krushka.get(), x, 0.5f));
    if (!thenWater) return;
    engine::Ref<LukScript> self(this);
    // The water waits out the 0.5 s slide, so it does not gush through a closed lid.
    m_lid.OnComplete([self] {
        if (self && self->Water) self->Water->Play();
    });
}
