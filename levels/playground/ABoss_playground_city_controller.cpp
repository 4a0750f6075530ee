/*
 * Drives a figure's animation from the hero's Stop and Go events, the BossTime event and physics
 * contacts. Contacts pass through hitBy, which may call Hit; Hit plays the flinch and schedules
 * Idle, and Idle reads isRunning to choose the run loop or a random idle. Stop, Go, StopIdle and
 * Hit cancel a pending Idle first, so a late return can't replace a newer animation. Once StopIdle
 * sets finish, further Stop, Go and hits are ignored.
 */
#include "levels/playground/ABoss_playground_city_controller.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/Vibration.h"
#include "game/data/PoolManager.h"
#include "levels/playground/CityMissile.h"
#include "levels/playground/PersonageHero.h"
#include "levels/playground/PlaygroundController.h"
#include "levels/playground/PoolReturn.h"

#include <algorithm>
#include <sstream>

namespace {

using Looks = ABoss_playground_city_controller::Looks;
const std::vector<std::string> kFour{"flower_monster_sity", "slime_monster", "tornado_monster",
                                     "WaterMonster"};
// Bit masks for OverlapPoint, one bit per layer: 1 << 18 selects layer 18 alone, 1 selects layer 0
// alone.
constexpr std::int32_t kLayer18 = 1 << 18, kLayer0 = 1;

} // namespace

// Built on the first call and kept, so the returned reference stays valid. The values are
// positional and must follow the field order of Looks: names, mask, two random idles, final idle,
// run, hit, seconds cut from the hit.
const Looks& Flower_monster_controller::looks() const {
    static const Looks l{kFour, kLayer18, "talk", "idel2", "idel3", "walk", "hit_back", 0.3f};
    return l;
}
const Looks& Clesh_monster_controller::looks() const {
    static const Looks l{kFour, kLayer18, "Idle_1", "Idle_2", "Idle_2", "Klesh_Run_Forw", "hit_back", 0.3f};
    return l;
}
const Looks& CloudMonster_controller::looks() const {
    static const Looks l{{"cloud_monster"}, kLayer18, "talk", "idel3", "idel", "walk", "hit_back", 0.3f};
    return l;
}
const Looks& Brown_monster_controller::looks() const {
    static const Looks l{kFour, kLayer18, "Idle_talk", "Idle", "Idle", "Poxodka", "hit_1", 0.3f};
    return l;
}
const Looks& Orange_monster_controller::looks() const {
    static const Looks l{kFour, kLayer18, "idle_talk", "idle", "idle", "welk", "hit2", 3.f};
    return l;
}
const Looks& Osa_monster_controller::looks() const {
    static const Looks l{kFour, kLayer18, "idel", "idel", "idel", "muha beg k", "hit_back", 0.3f};
    return l;
}
const Looks& Slug_monster_controller::looks() const {
    static const Looks l{kFour, kLayer18, "idle_talk", "idle", "idle", "poxodka", "hit", 0.3f};
    return l;
}
// Searches layer 0 instead of 18, so CheckPoint finds this figure's hit object only if its
// collider is on layer 0.
const Looks& TornadoConroll::looks() const {
    static const Looks l{kFour, kLayer0, "talk", "idel", "idel2", "walk", "hit_back", 0.3f};
    return l;
}

void ABoss_playground_city_controller::Awake() {
    transf = transform();
    isRunning = true;
}

void ABoss_playground_city_controller::OnEnable() {
    using D = engine::Delegate<void()>;
    PersonageHero::Stop += D(this, &ABoss_playground_city_controller::Stop);
    PlaygroundController::BossTime += D(this, &ABoss_playground_city_controller::StopIdle);
}

// Go comes off here although OnEnable doesn't add it: Stop does, and a handler left behind would
// still act on a disabled figure.
void ABoss_playground_city_controller::OnDisable() {
    using D = engine::Delegate<void()>;
    PersonageHero::Stop -= D(this, &ABoss_playground_city_controller::Stop);
    PersonageHero::Go -= D(this, &ABoss_playground_city_controller::Go);
    PlaygroundController::BossTime -= D(this, &ABoss_playground_city_controller::StopIdle);
}

void ABoss_playground_city_controller::play(const std::string& name, bool loop) {
    if (animator) animator->animationState().SetAnimation(0, name, loop);
}

void ABoss_playground_city_controller::IdleRandAnim() {
    const Looks& l = looks();
    play(engine::Random::Range(0, 2) == 0 ? l.idleRand1 : l.idleRand2, true);
}
void ABoss_playground_city_controller::IdleAnim() {
    play(looks().idle, true);
}
// Leaves a run loop that is already playing alone, since setting it again would restart it.
void ABoss_playground_city_controller::RunAnim() {
    if (!animator) return;
    auto current = animator->animationState().GetCurrent(0);
    if (!current || current->animationName() != looks().run) play(looks().run, true);
}
void ABoss_playground_city_controller::HitAnim() {
    play(looks().hit, false);
}

// Only negates, so callers test the sign of x first: from 0.5 the first Stop gives -0.5, and a
// second Stop sees a negative x and doesn't flip it back.
void ABoss_playground_city_controller::turn() {
    engine::Vector3 s = transform()->localScale();
    s.x = -s.x;
    transform()->localScale(s);
    std::ostringstream line;
    line << gameObject()->name() << " scale (" << s.x << ", " << s.y << ", " << s.z << ")";
    engine::Log::Info(line.str());
}

void ABoss_playground_city_controller::Stop() {
    if (finish) return;
    CancelInvoke("Idle");
    if (!subscribed) {
        PersonageHero::Go += engine::Delegate<void()>(this, &ABoss_playground_city_controller::Go);
        subscribed = true;
    }
    if (transform()->localScale().x > 0) turn();
    IdleRandAnim();
    isRunning = false;
}

void ABoss_playground_city_controller::Go() {
    if (finish) return;
    CancelInvoke("Idle");
    if (transform()->localScale().x < 0) turn();
    RunAnim();
    isRunning = true;
}

void ABoss_playground_city_controller::StopIdle() {
    finish = true;
    PersonageHero::Go -= engine::Delegate<void()>(this, &ABoss_playground_city_controller::Go);
    CancelInvoke("Idle");
    if (transform()->localScale().x > 0) turn();
    IdleAnim();
}

// The hit clip must be set before the length is read, as the duration comes from the entry now on
// track 0. A 1 s clip with 0.3 taken away calls Idle after 0.7 s; another hit within that time
// cancels the wait and starts it again.
void ABoss_playground_city_controller::Hit(float takenAwayValue) {
    if (finish) return;
    CancelInvoke("Idle");
    HitAnim();
    float length = 0;
    if (animator)
        if (auto current = animator->animationState().GetCurrent(0)) length = current->duration();
    Invoke("Idle", length - takenAwayValue);
}

void ABoss_playground_city_controller::Idle() {
    if (isRunning)
        RunAnim();
    else
        IdleRandAnim();
}

void ABoss_playground_city_controller::OnCollisionEnter2D(engine::Collision2D& c) {
    if (c.gameObject) hitBy(c.gameObject);
}

void ABoss_playground_city_controller::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other) hitBy(other->gameObject());
}

// Returns null without a main camera or a collider under the pointer, and hitBy then drops the
// hit. The name isn't tested here but in hitBy.
engine::GameObject* ABoss_playground_city_controller::CheckPoint() const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return nullptr;
    const engine::Vector3 p = engine::Input::mousePosition();
    const engine::Vector3 w = cam->ScreenToWorldPoint({p.x, p.y, 0});
    engine::Collider2D* found = engine::Physics2D::OverlapPoint({w.x, w.y}, looks().layerMask);
    return found ? found->gameObject() : nullptr;
}

// Until finish, each contact vibrates, whatever touched the figure. The flinch, sound and sparks
// also need a hero shot and an accepted object under the pointer.
void ABoss_playground_city_controller::hitBy(engine::GameObject* other) {
    if (finish) return;
    KWB::Vibration::Vibrate(30);
    if (!CityMissile::IsHeroShot(other->tag())) return;
    engine::GameObject* under = CheckPoint();
    if (!under) return;
    const auto& names = looks().acceptedNames;
    if (std::find(names.begin(), names.end(), under->name()) == names.end()) return;
    // Shots in quick succession share one sound instead of stacking copies.
    if (!KWB::AudioController::IsSoundPlaying("shot"))
        KWB::AudioController::PlaySound("shot", KWB::StreamGroup::FX, 1, false);
    Hit(looks().takenAway);
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 p = engine::Input::mousePosition();
    engine::Vector3 at = cam ? cam->ScreenToWorldPoint({p.x, p.y, 0}) : engine::Vector3{};
    at.z = 0;
    PoolReturn::Later(PoolManager::GetObject("SparksExplosionBigger", at), kSparksTime);
}
