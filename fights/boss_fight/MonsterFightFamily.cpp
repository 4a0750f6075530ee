#include "fights/boss_fight/MonsterFightFamily.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "fights/boss_fight/Fight_Controller.h"
#include "framework/audio/AudioController.h"
#include "framework/bridges/AnalyticsManager.h"
#include "game/data/PoolManager.h"
#include "game/flow/C_Game_Controller.h"

#include <algorithm>
#include <memory>

using Audio = KWB::Audio::AudioControllerBase;

namespace {

void PlayFx(std::string_view name, bool loop = false) {
    KWB::AudioController::PlaySound(std::string(name), KWB::StreamGroup::FX, 1, loop);
}

/// The tween id of a pending stream start.
constexpr int kStreamStartId = 1;

} // namespace

void MonsterFightFamily::Missing(const std::string& what) {
    if (!m_reported.insert(what).second) return;
    engine::Log::Error(gameObject()->name() + ": " + what);
}

void MonsterFightFamily::Start() {
    KWB::AnalyticsManager::Log(std::string(Fight_Controller::AnalyticsName(row().boss)), "Start level");
    StartCoroutine("MonsterScream");
    auto* game = C_Game_Controller::Instance();
    if (!game || !game->hero_is_win) InvokeRepeating("GoBullet", 1, 2);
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
    const int k = engine::Random::Range(0, 3);
    switch (AttackFor(res)) {
    case Attack::Stream:
        if (gameObject()->activeInHierarchy()) StartCoroutine("GoStream");
        break;
    case Attack::Throw:
        Throw(k);
        break;
    case Attack::None:
        break;
    }
}

void MonsterFightFamily::Throw(int k) {
    const MonsterFamilyRow& r = row();
    PlayFx(r.throwSound);
    if (animator) animator->animationState().SetAnimation(0, r.throwAnimation, false);
    engine::GameObject* shot =
        engine::Random::Range(0, 2) == 0 ? TemplateBulletName1.get() : TemplateBulletName2.get();
    if (!shot) return Missing("a shot template is not set; the throw is skipped");
    if (!start_pos) return Missing("start_pos is not set; the throw is skipped");
    engine::GameObject* taken = PoolManager::GetObject(shot->name(), start_pos->position());
    if (!taken) return Missing("no pool \"" + shot->name() + "\"; the throw is skipped");
    bullet = taken;
    auto* body = taken->GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    engine::Log::Info(std::to_string(k));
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
    co_await engine::WaitForSeconds(5);
    if (!*started) co_return;
    Audio::StopSound(std::string(row().streamSound));
    StopStream(own->get());
}

engine::GameObject* MonsterFightFamily::StreamStart() {
    const MonsterFamilyRow& r = row();
    if (!startPosStream) {
        Missing("startPosStream is not set; the stream is skipped");
        return nullptr;
    }
    StopBackInIdle();
    if (animator) animator->animationState().SetAnimation(0, r.streamAnimation, true);
    PlayFx(r.streamSound, true);
    engine::GameObject* taken = PoolManager::GetObject(r.streamPool, startPosStream->position());
    if (!taken) {
        Audio::StopSound(std::string(r.streamSound));
        IdleAnim();
        Missing("no pool \"" + std::string(r.streamPool) + "\"; the stream is skipped");
        return nullptr;
    }
    water = taken;
    m_streams.emplace_back(taken);
    Fight_Controller::isStreamActive = true;
    PostEventStreamGo();
    canCreateBullet = false;
    return taken;
}

void MonsterFightFamily::StopStream(engine::GameObject* own) {
    const MonsterFamilyRow& r = row();
    if (animator) animator->animationState().SetAnimation(0, r.streamEndAnimation, true);
    Audio::StopSound(std::string(r.streamSound));
    Fight_Controller::isStreamActive = false;
    PostEventStreamStop();
    for (auto it = m_streams.begin(); it != m_streams.end();) {
        if (!own || it->get() == own) {
            if (auto* obj = it->get()) {
                if (auto* p = obj->GetComponent<PoolObject>())
                    p->ReturnToPool();
                else
                    obj->SetActive(false);
            }
            it = m_streams.erase(it);
        } else {
            ++it;
        }
    }
    canCreateBullet = true;
}

void MonsterFightFamily::DelayedStopStream() {
    StopStream(nullptr);
}

void MonsterFightFamily::StopAllInvoke() {
    ABossFight::StopAllInvoke();
    StopCoroutine("MonsterScream");
    engine::tween::Tweens::Kill(kStreamStartId);
    DelayedStopStream();
    StopAllCoroutines();
}

void MonsterFightFamily::HitAnim() {
    if (animator) animator->animationState().SetAnimation(0, row().hit, false);
}

void MonsterFightFamily::HitSuperAnim() {
    if (animator) animator->animationState().SetAnimation(0, row().heavyHit, false);
}

void MonsterFightFamily::TalkAnim() {
    if (animator) animator->animationState().SetAnimation(0, row().talk, true);
}

void MonsterFightFamily::IdleAnim() {
    if (animator) animator->animationState().SetAnimation(0, row().idle, true);
}

void MonsterFightFamily::WalkAnim() {
    if (animator) animator->animationState().SetAnimation(0, row().walk, true);
}

void MonsterFightFamily::logFinish(const char* message) {
    KWB::AnalyticsManager::Log(std::string(Fight_Controller::AnalyticsName(row().boss)), message);
}

void MonsterFightFamily::FinishSceneWin() {
    logFinish("Finish: WIN");
}

void MonsterFightFamily::FinishSceneFail() {
    logFinish("Finish: FAIL");
}

void MonsterFightFamily::ExitLevel() {
    logFinish("Left level");
}
