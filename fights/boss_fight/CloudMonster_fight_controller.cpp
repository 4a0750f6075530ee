/*
 * The stream is a chain: StreamRoll calls GoStream, the approach tween ends in Strike, and a timed
 * call ends in DelayedStopStream. A tap reaches StopLighting through the static event and cuts the
 * chain short. GoStream lowers two flags: canCreateBullet rises again when the lightning is given
 * back, canCreateCloudSmall only when the cloud is gone. Untapped, that is after 5 + 3 = 8 s and 5
 * + 3 + 4 = 12 s.
 */
#include "fights/boss_fight/CloudMonster_fight_controller.h"

#include "engine/animation/TransformTweens.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Object.h"
#include "fights/boss_fight/C_SmallCloud.h"
#include "fights/boss_fight/Fight_Controller.h"
#include "game/data/PoolManager.h"
#include "game/flow/GameTweens.h"

namespace tw = engine::tween;
using Self = CloudMonster_fight_controller;

namespace {

/// The tween id of a small cloud flying in.
constexpr int kApproachId = 1;

} // namespace

void CloudMonster_fight_controller::OnEnable() {
    MonsterFightFamily::OnEnable();
    C_SmallCloud::ShotInCloud += Callback(this, &Self::StopLighting);
}

void CloudMonster_fight_controller::OnDisable() {
    MonsterFightFamily::OnDisable();
    C_SmallCloud::ShotInCloud -= Callback(this, &Self::StopLighting);
}

bool CloudMonster_fight_controller::StreamRoll() {
    if (!canCreateCloudSmall) return false;
    Play("reaction", false);
    if (gameObject()->activeInHierarchy()) GoStream();
    return true;
}

void CloudMonster_fight_controller::GoStream() {
    if (!canCreateBullet) return;
    // The checks come before the flags are lowered, so a skipped stream leaves the monster able to
    // throw and to roll again.
    if (!cloud) return Missing("the small cloud's template is not set; the stream is skipped");
    if (!start_pos || !startCloudSmallPos || !startPosStream)
        return Missing("a point of the small cloud is not set; the stream is skipped");
    if (!HasPool(row().streamPool, "stream")) return;
    canCreateBullet = false;
    canCreateCloudSmall = false;
    engine::GameObject* c = engine::Object::Instantiate(cloud.get(), start_pos->position(),
                                                        cloud->transform()->rotation(), nullptr);
    c->SetActive(true);
    cloudSmall = c;
    // The tween may finish after the monster is gone, so it holds a checked reference instead of a
    // bare this.
    engine::Ref<Self> self(this);
    tw::Move(c->transform(), startCloudSmallPos->position(), 5).WithId(kApproachId).OnComplete([self] {
        if (self) self->Strike();
    });
}

void CloudMonster_fight_controller::Strike() {
    engine::GameObject* l = PoolManager::GetObject(row().streamPool, startPosStream->position());
    lighting = l;
    m_lightingOut = l;
    Invoke("DelayedStopStream", 3);
    Fight_Controller::isStreamActive = true;
    PostEventStreamGo();
}

void CloudMonster_fight_controller::lightingBack() {
    Fight_Controller::isStreamActive = false;
    PostEventStreamStop();
    ReturnPooled(m_lightingOut.get());
    // Emptied after the return, so that a later call does not hand the same lightning back twice;
    // `lighting` still names it.
    m_lightingOut = {};
    canCreateBullet = true;
}

void CloudMonster_fight_controller::DelayedStopStream() {
    lightingBack();
    engine::GameObject* c = cloudSmall.get();
    if (!c) return;
    engine::Ref<Self> self(this);
    engine::Ref<engine::GameObject> leaving(c);
    // Holds this particular cloud, not the cloudSmall field, and tests it because a tap may
    // destroy it while it is flying off.
    const auto gone = [self, leaving] {
        if (leaving) engine::Object::Destroy(leaving.get());
        if (self) self->canCreateCloudSmall = true;
    };
    // An approach still running would pull against the flight out and could still end in Strike.
    tw::Tweens::KillTarget(c->transform());
    if (!stopCloudSmallPos) return gone();
    GameTweens::Join(tw::Move(c->transform(), stopCloudSmallPos->position(), 4)).OnComplete(gone);
}

// No flight out is needed here: the tapped cloud destroys itself after raising the event, so the
// next one may come at once.
void CloudMonster_fight_controller::StopLighting() {
    // A cloud tapped on its way in brings no lightning: its approach dies with it.
    if (cloudSmall) tw::Tweens::KillTarget(cloudSmall->transform());
    lightingBack();
    canCreateCloudSmall = true;
}

void CloudMonster_fight_controller::StopAllInvoke() {
    ABossFight::StopAllInvoke();
    StopCoroutine("MonsterScream");
    StopAllCoroutines();
    // The approach has to die first, or it could call Strike after the cleanup below.
    tw::Tweens::Kill(kApproachId);
    DelayedStopStream();
}
