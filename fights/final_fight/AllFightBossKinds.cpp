/*
 * Drives all five kinds through the same code, with sounds, splash and hit rule read from the row
 * each class returns. The base's Update calls Move each frame and its hit calls DestroyFromHero on
 * a kill; contacts and the DestroyAllBoss event lead to DestroyHimself instead. Both exits check
 * m_gone before doing anything, so a monster leaves once.
 */
#include "fights/final_fight/AllFightBossKinds.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "fights/boss_fight/AHeroFight.h"
#include "fights/final_fight/AllFightController.h"
#include "framework/audio/AudioController.h"
#include "game/data/PoolManager.h"
#include "game/flow/GameTweens.h"

#include <string>

using Self = AllFightBossKind;
using Sounds = KWB::AudioController;

namespace {
// Seconds a self-removal splash stays out before it goes back to the pool.
constexpr float kSplashSeconds = 1.2f;
// World units per second.
constexpr float kWalkSpeed = 1;

constexpr AllFightKindRow kLava{"golos 1", "mt_boom_big", "meteor_blast_big", 0.2f, false, true, false};
constexpr AllFightKindRow kFlower{"golos 3", "kolyska", "SlimeCloud", 0.1f, true, false, true};
constexpr AllFightKindRow kSlime{"golos 4", "slime", "SlimeCloud", 0.2f, false, true, false};
constexpr AllFightKindRow kWater{"golos 1", "vzriv 2", "Smoke", 0.2f, true, false, false};
constexpr AllFightKindRow kCloud{"golos 2", "electric-impulse-remade", "Hit_Electric", 0.2f, false, true,
                                 false};

// An object without a PoolObject is only deactivated, and a ref already empty when the delay ends
// is skipped.
void returnToPool(const engine::Ref<engine::GameObject>& g) {
    if (!g) return;
    if (auto* p = g->GetComponent<PoolObject>())
        p->ReturnToPool();
    else
        g->SetActive(false);
}
} // namespace

const AllFightKindRow& LavaController::row() const {
    return kLava;
}
const AllFightKindRow& FlowerController::row() const {
    return kFlower;
}
const AllFightKindRow& SlimeController::row() const {
    return kSlime;
}
const AllFightKindRow& WaterControllerAllFight::row() const {
    return kWater;
}
const AllFightKindRow& CloudController::row() const {
    return kCloud;
}

void AllFightBossKind::Awake() {
    transf = engine::Ref<engine::Transform>(transform());
    KWB::Audio::AudioControllerBase::Play(std::string(row().greeting))
        .Group(static_cast<int>(KWB::StreamGroup::FX))
        .Volume(2)
        .Start();
}

void AllFightBossKind::OnEnable() {
    AllFightController::DestroyAllBoss += CallBack(this, &Self::DestroyHimself);
}

void AllFightBossKind::OnDisable() {
    AllFightController::DestroyAllBoss -= CallBack(this, &Self::DestroyHimself);
}

void AllFightBossKind::Move() {
    if (m_gone) return;
    engine::Transform* t = transform();
    // Walks against its own right axis, so turning the object turns its path. A frame of 0.02 s
    // moves it 0.02 units.
    t->position(t->position() - t->right() * (kWalkSpeed * engine::Time::deltaTime()));
}

void AllFightBossKind::MinusHealth() {
    const AllFightKindRow& r = row();
    // limitZero makes the kind ignore minHealth. With minHealth 0.2 and a step of 0.1, a bar at
    // 0.15 means death by the normal rule, but with limitZero it drops to 0.05 and the monster
    // lives.
    hit(r.limitZero ? 0.f : minHealth, r.step, r.raiseOnHit);
}

// The guard must come before the base call, which sets m_gone itself. That call also raises
// BossDeath, so soundAfterKill decides whether the end sound starts before or after the listeners
// run.
void AllFightBossKind::DestroyFromHero() {
    if (m_gone) return;
    const std::string sound(row().endSound);
    if (!row().soundAfterKill) Sounds::PlaySound(sound, KWB::StreamGroup::FX, 1);
    AAllFightBossController::DestroyFromHero();
    if (row().soundAfterKill) Sounds::PlaySound(sound, KWB::StreamGroup::FX, 1);
}

void AllFightBossKind::DestroyHimself() {
    if (m_gone) return;
    Sounds::PlaySound(std::string(row().endSound), KWB::StreamGroup::FX, 1);
    // Taken while the monster's position can still be read; the base call that destroys it comes
    // last.
    splash = engine::Ref<engine::GameObject>(PoolManager::GetObject(row().splash, transform()->position()));
    // The splash outlives the monster, gone by then.
    engine::Ref<engine::GameObject> s = splash;
    // Captures the splash ref and not this, because the monster is destroyed long before the call
    // fires.
    GameTweens::DelayedCall(kSplashSeconds, [s] { returnToPool(s); });
    AAllFightBossController::DestroyHimself();
}

void AllFightBossKind::LateDestroySplash() {
    returnToPool(splash);
}

// For the hero, the monster removes itself first, so ShootInBoss listeners run before OnBossWin. A
// "Box" only removes the monster, and other tags are ignored.
void AllFightBossKind::OnCollisionEnter2D(engine::Collision2D& c) {
    engine::GameObject* other = c.gameObject;
    if (!other) return;
    if (other->tag() == "Personage") {
        DestroyHimself();
        if (auto* hero = other->GetComponent<AHeroFight>()) hero->OnBossWin();
    }
    if (other->tag() == "Box" && !m_gone) DestroyHimself();
}
