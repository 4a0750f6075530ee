/*
 * Holds the costume table and the five versions of super attack 2. Each row() picks its entry by
 * the Costume enum, and the shared base reads everything else from it. A Huk2Play routine
 * alternates waits with effects and reaches StandBack(false) near its end; the base stops it by
 * name on an abort or finish. Iron and Super also override base hooks, because they own things the
 * shared effects list does not hold: fire balls, foot fires and the tap timer.
 */
#include "fights/boss_fight/CostumeHeroes.h"

#include "engine/render/ParticleSystem.h"
#include "fights/boss_fight/C_Blue_Core_fight.h"
#include "fights/boss_fight/C_Fire_Ball_fight.h"
#include "game/data/PoolManager.h"

#include <array>

namespace {

// Rows must stay in the order of the Costume enum below, and values in the order of CostumeRow's
// fields. The Hulk row, for instance, reads: hit speed 1.5, line delay 0.4, line length 2, hide
// after 1 s, ray 0.5 above the hero, 70 return frames.
constexpr std::array<CostumeRow, 5> kCostumes = {{
    {"GorvaBetman", "hit_batman", false, 1, "bt_2", 1, 2, 1, "LateDisabledMouses", "Lava", 0.2f, 50,
     "hit_batman", false, "BulletBatman"},
    {"GorvaHulk", "hit_hulk", false, 1.5f, "hk_2", 0.4f, 2, 1, "LateDisabledScream", "Slime", 0.5f, 70,
     "hit_hulk", false, "BulletHulk"},
    {"IronGorva", "hit_ironman", false, 1, "im_2", 0.5f, 2, 1, "LateDisabledFire", "Flower", 0.2f, 50,
     "hit_ironman", true, "BulletIron"},
    {"SpiderGorva", "hit_spiderman", false, 1, "sp_2", 0.4f, 2, 1, "LateDisabledWeb", "Water", 0.5f, 50,
     "hit_spiderman", true, "BulletSpider"},
    {"SuperGorva", "hit_superman_idel", true, 1, "su_2", 0.4f, 1.7f, 0.4f, "LateDisabledLaser", "Cloud", 0.5f,
     70, "hit_superman", false, "BulletSuper"},
}};

enum Costume { Bat, Hulk, Iron, Spider, Super };

using engine::WaitForSeconds;

} // namespace

// The span views a constant with static lifetime, so callers may keep it.
std::span<const CostumeRow> CostumeTable() {
    return kCostumes;
}

// Bat: a bat tornado, then the shock wave hits every monster.

const CostumeRow& BatmanHiroFight::row() const {
    return kCostumes[Bat];
}

engine::Routine BatmanHiroFight::Huk2Play() {
    TakeEffect("TornadoBat", -0.3f, 0);
    // Waits out the whole animation before the hit is reported and the shock wave shown.
    co_await WaitForSeconds(PlayOnce("superhuck_batman"));
    Attack2Finished();
    TakeEffect("AuraHitBat", 0, -0.7f);
    PlayFx("mt_boom_big");
    StandBack(false);
}

// Hulk: a stomp and a wave before him.

const CostumeRow& HulkHiroFight::row() const {
    return kCostumes[Hulk];
}

engine::Routine HulkHiroFight::Huk2Play() {
    // The wave comes just before the stomp ends: a clip of 1.2 s would give a wait of 1.15 s.
    co_await WaitForSeconds(PlayOnce("superhuck_Halk") - 0.05f);
    TakeEffect("AuraHit2", 5, -0.7f);
    PlayFx("mt_boom_big");
    co_await WaitForSeconds(0.3f);
    StandBack(false);
    Attack2Finished();
}

// Iron: six fire balls from alternate hands; every fourth that lands is a hit.

const CostumeRow& IronManHiroFight::row() const {
    return kCostumes[Iron];
}

void IronManHiroFight::fireFrom(const engine::Transform* hand) {
    // With no hand set, the ball leaves from the hero's own position, still one unit ahead.
    const engine::Vector3 p = hand ? hand->position() : transform()->position();
    if (engine::GameObject* ball = PoolManager::GetObject("FireBall", {p.x + 1, p.y, 0}))
        if (auto* move = ball->GetComponent<C_Fire_Ball_fight>()) move->Move();
}

engine::Routine IronManHiroFight::Huk2Play() {
    PlayOnce("superhuck_ironman");
    FootFiresActivate();
    co_await WaitForSeconds(0.5f);
    // Each round fires left, then right, and waits after both, so the hero also holds the pose for
    // one `waiter` after the last ball.
    for (int i = 0; i < 3; ++i) {
        fireFrom(leftHandPos.get());
        co_await waiter;
        fireFrom(rightHandPos.get());
        co_await waiter;
    }
    StandBack(false);
    FootFiresDeactivate();
}

void IronManHiroFight::FootFiresActivate() {
    for (auto& f : footFires)
        if (f)
            if (auto* p = f->GetComponent<engine::ParticleSystem>()) p->Play();
}

void IronManHiroFight::FootFiresDeactivate() {
    for (auto& f : footFires)
        if (f)
            if (auto* p = f->GetComponent<engine::ParticleSystem>()) p->Stop();
}

void IronManHiroFight::DisableAllFire() {
    // The balls are taken straight from the pool and never enter `effects`, so they are looked up
    // by tag.
    for (engine::GameObject* ball : engine::GameObject::FindGameObjectsWithTag("FireBall"))
        ball->SetActive(false);
}

// The base calls this on both an abort and the finish; the foot fires would otherwise burn on when
// the routine is stopped before its last line.
void IronManHiroFight::HideSuperObjects() {
    DisableAllFire();
    FootFiresDeactivate();
}

// Spider: a blue glow, then a blue core flies at the monster.

const CostumeRow& SpiderHiroFight::row() const {
    return kCostumes[Spider];
}

void SpiderHiroFight::Start() {
    CostumeHeroFight::Start();
    Play("Idle", true);
}

engine::Routine SpiderHiroFight::Huk2Play() {
    PlayOnce("superhuck_spiderman");
    co_await WaitForSeconds(0.2f);
    TakeEffect("BlueInfluence", 2, 2);
    co_await WaitForSeconds(0.4f);
    // The core appears 0.2 + 0.4 = 0.6 s into the attack and is pushed at once; being in
    // `effects`, it is hidden by an abort.
    if (engine::GameObject* core = TakeEffect("BlueCore", 3, 2))
        if (auto* move = core->GetComponent<C_Blue_Core_fight>()) move->Move();
    co_await WaitForSeconds(0.3f);
    StandBack(false);
}

// Super: the laser pose held while the child keeps tapping; rings, then a wave.

const CostumeRow& SuperManHiroFight::row() const {
    return kCostumes[Super];
}

// Replaces the base's Hit altogether: the pose is held by Timer, which every tap restarts from
// zero, and not by the length of one animation.
void SuperManHiroFight::Hit() {
    StopHit();
    StopCoroutine("Timer");
    timer2 = 0;
    const CostumeRow& r = row();
    auto current = animatorSkeleton ? animatorSkeleton->animationState().GetCurrent(0) : nullptr;
    // The looping pose is left alone if it is already on track 0, so repeated taps do not make it
    // jump back to its start.
    if (!current || current->animationName() != r.hitAnimation) Play(r.hitAnimation, true);
    StartCoroutine("Timer");
    if (eyes) eyes->SetActive(true);
    Throw();
}

void SuperManHiroFight::StopHit() {
    StopCoroutine("Timer");
    CostumeHeroFight::StopHit();
}

engine::Routine SuperManHiroFight::Timer() {
    for (;;) {
        // Counts whole seconds since the last tap: with timeHit at 2 it waits at 0 and at 1, then
        // resets the hit state after two seconds.
        if (timer2 == timeHit) {
            timer2 = 0;
            ResetHitState(hitAnimDuration);
            co_return;
        }
        ++timer2;
        co_await WaitForSeconds(1);
    }
}

void SuperManHiroFight::LateDisabledLaser() {
    LateDisabledWeapon();
    OpenEyes();
}

void SuperManHiroFight::OpenEyes() {
    if (eyes) eyes->SetActive(false);
}

void SuperManHiroFight::TearOffHuk() {
    // A timer left running could reset the hit state after the abort.
    StopCoroutine("Timer");
    CostumeHeroFight::TearOffHuk();
}

engine::Routine SuperManHiroFight::Huk2Play() {
    const float d = PlayOnce("superhuck_superman2");
    co_await WaitForSeconds(0.3f);
    TakeEffect("Rings", 0, 2);
    // The wave comes 0.2 s before the animation's end and the stand-back 0.3 s after it: a 2 s
    // clip gives 0.3 + 1.5 = 1.8 s, then 2.3 s. A clip shorter than 0.5 s would make this wait
    // negative.
    co_await WaitForSeconds(d - 0.5f);
    TakeEffect("HitWave", 0.5f, 0);
    co_await WaitForSeconds(0.5f);
    StandBack(false);
    Attack2Finished();
}
