/*
 * The tap attack, the final fight's automatic hit and the frame of super attack 2 are written once
 * here, with row() supplying each costume's names and numbers. Hit clears the previous throw,
 * starts the pose if none is running and throws; a timed call by name hides the weapon. Huk2
 * starts the costume's routine, which records its effects through TakeEffect so that TearOffHuk
 * can hide them.
 */
#include "fights/boss_fight/CostumeHeroFight.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/Time.h"
#include "fights/boss_fight/Fight_Controller.h"
#include "framework/audio/AudioController.h"
#include "game/data/PoolManager.h"
#include "game/flow/GameTweens.h"

#include <string>

namespace tw = engine::tween;
using Audio = KWB::Audio::AudioControllerBase;

void CostumeHeroFight::PlayFx(std::string_view name) {
    KWB::AudioController::PlaySound(std::string(name), KWB::StreamGroup::FX, 1, false);
}

float CostumeHeroFight::PlayOnce(std::string_view name) {
    return Length(Play(name, false));
}

void CostumeHeroFight::Start() {
    AHeroFight::Start();
    lastTime = engine::Time::fixedTime();
}

void CostumeHeroFight::Hit() {
    StopHit();
    const CostumeRow& r = row();
    // Quick taps each throw again, but the pose is not restarted while hitInProcess is up.
    if (!hitInProcess) {
        hitInProcess = true;
        hitAnimDuration = Length(Play(r.hitAnimation, r.hitLoops, r.hitSpeed));
        ResetHitState(hitAnimDuration);
    }
    Throw();
}

void CostumeHeroFight::PlayHitSound() {
    const std::string sound(row().hitSound);
    // Fast tapping would otherwise stack copies of the same sound.
    if (!Audio::IsSoundPlaying(sound, false)) PlayFx(sound);
}

void CostumeHeroFight::Throw() {
    const CostumeRow& r = row();
    PlayHitSound();
    engine::GameObject* aim = Fight_Controller::tapPosition.get();
    if (HeroParticleWeapons && aim)
        HeroParticleWeapons->Activate(aim->transform(), r.lineDelay, r.lineLength);
    if (weapon && aim) {
        weapon->SetActive(true);
        GameTweens::Join(tw::Move(weapon->transform(), aim->transform()->position(), 1));
        // The flight lasts 1 s, but the hide follows the row: a delay of 0.4 s takes the weapon
        // away before it lands. The call goes by name, so the row's text must match the registered
        // one.
        Invoke(r.hideCall, r.hideDelay);
    }
}

// The final fight.

void CostumeHeroFight::Update() {
    CountReturnTimer(row().returnFrames);
}

void CostumeHeroFight::FixedUpdate() {
    const CostumeRow& r = row();
    HandleFixedUpdate(r.rayTag, r.rayOffset);
}

void CostumeHeroFight::HitAllFight() {
    const CostumeRow& r = row();
    PlayHitSound();
    if (r.particleWeapon) {
        if (weapoon) weapoon->Activate(0.5f);
    } else if (HeroParticleWeapons && hitdestination) {
        HeroParticleWeapons->Activate(hitdestination->transform(), 0.5f, 0.7f);
    }
    // The sound and weapon above run on every call; just the animation waits for the previous hit
    // to end.
    if (hitInProcess) return;
    hitInProcess = true;
    hitAnimDuration = Length(Play(r.allFightHit, false, r.hitSpeed));
    ResetHitState(hitAnimDuration);
}

void CostumeHeroFight::HitBulletAllFight() {
    const engine::Vector3 p = transform()->position();
    PoolManager::GetObject(row().bullet, {p.x + 0.3f, p.y + 1.4f, 0});
}

void CostumeHeroFight::StopHit() {
    if (HeroParticleWeapons) HeroParticleWeapons->Deactivate();
    LateDisabledWeapon();
}

void CostumeHeroFight::LateDisabledWeapon() {
    if (!weapon) return;
    // The move is killed before the position is reset, or it would drag the weapon off again.
    tw::Tweens::KillTarget(weapon->transform());
    weapon->transform()->position(transform()->position());
    weapon->SetActive(false);
}

void CostumeHeroFight::Huk2() {
    if (!Huk2Frame()) return;
    hukInProcess = true;
    // The list belongs to one attack, so an abort does not touch objects that an earlier one took
    // from the pools.
    effects.clear();
    StartCoroutine("Huk2Play");
}

engine::GameObject* CostumeHeroFight::TakeEffect(std::string_view pool, float dx, float dy) {
    // The offset is in world units: with the hero at (2, 1), an offset of (5, -0.7) gives (7,
    // 0.3).
    const engine::Vector3 p = transform()->position();
    engine::GameObject* g = PoolManager::GetObject(pool, {p.x + dx, p.y + dy, 0});
    if (g) effects.emplace_back(g);
    return g;
}

void CostumeHeroFight::TearOffHuk() {
    // Stopped first, since a routine still running could take new effects after the list has been
    // hidden and cleared.
    StopCoroutine("Huk2Play");
    for (auto& e : effects)
        if (e) e->SetActive(false);
    effects.clear();
    HideSuperObjects();
    Audio::StopSound("mt_boom_big");
    AHeroFight::TearOffHuk();
}

void CostumeHeroFight::OnFinish() {
    StopCoroutine("Huk2Play");
    StopAllCoroutines();
    CancelInvoke();
    HideSuperObjects();
    AHeroFight::OnFinish();
}
