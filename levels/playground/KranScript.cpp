/*
 * Opens and closes a water hydrant, switching collider, jets, valve, sound and hint hand together.
 * Open and Close both go through turn, which swaps the running valve routine for the opposite one.
 * The two routines share m_angle, so a reversal goes on from the angle reached. While enabled, the
 * hydrant also closes itself on BossTime.
 */
#include "levels/playground/KranScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/ui/GetScreen.h"
#include "levels/playground/PlaygroundController.h"

namespace {
// A full turn takes 90 / 2 = 45 steps with a wait of 0.01 s after each, so at least 0.45 s.
constexpr float kStep = 2, kOpen = 90, kWait = 0.01f;
} // namespace

void KranScript::OnEnable() {
    PlaygroundController::BossTime += PlaygroundController::CallBack(this, &KranScript::Close);
}

void KranScript::OnDisable() {
    PlaygroundController::BossTime -= PlaygroundController::CallBack(this, &KranScript::Close);
}

void KranScript::FixedUpdate() {
    // The margin of 20 units lets the hydrant get well past the left edge before it is removed.
    if (transform()->position().x < KWB::GetScreen::left() - 20) engine::Object::Destroy(gameObject());
}

void KranScript::Open() {
    if (Collider) Collider->isTrigger(false);
    if (Water) Water->Play();
    if (Water2) Water2->Play();
    turn(true);
    beginHand();
    KWB::AudioController::PlaySound("wt_valve", KWB::StreamGroup::FX, 1, false);
    KWB::Audio::AudioControllerBase::Play("wt_water_loop")
        .Group(static_cast<int>(KWB::StreamGroup::FX))
        .Loop(true)
        .Start();
}

void KranScript::Close() {
    // The routine stops first, so it cannot put up a new hand after DestroyHand has cleared this
    // one.
    stopHand();
    DestroyHand();
    if (Collider) Collider->isTrigger(true);
    if (Water) Water->Stop();
    if (Water2) Water2->Stop();
    turn(false);
    KWB::AudioController::PlaySound("wt_valve", KWB::StreamGroup::FX, 1, false);
    KWB::Audio::AudioControllerBase::StopSound("wt_water_loop");
}

void KranScript::Prepare() {
    if (Collider) Collider->enabled(false);
}

void KranScript::turn(bool open) {
    // Two routines running at once would push m_angle up and down against each other.
    if (m_valve) StopCoroutine(m_valve);
    m_valve = {};
    if (gameObject()->activeInHierarchy()) m_valve = StartCoroutine(open ? RotateOpen() : RotateClose());
}

void KranScript::setValve(float angle) {
    // The angle is kept as a plain number because Euler angles read back from a rotation may come
    // out in another equivalent form.
    m_angle = angle;
    if (Kran) Kran->eulerAngles({angle, -90, -90});
}

engine::Routine KranScript::RotateOpen() {
    while (m_angle < kOpen) {
        setValve(m_angle + kStep);
        co_await engine::WaitForSeconds(kWait);
    }
}

engine::Routine KranScript::RotateClose() {
    while (m_angle > 0) {
        setValve(m_angle - kStep);
        co_await engine::WaitForSeconds(kWait);
    }
}
