/*
 * Drives how a boss reacts to hits and how the fight ends for it. Collisions are sorted by tag and
 * turned into light, super or heavy hits, which play an animation and raise an event for
 * listeners. Static events from the fight controller and the hero switch bullet creation, speed up
 * the attack on a critical situation and start one of two endings. The flags hitInProcess,
 * canCreateBullet and finishFight tie these paths together: a delayed BackInIdle clears the first
 * and restores the second, and either ending sets the third.
 */
#include "fights/boss_fight/ABossFight.h"

#include "engine/animation/TransformTweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "fights/boss_fight/AHeroFight.h"
#include "fights/boss_fight/C_Blue_Core_fight.h"
#include "fights/boss_fight/C_Fire_Ball_fight.h"
#include "fights/boss_fight/Fight_Controller.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/Vibration.h"
#include "game/data/PoolManager.h"
#include "game/flow/GameTweens.h"

#include <algorithm>

using Self = ABossFight;
using Audio = KWB::Audio::AudioControllerBase;

namespace {

// Tags are compared exactly, including case and spelling, so a new hero weapon counts as a plain
// shot only once its tag is added here.
bool IsHeroShot(const std::string& tag) {
    return tag == "Mouses" || tag == "Scream" || tag == "Fire" || tag == "Web" || tag == "Liser";
}

void PlayFx(const std::string& name) {
    KWB::AudioController::PlaySound(name, KWB::StreamGroup::FX, 1, false);
}

} // namespace

// Two animators are in play: stateAnimator is the engine's, used for the "GoEnd" trigger, while
// animator plays the named clips on track 0.
void ABossFight::Awake() {
    stateAnimator = gameObject()->GetComponent<engine::Animator>();
}

// These events belong to the classes and not to one fight object, so each subscription needs its
// twin in OnDisable. Add or remove lines in both methods together, or the event keeps a callback
// to a disabled boss.
void ABossFight::OnEnable() {
    Fight_Controller::HeroWin += Callback(this, &Self::StopAllInvoke);
    Fight_Controller::HeroWin += Callback(this, &Self::Death);
    Fight_Controller::BossWin += Callback(this, &Self::StopAllInvoke);
    Fight_Controller::BossWin += Callback(this, &Self::WinSpeak);
    Fight_Controller::CriticalSituation += Callback(this, &Self::On_CriticalSituation);
    AHeroFight::CanCreateBulletFalse += Callback(this, &Self::ChangeCreatePossibilityFalse);
    AHeroFight::CanCreateBulletTrue += Callback(this, &Self::ChangeCreatePossibilityTrue);
    AHeroFight::SuperAttack2Finish += Callback(this, &Self::ShotInMonsterByParticle);
}

void ABossFight::OnDisable() {
    Fight_Controller::HeroWin -= Callback(this, &Self::StopAllInvoke);
    Fight_Controller::HeroWin -= Callback(this, &Self::Death);
    Fight_Controller::BossWin -= Callback(this, &Self::StopAllInvoke);
    Fight_Controller::BossWin -= Callback(this, &Self::WinSpeak);
    Fight_Controller::CriticalSituation -= Callback(this, &Self::On_CriticalSituation);
    AHeroFight::CanCreateBulletFalse -= Callback(this, &Self::ChangeCreatePossibilityFalse);
    AHeroFight::CanCreateBulletTrue -= Callback(this, &Self::ChangeCreatePossibilityTrue);
    AHeroFight::SuperAttack2Finish -= Callback(this, &Self::ShotInMonsterByParticle);
}

// Lowers both counters with a floor of zero: indexStream 3 becomes 0, not -2, and indexBullet 12
// becomes 2.
void ABossFight::On_CriticalSituation() {
    indexStream = std::max(0, indexStream - 5);
    indexBullet = std::max(0, indexBullet - 10);
}

void ABossFight::ChangeCreatePossibilityFalse() {
    canCreateBullet = false;
}

void ABossFight::ChangeCreatePossibilityTrue() {
    canCreateBullet = true;
}

void ABossFight::OnCollisionEnter2D(engine::Collision2D& collision) {
    if (finishFight || !collision.gameObject) return;
    CheckCollision(collision.gameObject);
}

// Vibrates for whatever was touched, even with a tag handled nowhere below. The tag is compared
// with different strings, so at most one of the blocks runs per contact.
void ABossFight::CheckCollision(engine::GameObject* obj) {
    KWB::Vibration::Vibrate(30);
    const std::string tag = obj->tag();
    const engine::Vector3 me = transform()->position();
    const engine::Vector3 above{me.x, me.y + 5, 0};
    if (IsHeroShot(tag)) {
        // Only the sound is held back while an earlier one still plays; sparks and the hit itself
        // happen for each shot.
        if (!Audio::IsSoundPlaying("shot", false)) PlayFx("shot");
        PoolManager::GetObject("SparksExplosionBigger", obj->transform()->position());
        ShotIn();
    }
    if (tag == "Personage") {
        if (auto* hero = obj->GetComponent<AHeroFight>()) {
            PlayFx("mt_boom_big");
            PoolManager::GetObject("HitFireBallBig", above);
            ShotInSuper();
            hero->StandBack(true);
        }
    }
    if (tag == "BlueCore") {
        if (auto* core = obj->GetComponent<C_Blue_Core_fight>()) {
            PlayFx("explosion");
            PoolManager::GetObject("BlueExplosion", above);
            core->Destroy();
            ShotInSuper2();
        }
    }
    if (tag == "FireBall") {
        // Balls add up to one heavy hit: the first three are just destroyed, the fourth also
        // explodes, calls ShotInSuper2 and sets the counter back to 0.
        ++shotIronCounter;
        if (auto* ball = obj->GetComponent<C_Fire_Ball_fight>()) {
            ball->Destroy();
            if (shotIronCounter == 4) {
                PlayFx("explosion");
                PoolManager::GetObject("HitFireBallSmall", above);
                ShotInSuper2();
                shotIronCounter = 0;
            }
        }
    }
}

// Hits.

void ABossFight::scheduleBackInIdle() {
    float length = 0;
    if (auto entry = animator->animationState().GetCurrent(0)) length = entry->duration();
    Invoke("BackInIdle", length);
}

// With no listeners nothing happens, not even the animation. During a running hit the event is
// still raised, but the clip is not restarted: with a 0.5 s clip, a second hit at 0.2 s reaches
// the listeners and BackInIdle still comes at 0.5 s. A heavy hit arriving then does not block
// bullets either, as that step is inside the same check.
void ABossFight::hit(engine::Event<>& event, bool heavy) {
    if (event.empty()) return;
    if (animator && !hitInProcess) {
        hitInProcess = true;
        if (heavy) {
            canCreateBullet = false;
            HitSuperAnim();
        } else {
            HitAnim();
        }
        scheduleBackInIdle();
    }
    event.Raise();
}

void ABossFight::ShotIn() {
    hit(ShotInBoss, false);
}

void ABossFight::ShotInSuper() {
    hit(ShotInBossSuper, false);
}

void ABossFight::ShotInSuper2() {
    hit(ShotInBossSuper2, true);
}

// Reached through the hero's SuperAttack2Finish event, so this heavy hit needs no collision.
void ABossFight::ShotInMonsterByParticle() {
    PlayFx("explosion");
    ShotInSuper2();
}

void ABossFight::BackInIdle() {
    hitInProcess = false;
    canCreateBullet = true;
    IdleAnim();
}

// Drops the pending return and lets the next hit animate at once, but leaves canCreateBullet and
// the current clip as they are.
void ABossFight::StopBackInIdle() {
    CancelInvoke("BackInIdle");
    hitInProcess = false;
}

void ABossFight::PostEventStreamGo() {
    if (!StreamGo.empty()) StreamGo.Raise();
}

void ABossFight::PostEventStreamStop() {
    if (!StreamStop.empty()) StreamStop.Raise();
}

// Animations.

void ABossFight::HitAnim() {
    if (animator) animator->animationState().SetAnimation(0, "hit", false);
}

void ABossFight::HitSuperAnim() {
    if (animator) animator->animationState().SetAnimation(0, "hit", false);
}

void ABossFight::TalkAnim() {
    if (animator) animator->animationState().SetAnimation(0, "talk", true);
}

void ABossFight::IdleAnim() {
    if (animator) animator->animationState().SetAnimation(0, "idel", true);
}

void ABossFight::WalkAnim() {
    if (animator) animator->animationState().SetAnimation(0, "walk", true);
}

void ABossFight::StopAllInvoke() {
    CancelInvoke();
}

// The endings.

void ABossFight::Death() {
    PlayDeath();
}

void ABossFight::PlayDeath() {
    finishFight = true;
    StopAllInvoke();
    if (auto* c = gameObject()->GetComponent<engine::Collider2D>()) c->enabled(false);
    canCreateBullet = false;
    HitSuperAnim();
    float length = 0;
    if (animator)
        if (auto entry = animator->animationState().GetCurrent(0)) length = entry->duration();
    // Every step holds a handle: a monster gone with its scene runs none of them.
    engine::Ref<ABossFight> self(this);
    GameTweens::DelayedCall(
        length,
        [self] {
            if (!self) return;
            self->TalkAnim();
            Audio::Play(std::vector<std::string>{"b-1", "b-3"})
                .Group(static_cast<int>(KWB::StreamGroup::VOICE))
                .Intervals({0, 0.7f})
                .OnComplete(KWB::Audio::AudioHandler::Action([self] {
                    if (!self) return;
                    self->IdleAnim();
                    KWB::AudioController::MuteStreams(KWB::StreamGroup::MUSIC, false, false);
                    GameTweens::DelayedCall(2, [self] {
                        if (!self) return;
                        if (!BossFailEndSpeak.empty()) BossFailEndSpeak.Raise();
                        // Checked again because a BossFailEndSpeak listener may have destroyed the
                        // boss just before.
                        if (self) self->GoEnd();
                    }).WithTarget(self.get());
                }))
                .Start();
            KWB::AudioController::MuteStreams(KWB::StreamGroup::MUSIC, true, false);
        },
        true)
        .WithTarget(this);
}

// Turns the boss to its neutral rotation and walks it 15 units along x in 2.5 s, so from x = 4 to
// x = 19.
void ABossFight::GoEnd() {
    if (animator) {
        WalkAnim();
        transform()->rotation(engine::Quaternion::identity());
        GameTweens::Join(engine::tween::MoveX(transform(), transform()->position().x + 15, 2.5f));
    }
    if (stateAnimator) stateAnimator->SetTrigger("GoEnd");
}

void ABossFight::WinSpeak() {
    finishFight = true;
    StopAllInvoke();
    if (auto* c = gameObject()->GetComponent<engine::Collider2D>()) c->enabled(false);
    TalkAnim();
    engine::Ref<ABossFight> self(this);
    auto sound = Audio::PlayVoice("b-4", 1, false);
    sound.OnComplete(KWB::Audio::PlayingSound::Action([self] {
        if (!self) return;
        self->IdleAnim();
        KWB::AudioController::MuteStreams(KWB::StreamGroup::MUSIC, false, false);
        if (!BossWinEndSpeak.empty()) BossWinEndSpeak.Raise();
    }));
    // Music is muted only if the voice really plays, since the unmute waits in that voice's
    // completion callback.
    if (sound.IsPlaying()) KWB::AudioController::MuteStreams(KWB::StreamGroup::MUSIC, true, false);
}
