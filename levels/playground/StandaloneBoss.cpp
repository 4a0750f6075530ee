/*
 * Plays a monster's animations from its table row and switches them on events. Go() and Stop()
 * keep isRunning and the facing, ShotContact() filters contacts and calls Hit(), and Hit()
 * schedules Idle(), which uses isRunning to return to walking or standing. Go(), Stop(), Hit() and
 * ShowTime() cancel a pending Idle() before they play something else. Once ShowTime() has set
 * finish, further hero events and shots change nothing.
 */
#include "levels/playground/StandaloneBoss.h"

#include "engine/animation/SkeletonData.h"
#include "engine/animation/TransformTweens.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/audio/Vibration.h"
#include "framework/ui/GetScreen.h"
#include "game/data/PoolManager.h"
#include "game/flow/GameTweens.h"
#include "levels/playground/PersonageHero.h"
#include "levels/playground/PlaygroundController.h"

#include <string>

namespace {

using F = StandaloneBoss::Figure;
// Indexed by the Figure value, so the rows must keep the order Lava, Robot, Stone.
const StandaloneBoss::Row kRows[] = {
    {"Lava Monster", "walk", true, "hit_back", 1, 0.5f, "talk", "idel2", "idel"},
    {"Robot Monster", "poxodka", false, "hit", 1, 0.3f, "idle_talk", "idle", "idle"},
    {"Stone Monster", "poxodka", false, "hit_1", 2, 0.5f, "idle_talk", "idle", "idle"},
};
// A layer mask, not a layer number: bit 18 alone is set.
constexpr std::int32_t kFingerLayer = 1 << 18;
constexpr float kSparksBack = 1;

bool IsHeroShot(const engine::GameObject* g) {
    for (const char* tag : {"Mouses", "Scream", "Fire", "Web", "Liser"})
        if (g->CompareTag(tag)) return true;
    return false;
}

} // namespace

const StandaloneBoss::Row& StandaloneBoss::Table(Figure f) {
    return kRows[static_cast<int>(f)];
}

void StandaloneBoss::Awake() {
    transf = transform();
}

void StandaloneBoss::Start() {
    SetHolder(true);
    StartRunning();
}

void StandaloneBoss::OnEnable() {
    using D = engine::Delegate<void()>;
    PersonageHero::Go += D(this, &StandaloneBoss::Go);
    PersonageHero::Stop += D(this, &StandaloneBoss::Stop);
    PlaygroundController::BossTime += D(this, &StandaloneBoss::ShowTime);
}

void StandaloneBoss::OnDisable() {
    using D = engine::Delegate<void()>;
    PersonageHero::Go -= D(this, &StandaloneBoss::Go);
    PersonageHero::Stop -= D(this, &StandaloneBoss::Stop);
    PlaygroundController::BossTime -= D(this, &StandaloneBoss::ShowTime);
}

void StandaloneBoss::SetHolder(bool is_base) {
    engine::Transform* holder = is_base ? base_holder.get() : paralax_holder.get();
    if (holder) transform()->SetParent(holder, true);
}

void StandaloneBoss::play(const char* name, bool loop) {
    if (animator) animator->animationState().SetAnimation(0, name, loop);
}

void StandaloneBoss::StartRunning() {
    if (finish) return;
    play(row().walk, true);
    // Only the Lava row has moveIn set; the other two figures play the walk without this tween.
    if (row().moveIn) GameTweens::Join(engine::tween::MoveX(transform(), KWB::GetScreen::right() - 3, 2));
}

void StandaloneBoss::face(bool walking) {
    // A positive x scale is the walking side. With x = -0.5, walking flips it to 0.5 and a second
    // call changes nothing, so repeated events do not turn the figure back.
    engine::Vector3 s = transform()->localScale();
    if ((walking && s.x < 0) || (!walking && s.x > 0)) {
        s.x = -s.x;
        transform()->localScale(s);
    }
}

void StandaloneBoss::stand() {
    play(engine::Random::Range(0, 2) == 1 ? row().stand1 : row().stand0, true);
}

void StandaloneBoss::Go() {
    if (finish) return;
    // isRunning starts true, so a first Go after Start() does not restart the walk loop. A Go
    // while already running also lets a hit animation play on, with its Idle() still pending.
    if (!isRunning) {
        CancelInvoke("Idle");
        play(row().walk, true);
        isRunning = true;
    }
    face(true);
}

void StandaloneBoss::Stop() {
    if (finish) return;
    if (isRunning) {
        CancelInvoke("Idle");
        stand();
        isRunning = false;
    }
    face(false);
}

void StandaloneBoss::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other) ShotContact(other->gameObject());
}

void StandaloneBoss::OnCollisionEnter2D(engine::Collision2D& c) {
    ShotContact(c.gameObject);
}

void StandaloneBoss::ShotContact(engine::GameObject* other) {
    if (finish || !other) return;
    // Comes before the tag test, so contacts other than hero shots vibrate too while the run
    // lasts.
    KWB::Vibration::Vibrate(30);
    if (!IsHeroShot(other)) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Vector3 finger = cam->ScreenToWorldPoint(engine::Input::mousePosition());
    engine::Collider2D* under = engine::Physics2D::OverlapPoint({finger.x, finger.y}, kFingerLayer);
    // The collider under the finger must carry the row's name: the Robot figure is hit only
    // through an object called "Robot Monster".
    if (!under || under->gameObject()->name() != row().hitName) return;
    // Hits in quick succession share one running "shot" sound, though each still restarts the hit
    // animation.
    if (!KWB::Audio::AudioControllerBase::IsSoundPlaying("shot", false))
        KWB::AudioController::PlaySound("shot", KWB::StreamGroup::FX, 1, false);
    Hit();
    if (engine::GameObject* sparks =
            PoolManager::GetObject("SparksExplosionBigger", {finger.x, finger.y, 0})) {
        engine::Ref<engine::GameObject> s(sparks);
        GameTweens::DelayedCall(kSparksBack, [s] {
            if (!s) return;
            if (auto* p = s->GetComponent<PoolObject>())
                p->ReturnToPool();
            else
                s->SetActive(false);
        });
    }
    splashHit.reset();
}

void StandaloneBoss::Hit() {
    if (finish) return;
    // Drops the Idle() left by an earlier hit, which would cut this one short.
    CancelInvoke("Idle");
    float d = 0;
    if (animator)
        if (auto e = animator->animationState().SetAnimation(0, row().hit, false)) {
            e->timeScale(row().hitTimeScale);
            d = e->duration();
        }
    // A Lava hit with a duration of 1.2 s calls Idle() after 1.2 - 0.5 = 0.7 s, before the
    // animation has run out.
    Invoke("Idle", d - row().idleMargin);
}

void StandaloneBoss::Idle() {
    if (isRunning)
        play(row().walk, true);
    else
        stand();
}

void StandaloneBoss::ShowTime() {
    finish = true;
    // Stop stays subscribed until OnDisable(), but it returns at once because finish is set.
    PersonageHero::Go -= engine::Delegate<void()>(this, &StandaloneBoss::Go);
    // Idle() does not check finish, so one left over from a hit would replace the finished loop.
    CancelInvoke("Idle");
    play(row().finished, true);
    face(false);
}
