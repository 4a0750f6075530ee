/*
 * Drives the running hero through taps, jumps and knocks. An action sets State, plays its
 * animation and leaves a delayed call that ends it, usually through Check4ObjectsAhead, which
 * chooses between running and standing. Jump and Fall first cancel the stored calls, or an old one
 * would end the new action early. ShowUp must finish before shots work and before startPos, the
 * place he is returned to, is known. isWinner closes the run for taps, contacts and Run.
 */
#include "levels/playground/PersonageHero.h"

#include "engine/animation/ComponentTweens.h"
#include "engine/animation/TransformTweens.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/input/FingerEvents.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/Vibration.h"
#include "game/flow/GameTweens.h"
#include "levels/playground/JumpButtonController.h"
#include "levels/playground/Obsticle.h"
#include "levels/playground/ObsticleHazard.h"
#include "levels/playground/ParticleWeapon.h"
#include "levels/playground/PlaygroundController.h"
#include "levels/playground/ShotInBossPlayground.h"

#include <array>
#include <cmath>

using engine::Vector3;
using Self = PersonageHero;

namespace {

struct CostumeRow {
    float weapon, shot;
    const char *hit, *closeSound, *farSound;
};
// Indexed by HeroType, so the rows must keep the enum's order. weapon is how many seconds the
// aimed weapon stays on and the wait before the road is checked again; shot goes to
// ShotInBossPlayground::Hit.
constexpr std::array<CostumeRow, 5> kCostumes{{
    {0.4f, 0.1f, "hit_superman_run", "su_1", "su_2"},
    {0.5f, 1.2f, "hit_spiderman_run", "sp_1", "sp_2"},
    {0.5f, 1.3f, "hit_batman_run", "bt_1", "bt_2"},
    {0.5f, 0.5f, "hit_hulk_run", "hk_1", "hk_2"},
    {0.2f, 0.5f, "hit_ironman_run", "im_1", "im_2"},
}};

const CostumeRow* Row(PersonageHero::HeroType t) {
    // The unsigned cast turns a negative type into a huge index, so one comparison rejects values
    // on both sides of the table.
    const auto i = static_cast<std::size_t>(t);
    return i < kCostumes.size() ? &kCostumes[i] : nullptr;
}

void Sound(const char* name) {
    KWB::AudioController::PlaySound(name ? name : "", KWB::StreamGroup::FX, 1, false);
}

bool HasTag(const std::string& tag, std::initializer_list<const char*> tags) {
    for (const char* t : tags)
        if (tag == t) return true;
    return false;
}

} // namespace

float PersonageHero::WeaponTime(HeroType t) {
    const CostumeRow* r = Row(t);
    return r ? r->weapon : 0;
}
float PersonageHero::ShotTime(HeroType t) {
    const CostumeRow* r = Row(t);
    return r ? r->shot : 0;
}

void PersonageHero::Awake() {
    Empty = engine::GameObject::Create("Target Touch FarHit");
    coll = GetComponent<ShotInBossPlayground>();
    rigidBody = GetComponent<engine::Rigidbody2D>();
}

void PersonageHero::Start() {
    setBoth("run_top", "run_bottom", true);
}

void PersonageHero::OnEnable() {
    engine::gestures::FingerEvents::OnFingerDown +=
        engine::Delegate<void(engine::gestures::Finger&)>(this, &Self::OnFingerDown);
    JumpButtonController::JumpPressed += Callback(this, &Self::Jump);
    PlaygroundController::BossTime += Callback(this, &Self::FinishStand);
    PlaygroundController::LevelWon += Callback(this, &Self::WinAct);
}

void PersonageHero::OnDisable() {
    engine::gestures::FingerEvents::OnFingerDown -=
        engine::Delegate<void(engine::gestures::Finger&)>(this, &Self::OnFingerDown);
    JumpButtonController::JumpPressed -= Callback(this, &Self::Jump);
    PlaygroundController::BossTime -= Callback(this, &Self::FinishStand);
    PlaygroundController::LevelWon -= Callback(this, &Self::WinAct);
}

engine::AnimationState* PersonageHero::anim() {
    return animatorSkeleton ? &animatorSkeleton->animationState() : nullptr;
}

// Track 0 carries the upper body and track 1 the legs, so a shot can replace the arms while the
// legs run on.
void PersonageHero::setBoth(const char* top, const char* bottom, bool loop) {
    if (auto* a = anim()) {
        a->SetAnimation(0, top, loop);
        a->SetAnimation(1, bottom, loop);
    }
}

// Asked before a loop is set, since setting it again would start it from its first frame.
bool PersonageHero::trackPlays(int track, const char* name) {
    auto* a = anim();
    if (!a) return false;
    auto e = a->GetCurrent(track);
    return e && e->animationName() == name;
}

float PersonageHero::animDuration(const char* name) {
    auto* a = anim();
    if (!a || !a->data()) return 0;
    if (const auto* d = a->data()->FindAnimation(name)) return d->duration;
    // With no skeleton or no such animation the length is 0, so a delayed call timed by it waits
    // for nothing.
    return 0;
}

void PersonageHero::ShowUp() {
    Empty = engine::GameObject::Create("TouchTarget");
    float aspect = 16.f / 9.f;
    if (engine::Camera* cam = engine::Camera::main()) aspect = cam->aspect();
    // Aspect in hundredths, cut to a whole number: 4:3 gives 133 and stops at x -7, 16:9 gives 177
    // and stops at -9.
    const int a = static_cast<int>(aspect * 100);
    const float x = (a >= 131 && a <= 139) ? -7.f : -9.f;
    engine::Ref<Self> self(this);
    // The entrance tween belongs to the hero, not its transform, so a knock-down does not cut it short.
    m_entrance =
        GameTweens::Join(engine::tween::Value(
                             this, [self] { return self ? self->transform()->localPosition().x : 0.f; },
                             [self](float v) {
                                 if (!self) return;
                                 Vector3 p = self->transform()->localPosition();
                                 p.x = v;
                                 self->transform()->localPosition(p);
                             },
                             x, 2.f)
                             .OnComplete([self] {
                                 if (self) self->arrive();
                             }));
    // Running starts at once, so the legs move during the two seconds of the entrance.
    Run();
}

void PersonageHero::arrive() {
    m_arrived = true;
    initialized = true;
    Initialized.Raise();
    // World position, while the tween moved the local one. Jumps land here and knocks return here,
    // so the knock code tests m_arrived before it uses it.
    startPos = transform()->position();
}

void PersonageHero::Run() {
    if (isWinner) return;
    // While hold() runs, the upper body still shows the long shot, so only the legs are set.
    if (timerStarted) {
        isMoving = true;
        isJump = false;
        State = state::Running;
        if (!trackPlays(1, "run_bottom"))
            if (auto* a = anim()) a->SetAnimation(1, "run_bottom", true);
    } else {
        if (!trackPlays(1, "run_bottom"))
            setBoth("run_top", "run_bottom", true);
        else if (auto* a = anim())
            a->SetAnimation(0, "run_top", true);
        isMoving = true;
        isJump = false;
        State = state::Running;
    }
    Go.Raise();
}

bool PersonageHero::IsObsticleAhead() {
    const Vector3 p = transform()->position();
    // Five level lines, from the hero's y up to 4 units above it, each reach 4.5 units forward, so
    // low and tall obstacles both count. Only the first hit on a line is judged.
    for (int i = 0; i < 5; ++i) {
        const engine::Vector2 from(p.x, p.y + static_cast<float>(i));
        const engine::Vector2 to(p.x + 4.5f, p.y + static_cast<float>(i));
        engine::RaycastHit2D hit = engine::Physics2D::Linecast(from, to, LayerMask);
        if (!hit) continue;
        engine::GameObject* g = hit.collider->gameObject();
        const bool obstacle =
            g->GetComponent<Obsticle>() && !hit.collider->isTrigger() && !g->CompareTag("TornadoSmall");
        // A 3DObject blocks the way even as a trigger or without an Obsticle.
        if (obstacle || g->CompareTag("3DObject")) return true;
    }
    return false;
}

void PersonageHero::Check4ObjectsAhead() {
    // A punch and a jump end through their own callbacks, and a check in between must not cut them
    // short. Falling isn't listed, because the recovery from a knock comes through here.
    if (State == state::CloseHit || State == state::Jumping) return;
    if (!isWinner && !IsObsticleAhead()) {
        isStanding = false;
        Run();
        return;
    }
    isStanding = true;
    if (!trackPlays(0, "Idle_top")) setBoth("Idle_top", "Idle_bottom", true);
    State = state::Standing;
    isJump = false;
}

void PersonageHero::SetMoovingState() {
    if (State == state::Falling) return;
    isMoving = true;
    State = state::Running;
}

void PersonageHero::SetIdleState() {
    State = state::Standing;
}

void PersonageHero::OnFingerDown(engine::gestures::Finger& finger) {
    TapAt(finger.GetWorldPosition(0));
}

void PersonageHero::TapAt(Vector3 world) {
    if (State == state::Falling || isWinner) return;
    // A ray without direction tests the single point under the finger.
    engine::RaycastHit2D hit = engine::Physics2D::Raycast({world.x, world.y}, {0, 0}, 200, LayerMask);
    if (Empty) Empty->transform()->position({world.x, world.y, -2});
    if (hit) {
        auto* o = hit.collider->gameObject()->GetComponent<Obsticle>();
        // Something on the layers that is not a target swallows the tap; only a tap on nothing
        // fires into the open.
        if (!o) return;
        engine::Ref<Self> self(this);
        if (o->CloseHit && o->IsHeroNear) {
            o->CloseHitAction();
            CloseHitAct();
        } else if (o->CloseHit) {
            // A punch target still out of reach draws a shot, but gets no hit action and scores
            // nothing.
            FarHit(o);
            GameTweens::DelayedCall(FarHitDuration, [self] {
                if (self) self->Check4ObjectsAhead();
            });
        } else {
            FarHit(o);
            o->FarHitActionPrepare();
            // The target may be destroyed before the delay ends, for example by leaving the
            // screen.
            engine::Ref<Obsticle> target(o);
            GameTweens::DelayedCall(FarHitDuration, [self, target] {
                if (target) target->FarHitAction();
                if (self) self->Check4ObjectsAhead();
            });
        }
        return;
    }
    if (Empty) FarHit(nullptr);
}

void PersonageHero::CloseHitAct() {
    if (State == state::Falling) return;
    State = state::CloseHit;
    if (auto* a = anim()) {
        a->ClearTracks();
        a->SetAnimation(0, "close_punch", false);
    }
    engine::Ref<Self> self(this);
    m_punch.Kill();
    m_punch = GameTweens::DelayedCall(animDuration("close_punch") - 0.4f, [self] {
        if (!self) return;
        // Check4ObjectsAhead returns at once in CloseHit, so the state has to change first.
        self->State = state::Standing;
        self->Check4ObjectsAhead();
    });
    if (CloseShotParticles) CloseShotParticles->Play();
    const CostumeRow* r = Row(Type);
    Sound(r ? r->closeSound : "");
}

void PersonageHero::FarHit(Obsticle* obstacle) {
    if (!Empty) Empty = engine::GameObject::Create("Target Touch FarHit");
    engine::Transform* target = Empty->transform();
    if (obstacle) {
        target = obstacle->GetPositionForAFarShot();
    } else {
        Vector3 p = Empty->transform()->position();
        // Only the depth changes: with the camera at z -10, super aims at -10 and the others at 0.
        if (engine::Camera* cam = engine::Camera::main())
            p.z = cam->transform()->position().z + (Type == HeroType::super ? 0.f : 10.f);
        Empty->transform()->position(p);
    }
    // Kept because State is FarHit while hitAnimState runs; it reads previous to learn whether the
    // hero is in the air. State gets the value back before the return, so a shot doesn't interrupt
    // a run or jump.
    previous = State;
    const bool ready = State == state::Standing || State == state::Running || State == state::Jumping;
    if (!ready || !initialized) return;
    // The target must be more than 1 unit to the right; for a hero at x 5 a target at 6 is
    // refused.
    if (!target || !(target->position().x > transform()->position().x + 1)) return;
    State = state::FarHit;
    // A quick second shot restarts the wait for the road check.
    CancelInvoke("DelayCheckObstacle");
    hitAnimState();
    const CostumeRow* r = Row(Type);
    Sound(r ? r->farSound : "");
    const float w = WeaponTime(Type);
    if (HeroParticleWeapons) HeroParticleWeapons->Activate(target, w, 0.7f);
    if (coll) coll->Hit(ShotTime(Type));
    State = previous;
    Invoke("DelayCheckObstacle", w);
}

void PersonageHero::DelayCheckObstacle() {
    if (!isJump) Check4ObjectsAhead();
}

void PersonageHero::hitAnimState() {
    // Shots fired before the animation's length has passed don't restart it.
    if (hitInProcess) return;
    hitInProcess = true;
    const CostumeRow* r = Row(Type);
    const char* name = r ? r->hit : "";
    engine::Ref<Self> self(this);
    GameTweens::DelayedCall(animDuration(name), [self] {
        if (self) self->hitInProcess = false;
    });
    auto* a = anim();
    // The super pose loops, so hold() has to end it; the other costumes play theirs once.
    if (Type == HeroType::super) {
        stopHold();
        if (a) {
            a->SetAnimation(0, name, true);
            if (previous != state::Jumping && !trackPlays(1, "run_bottom"))
                a->SetAnimation(1, "run_bottom", true);
        }
        if (gameObject()->activeInHierarchy()) m_hold = StartCoroutine(hold());
    } else if (a) {
        a->SetAnimation(0, name, false);
    }
}

void PersonageHero::stopHold() {
    if (m_hold) StopCoroutine(m_hold);
    m_hold = {};
    timer = 0;
    timerStarted = false;
}

engine::Routine PersonageHero::hold() {
    timerStarted = true;
    // Counts whole seconds: a timeHit of 3 waits three times.
    for (timer = 0; timer < timeHit; ++timer)
        co_await engine::WaitForSeconds(1);
    timer = 0;
    timerStarted = false;
    const char *top = nullptr, *bottom = nullptr;
    bool loop = true;
    // Punches and falls match no branch, so their animations stay untouched.
    if (State == state::Standing) {
        top = "Idle_top";
        bottom = "Idle_bottom";
    } else if (State == state::Running) {
        top = "run_top";
        bottom = "run_bottom";
    } else if (State == state::Jumping) {
        top = "jamp_top";
        bottom = "jamp_bottom_2";
        loop = false;
    }
    if (top && anim()) {
        if (!trackPlays(0, top)) anim()->SetAnimation(0, top, loop);
        if (!trackPlays(1, bottom)) anim()->SetAnimation(1, bottom, loop);
    }
}

// Left alive, each of these would later call Run or Check4ObjectsAhead and so end an action it
// doesn't belong to.
void PersonageHero::killRecoveryTweens() {
    m_fall.Kill();
    m_jump.Kill();
    m_punch.Kill();
    CancelInvoke("DelayCheckObstacle");
}

void PersonageHero::Jump() {
    if (isJump || !(isMoving || isStanding)) return;
    killRecoveryTweens();
    State = state::Jumping;
    if (auto* a = anim()) {
        a->ClearTracks();
        a->SetAnimation(0, "jamp_top", false);
        a->SetAnimation(1, "jamp_bottom_2", false);
    }
    isJump = true;
    Go.Raise();
    GoFaster.Raise();
    engine::Ref<Self> self(this);
    // The arc ends at startPos, rises 5 units and lasts one second. The landing calls Run
    // directly, because Check4ObjectsAhead refuses while State is Jumping.
    m_jump = GameTweens::Join(engine::tween::Jump(transform(), startPos, 5, 1, 1.f)
                                  .WithEase(engine::tween::Ease::Linear)
                                  .OnComplete([self] {
                                      if (!self) return;
                                      self->Run();
                                      Go.Raise();
                                  }));
}

// Puts back the parent saved on contact, then the home position, since the ride moved him with the
// tornado.
void PersonageHero::leaveTornado() {
    transform()->SetParent(oldParent.get());
    if (m_arrived) transform()->position(startPos);
}

void PersonageHero::OnTriggerEnter2D(engine::Collider2D* other) {
    if (isWinner || !other) return;
    if (auto* o = other->gameObject()->GetComponent<Obsticle>()) o->SetNearMark();
}

void PersonageHero::OnCollisionEnter2D(engine::Collision2D& c) {
    if (isWinner || !c.gameObject) return;
    // Stops the push of the contact and puts him back, so knocks don't add up to a drift.
    if (rigidBody) rigidBody->velocity({0, 0});
    if (m_arrived) transform()->position(startPos);
    KWB::Vibration::Vibrate(30);
    const std::string tag = c.gameObject->tag();
    bool knock = HasTag(
        tag, {"Luk", "Kran", "Krater", "Meteor", "Box", "SlimeSmall", "SlimeBig", "SpikeBall", "LittleOsa"});
    bool shock = false, carry = false;
    if (tag == "3DObject") {
        // Switched off so that the recovery check no longer finds it in the way.
        if (c.collider) c.collider->enabled(false);
        knock = true;
    } else if (tag == "Strike" || tag == "StrikeBall") {
        shock = true;
    } else if (tag == "TornadoSmall") {
        carry = true;
        oldParent = transform()->parent();
        if (auto* box = c.gameObject->GetComponentInChildren<engine::BoxCollider2D>()) box->enabled(false);
        engine::Transform* p = c.gameObject->transform()->parent();
        newParent = p;
        transform()->SetParent(p);
        transform()->position({p ? p->position().x : 0.f, -3, 0});
        const Vector3 lp = transform()->localPosition();
        engine::Log::Info("(" + std::to_string(lp.x) + ", " + std::to_string(lp.y) + ", " +
                          std::to_string(lp.z) + ")");
    }
    engine::Log::Info("coll.tag = " + tag + "\ntrig = " + (knock ? "True" : "False"));
    // Both sides may report this contact; the meteor's isCrashed lets the first one through.
    if (tag == "Meteor")
        if (auto* m = ObsticleHazard::On(c.gameObject->transform(), ObsticleHazard::Kind::Meteor))
            m->CrashMeteor(false);
    if (tag == "Box")
        if (auto* b = ObsticleHazard::On(c.gameObject->transform(), ObsticleHazard::Kind::Box))
            b->DestroyBox();
    if (tag == "Spider" && ObsticleHazard::On(c.gameObject->transform(), ObsticleHazard::Kind::Spider))
        knock = true;
    // A tag sets at most one of the three flags, and with none set the contact ends here.
    if (knock && !carry && !shock)
        Fall();
    else if (carry && !knock && !shock)
        FlyInTorn();
    else if (shock && !knock && !carry)
        ShutLighting();
}

void PersonageHero::Fall() {
    State = state::Falling;
    // Stops a jump halfway; leaveTornado then brings him down to startPos.
    if (m_arrived) engine::tween::Tweens::KillTarget(transform());
    killRecoveryTweens();
    leaveTornado();
    // Otherwise hold() could end later and replace the upper body's animation.
    stopHold();
    Sound("padaet 1");
    Stop.Raise();
    isMoving = false;
    if (auto* a = anim()) {
        // weight_hit plays on track 0 alone, so the legs' track is emptied or it would keep
        // running over it.
        a->ClearTrack(1);
        a->SetAnimation(0, "weight_hit", false);
    }
    engine::Ref<Self> self(this);
    m_fall = GameTweens::DelayedCall(animDuration("weight_hit"), [self] {
        if (self) self->Check4ObjectsAhead();
    });
}

void PersonageHero::FlyInTorn() {
    if (m_arrived) engine::tween::Tweens::KillTarget(transform());
    killRecoveryTweens();
    State = state::Falling;
    Stop.Raise();
    isMoving = false;
    if (auto* a = anim()) {
        a->ClearTracks();
        a->SetAnimation(0, "fly_in_tornado", false);
    }
    engine::Ref<Self> self(this);
    GameTweens::DelayedCall(animDuration("fly_in_tornado"), [self] {
        if (!self) return;
        // Home first, because Check4ObjectsAhead measures from the hero's position.
        self->leaveTornado();
        self->Check4ObjectsAhead();
    });
}

void PersonageHero::ShutLighting() {
    if (m_arrived) engine::tween::Tweens::KillTarget(transform());
    Sound("throu_electric-short");
    State = state::Falling;
    Stop.Raise();
    isMoving = false;
    if (auto* a = anim()) {
        a->ClearTracks();
        a->SetAnimation(0, "shut_lighting", true);
    }
    engine::Ref<Self> self(this);
    GameTweens::DelayedCall(2.f, [self] {
        if (!self) return;
        self->StopShut();
        self->Check4ObjectsAhead();
    });
}

void PersonageHero::StopShut() {
    State = state::Standing;
}

void PersonageHero::FinishStand() {
    leaveTornado();
    Check4ObjectsAhead();
    CancelInvoke();
    // Stopping the coroutine skips the end of hold(), so its handle and timerStarted are reset by
    // hand.
    StopAllCoroutines();
    m_hold = {};
    timerStarted = false;
    GameTweens::KillAll();
    engine::gestures::FingerEvents::OnFingerDown -=
        engine::Delegate<void(engine::gestures::Finger&)>(this, &Self::OnFingerDown);
    // KillAll may have stopped a jump in the air.
    if (m_arrived) transform()->position(startPos);
    isWinner = true;
    if (auto* a = anim()) {
        a->ClearTracks();
        a->SetAnimation(0, "heroic_idle", true);
    }
    isMoving = false;
    State = state::Standing;
}

void PersonageHero::WinAct() {
    // Deactivating runs OnDisable, which removes the hero's subscriptions.
    gameObject()->SetActive(false);
    isMoving = false;
    State = state::Standing;
    // A road check that comes later now takes the standing branch instead of Run, so it raises no
    // Go after the Stop below.
    isWinner = true;
    Stop.Raise();
    StopWinn.Raise();
}
