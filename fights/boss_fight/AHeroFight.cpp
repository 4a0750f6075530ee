/*
 * Runs a fight hero as a set of states held in a few flags and in the choice of static events he
 * currently hears. A handler that takes hold of him cancels pending timed calls and the tap
 * attack, drops the events that must not interrupt it, and leaves their renewal to the handler
 * that ends the hold. Super attacks run from StartSuperAttack to BackToStart, whose completion
 * resumes a hold that arrived in mid-attack. Fight_Controller::isStreamActive is shared with the
 * fight and also stands for a web or vine. OnFinish ends the timed work of a win or a loss.
 */
#include "fights/boss_fight/AHeroFight.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "fights/boss_fight/ABullet_fight.h"
#include "fights/boss_fight/AuraButton.h"
#include "fights/boss_fight/C_StripMove.h"
#include "fights/boss_fight/Fight_Controller.h"
#include "fights/boss_fight/SuperAttack2Button.h"
#include "fights/boss_fight/SuperAttackButton.h"
#include "fights/boss_fight/webMoved.h"
#include "fights/final_fight/AAllFightBossController.h"
#include "fights/final_fight/AllFightController.h"
#include "fights/final_fight/ColourController.h"
#include "fights/final_fight/DragablePersAllFight.h"
#include "fights/final_fight/DropPesonResiverAllFight.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/Vibration.h"
#include "framework/tutorial/Tap.h"
#include "game/data/PoolManager.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"
#include "game/flow/SceneLoader.h"

namespace tw = engine::tween;
using Self = AHeroFight;
using Audio = KWB::Audio::AudioControllerBase;

namespace {

void PlayFx(const std::string& name, bool loop = false) {
    KWB::AudioController::PlaySound(name, KWB::StreamGroup::FX, 1, loop);
}

/// The aura raises no drain events in these two fights.
bool AuraSilentScene() {
    const KWB::Scenes s = KWB::SceneLoader::GetTargetScene();
    return s == KWB::Scenes::Fight_Spider || s == KWB::Scenes::Fight_Flower;
}

} // namespace

// Subscriptions.

AHeroFight::Binding AHeroFight::Bind(Sub s) {
    // One table serves both Listen and Drop, so they build equal delegates. A pointer to a virtual
    // method such as Hit still calls the costume's override.
    switch (s) {
    case Sub::Hit:
        return {&Fight_Controller::UserTappedEmpty, &Self::Hit};
    case Sub::OnAura:
        return {&AuraButton::OnButtonAuraDown, &Self::OnAura};
    case Sub::OffAura:
        return {&AuraButton::OnButtonAuraUp, &Self::OffAura};
    case Sub::Huk1:
        return {&SuperAttackButton::OnButtonSuperDown, &Self::Huk1};
    case Sub::Huk2:
        return {&SuperAttack2Button::OnButtonSuperDown, &Self::Huk2};
    case Sub::BossWin:
        return {&Fight_Controller::BossWin, &Self::OnBossWin};
    case Sub::HeroWin:
        return {&Fight_Controller::HeroWin, &Self::OnHeroWin};
    case Sub::Stream:
        return {&Fight_Controller::StreamInPlayer, &Self::ReactInStream};
    case Sub::Go:
        return {&Fight_Controller::StreamStopInPlayer, &Self::Go};
    case Sub::Fall:
        return {&ABullet_fight::ShotInPlayer, &Self::Fall};
    case Sub::Web:
        return {&webMoved::ShotInPlayer, &Self::WebOn};
    case Sub::Strip:
        return {&C_StripMove::ShotInPlayer, &Self::StripOn};
    case Sub::Return:
        return {&AllFightController::ReturnHero, &Self::ReturnParentInPosition};
    case Sub::Pos:
        return {&DropPesonResiverAllFight::TakePos, &Self::On_TakePos};
    }
    return {&Shot, &Self::Hit};
}

void AHeroFight::Listen(Sub s) {
    const Binding b = Bind(s);
    const Callback h(this, b.method);
    if (!b.event->Contains(h)) *b.event += h;
}

void AHeroFight::Drop(Sub s) {
    const Binding b = Bind(s);
    // Loops until Remove finds nothing, so dropping a handler that is not subscribed is harmless.
    while (b.event->Remove(Callback(this, b.method))) {
    }
}

void AHeroFight::DropAll() {
    // Counts up to Pos, so Pos has to stay the last value of Sub; a value added after it would be
    // neither subscribed in Awake nor dropped here.
    for (int s = 0; s <= static_cast<int>(Sub::Pos); ++s)
        Drop(static_cast<Sub>(s));
}

void AHeroFight::DropEnded() {
    const bool standsAgain = InAllFight();
    for (int i = 0; i <= static_cast<int>(Sub::Pos); ++i) {
        const auto s = static_cast<Sub>(i);
        // Return and Pos survive only in the final fight, where the hero gets up and his card can
        // still change slots.
        if (standsAgain && (s == Sub::Return || s == Sub::Pos)) continue;
        Drop(s);
    }
}

void AHeroFight::DropAllIfFinished() {
    if (finish) DropEnded();
}

bool AHeroFight::InAllFight() {
    auto* game = C_Game_Controller::Instance();
    if (!game || !game->isAllFight) return false;
    if (AllFightController::Instance()) return true;
    if (!m_warnedNoController) {
        m_warnedNoController = true;
        engine::Log::Warning("AHeroFight: " + gameObject()->name() +
                             " finds the final fight's flag set without its controller and ignores it");
    }
    return false;
}

// Creation and start.

void AHeroFight::Awake() {
    collider = GetComponent<engine::Collider2D>();
    rb = GetComponent<engine::Rigidbody2D>();
    startPos = transform()->position();
    // Taken before any super attack can shrink the figure, since GrowBack uses it as the target
    // scale.
    if (animatorSkeleton) m_skeletonScale = animatorSkeleton->transform()->localScale();
    for (int s = 0; s <= static_cast<int>(Sub::Pos); ++s)
        Listen(static_cast<Sub>(s));
    // A figure made for a card already in its slot heard no TakePos of that drop.
    if (auto* card = GetComponentInParent<ColourController>()) IDpos = card->IDpos;
}

void AHeroFight::Start() {
    const engine::Vector3 p = transform()->position();
    // The hint's point is worked out once: a hero standing at y 1 gets it at y 3, and it does not
    // follow him later.
    auto tap = std::make_shared<Tap>(engine::Vector3(p.x, p.y + 2, 0), false);
    tap->SetLoops(-1);
    finger = std::make_unique<KWB_Tutorials::FingerTutorial>(tap);
}

void AHeroFight::OnDisable() {
    // The events are static and outlive the hero, so a handler left in them would still be called
    // after he is gone.
    DropAll();
}

void AHeroFight::OnDestroy() {
    DropAll();
    // A fight left during a super attack must not slow the next scene.
    if (hukInProcess) engine::Time::timeScale(1);
}

// Helpers.

std::shared_ptr<engine::TrackEntry> AHeroFight::Play(std::string_view name, bool loop, float speed) {
    if (!animatorSkeleton) return nullptr;
    auto e = animatorSkeleton->animationState().SetAnimation(0, name, loop);
    if (e) e->timeScale(speed);
    return e;
}

float AHeroFight::Length(const std::shared_ptr<engine::TrackEntry>& entry) {
    if (!entry) return 0;
    // An entry of 1.2 s at speed 3 gives 0.4 s. A speed of zero or less falls back to the plain
    // duration, which avoids dividing by zero.
    return entry->timeScale() > 0 ? entry->duration() / entry->timeScale() : entry->duration();
}

bool AHeroFight::CloudFight() {
    auto* game = C_Game_Controller::Instance();
    return game && game->currentBoss == Bosses::CloudMonster;
}

void AHeroFight::KillHitCall() {
    CancelInvoke("IdleAnimState");
    // The cancelled IdleAnimState would have cleared the flag; without this line it would stay
    // set.
    hitInProcess = false;
}

void AHeroFight::KillFallAndHit() {
    CancelInvoke("AfterFallAnimState");
    KillHitCall();
}

void AHeroFight::IdleAnimState() {
    Play("Idle", true);
    hitInProcess = false;
}

void AHeroFight::ResetHitState(float delay) {
    // The call is made by name, and KillHitCall cancels it by the same string, so renaming the
    // method means changing both.
    Invoke("IdleAnimState", delay);
}

void AHeroFight::StopTimer() {
    timer = 0;
    startTimer = false;
}

// Aura.

void AHeroFight::OnAura() {
    if (auraIsactive) return;
    // A pending AfterFallAnimState would renew Hit and replace the aura's pose in the middle of
    // the aura, so it has to go first.
    KillFallAndHit();
    StopHit();
    PlayFx("aura", true);
    Drop(Sub::Hit);
    if (CloudFight()) {
        Audio::StopSound("hit-electric-remade");
        if (particleLighting) particleLighting->SetActive(false);
    }
    Play("ProtectInAura", true);
    auraIsactive = true;
    Fight_Controller::isAuraActive = true;
    if (collider) collider->enabled(false);
    if (aura) aura->SetActive(true);
    Drop(Sub::Fall);
    if (!AuraSilentScene()) AuraActive.Raise();
}

void AHeroFight::OffAura() {
    // Makes the call harmless when no aura is up, which OnBossWin relies on.
    if (!auraIsactive) return;
    KillHitCall();
    Audio::StopSound("aura");
    Play("Idle", true);
    Listen(Sub::Hit);
    auraIsactive = false;
    Fight_Controller::isAuraActive = false;
    if (collider) collider->enabled(true);
    if (aura) aura->SetActive(false);
    Listen(Sub::Fall);
    if (!AuraSilentScene()) AuraDisactive.Raise();
    DropAllIfFinished();
}

// Monster shots and streams.

void AHeroFight::Fall() {
    KillFallAndHit();
    StopHit();
    KWB::Vibration::Vibrate(30);
    // Taps stay off until AfterFallAnimState renews them, or until a super attack torn off below
    // does so through BackToStart.
    Drop(Sub::Hit);
    PlayFx(CloudFight() ? "throu_electric-short" : "padaet 1");
    auto* game = C_Game_Controller::Instance();
    // When the fight already counts as lost, this knock goes straight to the losing sequence
    // instead of getting up again.
    if (game && game->boss_is_win) {
        OnBossWin();
    } else {
        Invoke("AfterFallAnimState", Length(Play("weight_hit", false)));
    }
    if (hukInProcess) {
        // Both flags are cleared before the abort, because BackToStart's completion would
        // otherwise resume the web or stream pose over the fall.
        webInHero = false;
        streamActive = false;
        TearOffHuk();
    }
}

void AHeroFight::AfterFallAnimState() {
    // If a stream is still on when the hero gets up, he goes into its pose and Hit stays dropped;
    // Go renews it when the stream stops.
    if (Fight_Controller::isStreamActive) {
        StreamReaction();
    } else {
        Listen(Sub::Hit);
        Play("Idle", true);
    }
    DropAllIfFinished();
}

void AHeroFight::StreamReaction() {
    if (CloudFight()) {
        // The sound loops and the lightning stays on until Go or OnAura stops them.
        PlayFx("hit-electric-remade", true);
        Play("shut_lighting", true);
        if (particleLighting) particleLighting->SetActive(true);
    } else {
        Play("Protect", true);
    }
}

void AHeroFight::ReactInStream() {
    KillFallAndHit();
    StopHit();
    if (hukInProcess)
        TearOffHuk();
    else
        StreamReaction();
}

void AHeroFight::Go() {
    // Under an aura the stream's end changes nothing: OnAura has already silenced the lightning,
    // and OffAura will restore the idle pose and the taps.
    if (auraIsactive) return;
    Play("Idle", true);
    if (CloudFight()) {
        Audio::StopSound("hit-electric-remade");
        if (particleLighting) particleLighting->SetActive(false);
    }
    // Tapping comes back with the stream's end unless something else holds the hero.
    if (!webInHero && !stripInHero && !hukInProcess) Listen(Sub::Hit);
    DropAllIfFinished();
}

// Web.

void AHeroFight::WebOn() {
    KillFallAndHit();
    StopHit();
    if (auraIsactive || webInHero) return;
    // Set before the abort, so that the completion of the return move finds it and starts the web
    // animation there.
    webInHero = true;
    if (hukInProcess)
        TearOffHuk();
    else
        WebOnAnimState();
}

void AHeroFight::WebOnAnimState() {
    // Without this the end of a real stream would play Idle over the web animation.
    Drop(Sub::Go);
    Drop(Sub::OnAura);
    Drop(Sub::OffAura);
    // Marks the hero as held: CanSuperAttack refuses while it is set, and AfterFallAnimState does
    // not renew Hit.
    Fight_Controller::isStreamActive = true;
    CanCreateBulletFalse.Raise();
    WebInHero.Raise();
    const float length = Length(Play("remove_web", false));
    // The animation's length is the length of the hold; a name that is not found gives 0 and so an
    // almost immediate release.
    engine::Ref<Self> self(this);
    GameTweens::DelayedCall(length, [self] {
        if (!self) return;
        self->WebOffMain();
        self->Play("Idle", true);
    }).WithTarget(this);
}

// Mirrors WebOnAnimState: what is dropped there has to be renewed here, and both shared flags and
// event pairs are closed. The last call undoes the renewals if the fight ended during the hold.
void AHeroFight::WebOffMain() {
    webInHero = false;
    Listen(Sub::Go);
    Listen(Sub::OnAura);
    Listen(Sub::OffAura);
    Fight_Controller::isStreamActive = false;
    CanCreateBulletTrue.Raise();
    WebFreeOutHero.Raise();
    DropAllIfFinished();
}

// Vine.

void AHeroFight::StripOn() {
    KillFallAndHit();
    StopHit();
    if (auraIsactive || stripInHero) return;
    // The hint waits 3 s and so appears only if the hero is still tied by then; OnMouseDown stops
    // the wait by the same name.
    StartCoroutine("StartFinger");
    stripInHero = true;
    if (hukInProcess)
        TearOffHuk();
    else
        StripOnAnimState();
}

engine::Routine AHeroFight::StartFinger() {
    co_await engine::WaitForSeconds(3);
    if (finger) finger->Play();
}

// Unlike the web, the vine has no timer: it holds until OnMouseDown. Fall is dropped as well, so
// monster shots cannot knock a tied hero down.
void AHeroFight::StripOnAnimState() {
    Drop(Sub::Go);
    Drop(Sub::OnAura);
    Drop(Sub::Fall);
    Fight_Controller::isStreamActive = true;
    streamActive = true;
    CanCreateBulletFalse.Raise();
    WebInHero.Raise();
    Invoke("InStripIdleAnimState", Length(Play("tied", false)));
}

void AHeroFight::InStripIdleAnimState() {
    Play("tied_idel", true);
}

void AHeroFight::OnMouseDown() {
    if (!stripInHero) return;
    StopCoroutine("StartFinger");
    if (finger) finger->Hide();
    // A tap can come while an aborted super attack is still sliding back; with the flag cleared,
    // the completion no longer ties him.
    stripInHero = false;
    // A tap during the first tying animation would otherwise be followed by the tied loop on a
    // free hero.
    CancelInvoke("InStripIdleAnimState");
    KillHitCall();
    Listen(Sub::Fall);
    Play("Idle", true);
    // The splash goes back to its pool after 1 s; the Ref covers the case that it is destroyed
    // before then.
    if (engine::GameObject* splash = PoolManager::GetObject("SpikyExplosion", transform()->position())) {
        engine::Ref<engine::GameObject> s(splash);
        GameTweens::DelayedCall(1, [s] {
            if (!s) return;
            if (auto* p = s->GetComponent<PoolObject>())
                p->ReturnToPool();
            else
                s->SetActive(false);
        });
    }
    Listen(Sub::Go);
    Listen(Sub::OnAura);
    Fight_Controller::isStreamActive = false;
    streamActive = false;
    CanCreateBulletTrue.Raise();
    WebFreeOutHero.Raise();
    DropAllIfFinished();
}

// Super attacks.

bool AHeroFight::CanSuperAttack() const {
    return !auraIsactive && !hukInProcess && !stripInHero && !webInHero && !Fight_Controller::isStreamActive;
}

void AHeroFight::Huk1() {
    if (!CanSuperAttack()) return;
    // Set only after the check, because CanSuperAttack itself refuses when the flag is on.
    hukInProcess = true;
    StartSuperAttack(SuperAttack1);
    DelayAddRBVelosity();
}

void AHeroFight::DelayAddRBVelosity() {
    Play("huck_idel", true, 3);
    if (!rb) return;
    // Forces do not move a kinematic body, so the type changes before the push. An impulse of 70
    // on a body of mass 10 adds 7 units per second to the right.
    rb->bodyType(engine::RigidbodyType2D::Dynamic);
    rb->AddForce({70, 0}, engine::ForceMode2D::Impulse);
}

bool AHeroFight::Huk2Frame() {
    if (!CanSuperAttack()) return false;
    // Unlike Huk1, this leaves hukInProcess as it is; Fall, ReactInStream, WebOn and StripOn abort
    // only an attack that has that flag set.
    StartSuperAttack(SuperAttack2);
    return true;
}

void AHeroFight::StartSuperAttack(engine::Event<>& started) {
    // Raised although no aura is shown; BackToStart's completion raises the matching
    // AuraDisactive.
    AuraActive.Raise();
    started.Raise();
    KillFallAndHit();
    StopHit();
    if (ghost) ghost->ghostingEnabled = true;
    Drop(Sub::Hit);
    Drop(Sub::OnAura);
    Drop(Sub::OffAura);
    // At 0.6, one second of game time lasts about 1.67 real seconds. BackToStart, OnFinish and
    // OnDestroy put it back to 1.
    engine::Time::timeScale(0.6f);
}

void AHeroFight::Attack2Finished() {
    SuperAttack2Finish.Raise();
}

void AHeroFight::GrowBack() {
    if (!animatorSkeleton) return;
    GameTweens::Join(tw::Scale(animatorSkeleton->transform(), m_skeletonScale, 0.1f));
}

// Brings the hero home from a super attack. An aborted one restores time and the ghost trail at
// once and resumes what interrupted it; a normal one keeps both until the move is done. Taps and
// aura are renewed immediately in either case.
void AHeroFight::BackToStart(bool aborted, bool backScale) {
    Listen(Sub::Hit);
    Listen(Sub::OnAura);
    Listen(Sub::OffAura);
    if (aborted) {
        engine::Time::timeScale(1);
        if (ghost) ghost->ghostingEnabled = false;
    }
    if (rb) {
        rb->bodyType(engine::RigidbodyType2D::Kinematic);
        // A kinematic body keeps its velocity: the flight must stop here.
        rb->velocity({0, 0});
    }
    // A vanished hero slides back at scale zero, unseen, and grows again only once he has arrived.
    if (backScale && animatorSkeleton) animatorSkeleton->transform()->localScale({0, 0, 0});
    engine::Ref<Self> self(this);
    auto move = GameTweens::Join(tw::Move(transform(), startPos, 0.1f));
    // Three times the speed turns the 0.1 s move into about 0.033 s on the tween's clock, which
    // offsets the slowed time.
    if (!aborted) move.WithTimeScale(3);
    move.OnComplete([self, aborted, backScale] {
        if (!self) return;
        AuraDisactive.Raise();
        if (aborted) {
            self->GrowBack();
            // The first flag set wins: web, then stream, then vine. With none set no pose is
            // started here, which leaves a fall animation running.
            if (self->webInHero)
                self->WebOnAnimState();
            else if (self->streamActive)
                self->StreamReaction();
            else if (self->stripInHero)
                self->StripOnAnimState();
            return;
        }
        engine::Time::timeScale(1);
        if (self->ghost) self->ghost->ghostingEnabled = false;
        if (backScale) self->GrowBack();
        // A stream may have begun during the flight, so the pose follows the shared flag at the
        // moment of arrival.
        self->Play(Fight_Controller::isStreamActive ? "Protect" : "Idle", true);
    });
    // Cleared without waiting for the move, so a web or stream that arrives meanwhile acts
    // directly instead of aborting a second time.
    hukInProcess = false;
    DropAllIfFinished();
}

void AHeroFight::StandBack(bool backScale) {
    BackToStart(false, backScale);
}

void AHeroFight::TearOffHuk() {
    BackToStart(true, false);
}

// The end of the fight.

void AHeroFight::OnHeroWin() {
    StopHit();
    Play("heroic_idle", true);
    // A winner drops even the card events that DropEnded would keep in the final fight.
    DropAll();
    StopAllCoroutines();
    OnFinish();
}

void AHeroFight::OnBossWin() {
    // Has to come before DropEnded, since it renews Hit and Fall while the hero does not yet count
    // as finished.
    OffAura();
    KillHitCall();
    StopHit();
    const bool allFight = InAllFight();
    if (allFight) {
        SetDestroyAll();
        if (auto* drag = GetComponentInParent<DragablePersAllFight>()) drag->candrug = false;
    }
    const float length = Length(Play("sit_after_hit", false));
    HeroFall.Raise();
    if (allFight) {
        engine::Ref<Self> self(this);
        // An Invoke would be wiped by the CancelInvoke in OnFinish below; the tween call survives
        // it and lets the hero stand up.
        GameTweens::DelayedCall(length, [self] {
            if (!self) return;
            self->Play("Idle", true);
            self->StandUpAndGoFight();
        }).WithTarget(this);
    } else if (animatorSkeleton) {
        animatorSkeleton->animationState().AddAnimation(0, "Idle", true, 0);
    }
    DropEnded();
    StopAllCoroutines();
    OnFinish();
}

void AHeroFight::OnFinish() {
    // From here on DropAllIfFinished undoes each renewal that a late callback still makes.
    finish = true;
    StopAllCoroutines();
    CancelInvoke();
    // The fight can end in the middle of a super attack, with time still slowed.
    engine::Time::timeScale(1);
    if (KWB::SceneLoader::GetTargetScene() == KWB::Scenes::Fight_Flower && finger) finger->Hide();
}

// The final fight.

void AHeroFight::SetDestroyAll() {
    destroyAll = true;
    if (AllFightController* fight = AllFightController::Instance()) {
        // Keeps at most one slot paused per hero. If slot 2 was paused and his card now stands in
        // slot 4, 2 is released before 4 is paused.
        if (m_pausedSlot >= 0 && m_pausedSlot != IDpos) fight->DeletePossInPause(m_pausedSlot);
        m_pausedSlot = IDpos;
        fight->AddPossInPause(IDpos);
    }
}

void AHeroFight::StandUpAndGoFight() {
    if (!InAllFight()) return;
    // Releases the remembered slot and not IDpos, which may have changed while he was down.
    // InAllFight above guarantees that the controller exists.
    if (m_pausedSlot >= 0) AllFightController::Instance()->DeletePossInPause(m_pausedSlot);
    m_pausedSlot = -1;
    if (auto* drag = GetComponentInParent<DragablePersAllFight>()) drag->candrug = true;
    destroyAll = false;
}

void AHeroFight::ReturnParentInPosition() {
    auto* card = GetComponentInParent<ColourController>();
    if (!card) return;
    card->ReturnToUpPosition();
    card->startParentRoad.reset();
    card->startParentUp.reset();
}

void AHeroFight::On_TakePos() {
    PlayFx("click");
    // The event does not say which card moved, so the hero reads his own card's slot again
    // whenever it is raised.
    if (auto* card = GetComponentInParent<ColourController>()) IDpos = card->IDpos;
}

void AHeroFight::CountReturnTimer(int limit) {
    if (!startTimer) return;
    // With a limit of 3, the first two counted frames return here and the third allows the return.
    if (++timer < limit) return;
    timer = 0;
    startTimer = false;
    canReturn = true;
}

void AHeroFight::HandleFixedUpdate(std::string_view targetTag, float yOffset) {
    auto* game = C_Game_Controller::Instance();
    if (!game || !game->isAllFight) return;
    auto* card = GetComponentInParent<ColourController>();
    // Only a card standing on a slot acts; a figure without a card, or one still being moved,
    // casts no ray.
    if (!card || !card->isStandOnPos || !InAllFight()) return;
    const engine::Vector3 p = transform()->position();
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({p.x + 3, p.y + yOffset}, {1, 0});
    // An empty lane neither starts nor resets the return timer.
    if (!hit) return;
    engine::GameObject* other = hit.collider->gameObject();
    const std::string& tag = other->tag();
    // A hero who is down does not shoot: each step removes at most the first small monster his ray
    // meets, and the return timer is left alone.
    if (destroyAll) {
        const bool smallMonster =
            tag == "Water" || tag == "Cloud" || tag == "Slime" || tag == "Lava" || tag == "Flower";
        if (smallMonster)
            if (auto* monster = other->GetComponent<AAllFightBossController>()) monster->DestroyHimself();
        return;
    }
    if (tag == targetTag) {
        // Seeing a target restarts the countdown from zero, so only an unbroken stretch without
        // one can send the card back.
        StopTimer();
        card->startHit = true;
        hitdestination = engine::Ref<engine::GameObject>(other);
        const float now = engine::Time::fixedTime();
        // Ten steps of 0.02 s are 0.2 s, whatever the clock's rounding.
        if (now - lastTime + 1e-4f >= timeInterval) {
            HitAllFight();
            lastTime = now;
        }
        return;
    }
    startTimer = true;
    // The card goes back only if it has aimed at a target before; one that has not yet met its own
    // monster stays in its slot.
    if (canReturn && card->startHit) {
        card->startHit = false;
        ReturnParentInPosition();
    }
}
