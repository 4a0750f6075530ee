/*
 * Runs a monster's attacks from the data in its table row. Start begins the roar loop and the
 * repeating GoBullet, which rolls between a thrown pooled shot and a stream. GoStream and GoWater
 * are the two kinds of stream, and both end in StopStream. canCreateBullet is the gate they share:
 * a running stream closes it, which silences GoBullet, and StopStream opens it again. m_streams
 * keeps the stream objects that are out, so StopAllInvoke can return them even when their routines
 * never finish.
 */
#include "fights/boss_fight/MonsterFightFamily.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "fights/boss_fight/Fight_Controller.h"
#include "fights/boss_fight/MonsterFightSound.h"
#include "framework/bridges/AnalyticsManager.h"
#include "game/data/PoolManager.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"

#include <algorithm>
#include <memory>

using Audio = KWB::Audio::AudioControllerBase;
using monster_fight::PlayFx;

namespace {

/// The tween id of a pending stream start.
constexpr int kStreamStartId = 1;

} // namespace

// Accepts null, as a stream's object may be gone by the time it is returned.
void ReturnPooled(engine::GameObject* obj) {
    if (!obj) return;
    if (auto* p = obj->GetComponent<PoolObject>())
        p->ReturnToPool();
    else
        obj->SetActive(false);
}

void MonsterFightFamily::Missing(const std::string& what) {
    // The insert fails for a text already reported, so a problem met on each roll is logged once
    // and not every few seconds.
    if (!m_reported.insert(what).second) return;
    engine::Log::Error(gameObject()->name() + ": " + what);
}

bool MonsterFightFamily::HasPool(std::string_view name, std::string_view what) {
    if (const auto& pools = PoolManager::pools())
        for (const auto& part : *pools)
            if (part.name == name && part.ferula) return true;
    Missing("no pool \"" + std::string(name) + "\"; the " + std::string(what) + " is skipped");
    return false;
}

void MonsterFightFamily::Play(std::string_view name, bool loop) {
    // An empty name in the row means no such animation: the current one simply goes on.
    if (animator && !name.empty()) animator->animationState().SetAnimation(0, name, loop);
}

void MonsterFightFamily::Start() {
    KWB::AnalyticsManager::Log(std::string(Fight_Controller::AnalyticsName(row().boss)), "Start level");
    auto* game = C_Game_Controller::Instance();
    StartAttacks(game && game->hero_is_win);
}

void MonsterFightFamily::StartAttacks(bool heroWon) {
    StartCoroutine("MonsterScream");
    // After a win by the hero the monster still roars but never attacks.
    if (!heroWon) InvokeRepeating("GoBullet", row().firstRoll, row().rollPeriod);
}

engine::Routine MonsterFightFamily::MonsterScream() {
    for (;;) {
        PlayFx(row().roar);
        co_await engine::WaitForSeconds(15);
    }
}

void MonsterFightFamily::GoBullet() {
    if (!canCreateBullet) return;
    res = engine::Random::Range(0, 100);
    // The throw's kind is drawn before the attack is chosen, so it is ready if a stream roll is
    // turned down.
    const int k = engine::Random::Range(0, 3);
    switch (AttackFor(res)) {
    case Attack::Stream:
        // True means the roll is used up, even if no stream came of it; false makes it an ordinary
        // throw.
        if (StreamRoll()) break;
        Throw(k);
        break;
    case Attack::Throw:
        Throw(k);
        break;
    case Attack::None:
        break;
    }
}

bool MonsterFightFamily::StreamRoll() {
    if (!gameObject()->activeInHierarchy()) return true;
    switch (row().stream) {
    case MonsterStream::Delayed:
        StartCoroutine("GoStream");
        break;
    case MonsterStream::Immediate:
        StartCoroutine("GoWater");
        break;
    default:
        break;
    }
    return true;
}

// The row decides when sound and animation play: here, or only in Launch once the shot is known to
// have a body. A delayed throw holds its sound back until the shot leaves.
void MonsterFightFamily::Throw(int k) {
    const MonsterFamilyRow& r = row();
    if (!r.soundOnBody && r.throwDelay <= 0) PlayFx(r.throwSound);
    if (!r.animationOnBody) {
        Play(r.throwAnimation, false);
        if (!r.throwReturn.empty() && animator) {
            float length = 0;
            // The length of the animation just started, after which the return animation loops.
            // With no current entry it stays 0 and the return follows without a wait.
            if (auto e = animator->animationState().GetCurrent(0)) length = e->duration();
            engine::Ref<MonsterFightFamily> self(this);
            GameTweens::DelayedCall(
                length,
                [self] {
                    if (self) self->Play(self->row().throwReturn, true);
                },
                true)
                .WithTarget(this);
        }
    }
    if (r.throwDelay <= 0) return Launch(k);
    // The delayed throw keeps the roll's kind and does not look at canCreateBullet again.
    engine::Ref<MonsterFightFamily> self(this);
    GameTweens::DelayedCall(
        r.throwDelay,
        [self, k] {
            if (!self) return;
            PlayFx(self->row().throwSound);
            self->Launch(k);
        },
        true)
        .WithTarget(this);
}

void MonsterFightFamily::Launch(int k) {
    const MonsterFamilyRow& r = row();
    // Rows that name neither template draw one of the two for each throw.
    engine::GameObject* shot = r.templates == MonsterTemplates::First    ? TemplateBulletName1.get()
                               : r.templates == MonsterTemplates::Second ? TemplateBulletName2.get()
                               : engine::Random::Range(0, 2) == 0        ? TemplateBulletName1.get()
                                                                         : TemplateBulletName2.get();
    if (!shot) return Missing("a shot template is not set; the throw is skipped");
    engine::Transform* from = throwPoint();
    if (!from) return Missing("the throw's start point is not set; the throw is skipped");
    if (!HasPool(shot->name(), "throw")) return;
    engine::GameObject* taken = PoolManager::GetObject(shot->name(), from->position());
    if (!taken) return;
    bullet = taken;
    auto* body = taken->GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    if (r.animationOnBody) Play(r.throwAnimation, false);
    if (r.soundOnBody) PlayFx(r.throwSound);
    if (r.kindLog == MonsterKindLog::Every || (r.kindLog == MonsterKindLog::AboveZero && k > 0))
        engine::Log::Info(std::to_string(k));
    // The clamp keeps the index inside the three throws of a row, whatever kind is passed in.
    const MonsterThrow& t = r.throws[static_cast<std::size_t>(std::clamp(k, 0, 2))];
    // A pooled shot keeps the velocity it had when it went back: each throw starts from rest.
    body->velocity({0, 0});
    body->angularVelocity(0);
    body->AddForce({0, t.up});
    body->AddForce(t.side);
}

engine::Routine MonsterFightFamily::GoStream() {
    if (!canCreateBullet) co_return;
    // Each stream returns the object it took, so a second stream never leaves the first on screen.
    auto own = std::make_shared<engine::Ref<engine::GameObject>>();
    // Both values are shared with the delayed call, which may still hold them after this routine's
    // frame is gone.
    auto started = std::make_shared<bool>(false);
    engine::Ref<MonsterFightFamily> self(this);
    engine::tween::Tweens::DelayedCall(1,
                                       [self, own, started] {
                                           if (!self) return;
                                           *own = self->StreamStart();
                                           *started = own->isSet();
                                       })
        .WithId(kStreamStartId)
        .WithTarget(this);
    // The wait includes the 1 second before the start, so the stream itself lasts about 4 seconds.
    co_await engine::WaitForSeconds(5);
    // False when StreamStart found something missing; there is then no stream to end and no stop
    // event to post.
    if (!*started) co_return;
    Audio::StopSound(std::string(row().streamSound));
    StopStream(own->get(), false);
}

// Returns the object taken from the pool, or null if the stream was skipped. The flag, the event
// and the closed gate come only after the object is there, so a failed start leaves attacks
// running.
engine::GameObject* MonsterFightFamily::StreamStart() {
    const MonsterFamilyRow& r = row();
    engine::Transform* at = startPosStream.get();
    if (!at) {
        Missing("startPosStream is not set; the stream is skipped");
        return nullptr;
    }
    if (!HasPool(r.streamPool, "stream")) return nullptr;
    StopBackInIdle();
    Play(r.streamAnimation, true);
    PlayFx(r.streamSound, true);
    engine::GameObject* taken = PoolManager::GetObject(r.streamPool, at->position());
    if (!taken) return nullptr;
    keepStream(taken);
    m_streams.emplace_back(taken);
    // Raised before the event, because the controller's drain handler returns at once while the
    // flag is false.
    Fight_Controller::isStreamActive = true;
    PostEventStreamGo();
    canCreateBullet = false;
    return taken;
}

engine::Routine MonsterFightFamily::GoWater() {
    if (!canCreateBullet) co_return;
    const MonsterFamilyRow& r = row();
    engine::Transform* at = streamPoint();
    if (!at) {
        Missing("the stream point is not set; the stream is skipped");
        co_return;
    }
    if (!HasPool(r.streamPool, "stream")) co_return;
    StopBackInIdle();
    if (!r.raiseFirst) PlayFx(r.streamSound, true);
    Fight_Controller::isStreamActive = true;
    PostEventStreamGo();
    canCreateBullet = false;
    if (r.raiseFirst) PlayFx(r.streamSound, true);
    // An empty result does not end the stream: it still runs its 5 seconds, only without an
    // object.
    engine::Ref<engine::GameObject> own(PoolManager::GetObject(r.streamPool, at->position()));
    if (own) {
        keepStream(own.get());
        m_streams.push_back(own);
    }
    Play(r.streamAnimation, true);
    co_await engine::WaitForSeconds(5);
    if (!r.raiseFirst) Audio::StopSound(std::string(r.streamSound));
    StopStream(own.get(), false);
}

// Ends a stream and gives back either the caller's own object or, with all set, every one that is
// out. The row's returnFirst picks whether the objects go back before or after the end animation
// and the event.
void MonsterFightFamily::StopStream(engine::GameObject* own, bool all) {
    const MonsterFamilyRow& r = row();
    const auto giveBack = [&] {
        for (auto it = m_streams.begin(); it != m_streams.end();) {
            // The test of own keeps a null argument from matching handles whose object has already
            // gone.
            if (all || (own && it->get() == own)) {
                ReturnPooled(it->get());
                it = m_streams.erase(it);
            } else {
                ++it;
            }
        }
    };
    if (r.returnFirst) {
        Audio::StopSound(std::string(r.streamSound));
        giveBack();
        canCreateBullet = true;
        Fight_Controller::isStreamActive = false;
        Play(r.streamEndAnimation, true);
        PostEventStreamStop();
        return;
    }
    Play(r.streamEndAnimation, true);
    Audio::StopSound(std::string(r.streamSound));
    Fight_Controller::isStreamActive = false;
    PostEventStreamStop();
    giveBack();
    canCreateBullet = true;
}

void MonsterFightFamily::DelayedStopStream() {
    StopStream(nullptr, true);
}

// A start still pending is killed first, or it would open a new stream after the fight. Stopping
// the routines then keeps a waiting GoStream or GoWater from ending its stream a second time.
void MonsterFightFamily::StopAllInvoke() {
    ABossFight::StopAllInvoke();
    StopCoroutine("MonsterScream");
    if (row().stream == MonsterStream::Delayed) engine::tween::Tweens::Kill(kStreamStartId);
    DelayedStopStream();
    StopAllCoroutines();
}

void MonsterFightFamily::HitAnim() {
    Play(row().hit, false);
}

void MonsterFightFamily::HitSuperAnim() {
    Play(row().heavyHit, false);
}

void MonsterFightFamily::TalkAnim() {
    Play(row().talk, true);
}

void MonsterFightFamily::IdleAnim() {
    Play(row().idle, true);
}

void MonsterFightFamily::WalkAnim() {
    Play(row().walk, true);
}

// Uses the same event name as Start, so a fight's beginning and ending are logged together.
void MonsterFightFamily::logFinish(const char* message) {
    KWB::AnalyticsManager::Log(std::string(Fight_Controller::AnalyticsName(row().boss)), message);
}

void MonsterFightFamily::FinishSceneWin() {
    logFinish("Finish: WIN");
    if (row().logsEndings) engine::Log::Info("Event sended WINNER");
}

void MonsterFightFamily::FinishSceneFail() {
    logFinish("Finish: FAIL");
    if (row().logsEndings) engine::Log::Info("Event sended LOOSER");
}

void MonsterFightFamily::ExitLevel() {
    logFinish("Left level");
}
