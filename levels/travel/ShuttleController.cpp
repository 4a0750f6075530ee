/*
 * Turns shots, hits and repairs into health, icons and costume animations. Shots arrive through
 * the GoShoot event while the shuttle is enabled, and healthPoints doubles as the index of the
 * icon to switch. Hit and shot animations lead back to IdleAnim, where setIdle clears both
 * progress flags.
 */
#include "levels/travel/ShuttleController.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/Object.h"
#include "framework/audio/AudioController.h"
#include "game/flow/GameTweens.h"
#include "levels/travel/ShuttleGameManager.h"
#include "levels/travel/SpaceGun.h"
#include "levels/travel/SpaceMeteors.h"

using Self = ShuttleController;

void ShuttleController::OnEnable() {
    GunController::GoShoot += GunController::CallBack(this, &Self::ShootAnim);
}

void ShuttleController::OnDisable() {
    GunController::GoShoot -= GunController::CallBack(this, &Self::ShootAnim);
}

void ShuttleController::showIcon(int index, bool on) {
    if (index >= 0 && index < static_cast<int>(healthDisplayed.size()) && healthDisplayed[index])
        healthDisplayed[index]->SetActive(on);
}

// Health 3 becomes 2 and hides icon 2; the hit that takes 1 to 0 hides icon 0 and runs on into the
// wreck. The sound precedes the ended check, so late hits are still heard.
void ShuttleController::Damage() {
    KWB::AudioController::PlaySound("Space-shap-trash", KWB::StreamGroup::FX, 0.4f, false);
    ShuttleGameManager* game = ShuttleGameManager::Instance();
    if (game && game->IsGameEnded()) return;
    if (healthPoints >= 1) {
        DamageAnim();
        --healthPoints;
        if (game && !game->HealSpawned() && heal) {
            // Raised before the kit is made, so further hits make no second one until the flag is
            // cleared.
            game->HealSpawned(true);
            engine::Object::Instantiate(heal->gameObject(), {0, 0, 0}, engine::Quaternion::identity());
        }
        showIcon(healthPoints, false);
        if (healthPoints >= 1) return;
    }
    wreck();
    if (game) game->GameOver();
}

void ShuttleController::wreck() {
    for (const auto& s : sparks)
        if (s) s->gameObject()->SetActive(true);
    for (const auto& f : flameParticles)
        if (f) f->Stop();
    GameTweens::Join(
        engine::tween::Rotate(transform(), {0, 0, 200}, 30, engine::tween::RotateMode::FastBeyond360));
    if (deathPoint)
        GameTweens::Join(engine::tween::Move(transform(), deathPoint->position(), 30))
            .WithEase(engine::tween::Ease::Linear);
}

// Mirrors Damage: the icon index is the health before the increment, so at 2 icon 2 returns and
// health becomes 3.
void ShuttleController::Heal_() {
    if (healthPoints != 1 && healthPoints != 2) return;
    showIcon(healthPoints, true);
    ++healthPoints;
}

// The flags are separate, so a hit can cut into a shot. CancelInvoke drops the shot's pending
// IdleAnim, which would otherwise cut the hit short. Without an animator or a track entry the
// delay stays 0.
void ShuttleController::playOnce(bool& flag, const char* name) {
    if (flag) return;
    flag = true;
    CancelInvoke();
    delay = 0;
    if (animator)
        if (auto e = animator->animationState().SetAnimation(0, name, false)) delay = e->duration();
    Invoke("IdleAnim", delay);
}

void ShuttleController::setIdle(const char* name, bool loop) {
    shootInProcess = false;
    damageInProcess = false;
    if (animator) animator->animationState().SetAnimation(0, name, loop);
}

void TimedShuttleController::IdleAnim() {
    setIdle(m_anims.idle, false);
}

// Each shot restarts the countdown, so quick fire holds the pose. The looping animation is set
// only if it is not already on the track, which keeps it from jumping to its first frame.
void SuperManShuttleController::ShootAnim() {
    StopCoroutine("Timer");
    timer = 0;
    if (animator) {
        auto current = animator->animationState().GetCurrent(0);
        if (!current || current->animationName() != "hit_space_idel_superhiro")
            animator->animationState().SetAnimation(0, "hit_space_idel_superhiro", true);
    }
    StartCoroutine("Timer");
}

// Counts whole seconds: with timeHit 1 it waits once, then goes idle.
engine::Routine SuperManShuttleController::Timer() {
    while (timer < timeHit) {
        co_await engine::WaitForSeconds(1);
        ++timer;
    }
    timer = 0;
    IdleAnim();
}

void SuperManShuttleController::IdleAnim() {
    setIdle("fly", true);
}
