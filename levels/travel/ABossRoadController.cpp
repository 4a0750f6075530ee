/*
 * Plays skeleton animations on track 0 in endless routines, where each step starts one animation
 * and sleeps for the length PlayOnce reports. The monsters take their names from a table row, and
 * MonsterInRoadController takes them from its own fields.
 */
#include "levels/travel/ABossRoadController.h"

#include "engine/core/GameObject.h"

namespace {

/// An animation that cannot play (unknown name, no data) still waits, so the routine never spins.
constexpr float kFallbackWait = 1;

float PlayOnce(engine::SkeletonAnimation* skeleton, const std::string& name) {
    if (!skeleton) return kFallbackWait;
    engine::AnimationState& state = skeleton->animationState();
    state.SetAnimation(0, name, false);
    auto current = state.GetCurrent(0);
    const float d = current ? current->duration() : 0;
    return d > 0 ? d : kFallbackWait;
}

} // namespace

void ABossRoadController::SetWalkAnim() {
    if (m_anims.walk && animator) animator->animationState().SetAnimation(0, m_anims.walk, true);
}

// idle1 and idle2 must not be null, as they become a std::string here; only walk may be.
float ABossRoadController::playOnce(const char* name) {
    return PlayOnce(animator.get(), name);
}

engine::Routine ABossRoadController::RandIdleAnim() {
    for (;;) {
        co_await engine::WaitForSeconds(playOnce(m_anims.idle1));
        co_await engine::WaitForSeconds(playOnce(m_anims.idle2));
    }
}

// Call it once while the routine runs: a second call would start another routine competing for
// track 0.
void ABossRoadController::SetIdleAnim() {
    StartCoroutine(RandIdleAnim());
}

void MonsterInRoadController::Start() {
    animator = GetComponent<engine::SkeletonAnimation>();
    StartCoroutine(play());
}

void MonsterInRoadController::OnDisable() {
    StopAllCoroutines();
}

engine::Routine MonsterInRoadController::play() {
    for (;;) {
        delay = PlayOnce(animator.get(), animName1);
        co_await engine::WaitForSeconds(delay);
        delay = PlayOnce(animator.get(), animName2);
        co_await engine::WaitForSeconds(delay);
    }
}
