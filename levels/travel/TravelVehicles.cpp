/*
 * Plays the finishing moves of the vehicles from their table rows and adds lane sorting and hit
 * reactions for the cars. A move usually starts an animation or a tween and leaves the next stage
 * to a delayed callback, which holds a Ref to the vehicle and gives up if that has become null.
 * Rows with one skeleton take a shorter path or skip the move. The playground background is
 * stopped while a vehicle performs and slowed once the hero runs on.
 */
#include "levels/travel/TravelVehicles.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "framework/audio/AudioController.h"
#include "framework/ui/GetScreen.h"
#include "game/flow/GameTweens.h"
#include "levels/playground/PlaygroundController.h"
#include "levels/travel/RoadController.h"

#include <algorithm>

namespace {

void StopBackground() {
    if (PlaygroundController* p = PlaygroundController::Instance()) p->StopForRoadMylt();
}

void SlowBackground() {
    if (PlaygroundController* p = PlaygroundController::Instance()) p->SpeadSlowForRoadMylt();
}

// A missing track counts as zero length, so the stage waiting for it follows without a pause.
float Duration(const std::shared_ptr<engine::TrackEntry>& e) {
    return e ? e->duration() : 0;
}

} // namespace

void VehicleController::Start() {
    rb = GetComponent<engine::Rigidbody2D>();
}

// A null name means the row has no such animation; the call then does nothing and the current
// animation goes on. Callers rely on this instead of testing the row.
void VehicleController::Play(engine::SkeletonAnimation* s, const char* name, bool loop) {
    if (s && name) s->animationState().SetAnimation(0, name, loop);
}

void VehicleController::hideShadow() {
    if (m_kind.plane && shadow) shadow->SetActive(false);
}

void VehicleController::GoMove() {
    AHeroRoadController::GoMove();
    Play(skeletonAnimator.get(), m_kind.idle, true);
}

void VehicleController::GoDown() {
    Play(skeletonAnimator.get(), m_kind.goDown, false);
}

void VehicleController::StopMoveAnim() {
    Play(skeletonAnimator.get(), m_kind.stop, true);
}

void VehicleController::MoveOnFinishPos() {
    // Cars only: x comes from the start marker's world position and y from the row, for example
    // 0.6 for the hulk mobile.
    if (m_kind.plane || !startLocalPosition) return;
    GameTweens::Join(
        engine::tween::Move(transform(), {startLocalPosition->position().x, m_kind.finishY, 0}, 1));
}

void VehicleController::leaveVehicle(engine::Transform* p, const char* empty, engine::Vector3 heroAt) {
    Play(skeletonAnimatorPlane.get(), empty, true);
    if (skeletonAnimatorPlane && p) skeletonAnimatorPlane->transform()->SetParent(p, true);
    if (skeletonAnimatorHero) {
        skeletonAnimatorHero->transform()->localPosition(heroAt);
        Play(skeletonAnimatorHero.get(), "run", true);
    }
    SlowBackground();
}

// With two skeletons the vehicle's first animation plays out before the hero is shown and the two
// part. With one there is nothing to leave behind, so the hero runs and the background slows at
// once.
void VehicleController::Jump(engine::Transform* parrentForPlane) {
    hideShadow();
    if (!m_kind.twoSkeletons) {
        Play(skeletonAnimatorHero.get(), "run", true);
        SlowBackground();
        return;
    }
    StopBackground();
    float d = 0;
    if (skeletonAnimatorPlane)
        d = Duration(skeletonAnimatorPlane->animationState().SetAnimation(0, m_kind.first, false));
    engine::Ref<VehicleController> self(this);
    engine::Ref<engine::Transform> parent(parrentForPlane);
    After(d, [self, parent] {
        if (!self) return;
        self->hideShadow();
        if (self->skeletonAnimatorHero) self->skeletonAnimatorHero->gameObject()->SetActive(true);
        self->leaveVehicle(parent.get(), self->m_kind.emptyJump, self->m_kind.heroJump);
    });
}

// The end state of Jump without its opening animation or wait, using the row's own empty animation
// and hero position for this case.
void VehicleController::RunDubler(engine::Transform* parrentForPlane) {
    if (!m_kind.twoSkeletons) return;
    hideShadow();
    leaveVehicle(parrentForPlane, m_kind.emptyDubler, m_kind.heroDubler);
}

void VehicleController::driveToAttack(float left) {
    GameTweens::Join(engine::tween::MoveX(transform(), KWB::GetScreen::left() + left, 2))
        .WithTarget(gameObject());
}

// Two skeletons: the drive takes 2 s, then the first animation plays once, then the loop starts.
// If that animation lasts 1.5 s, the loop begins 3.5 s after the call. With one skeleton the loop
// follows the drive directly, on the hero, and the background is not stopped.
void VehicleController::Atack() {
    engine::Ref<VehicleController> self(this);
    if (!m_kind.twoSkeletons) {
        driveToAttack(m_kind.attackLeft);
        // This delay equals the tween length in driveToAttack, as do the other two 2 s waits;
        // change them together or the attack starts before the vehicle arrives or after a pause.
        After(2, [self] {
            if (!self) return;
            self->hideShadow();
            Play(self->skeletonAnimatorHero.get(), self->m_kind.attackLoop, true);
        });
        return;
    }
    StopBackground();
    driveToAttack(m_kind.attackLeft);
    After(2, [self] {
        if (!self) return;
        self->hideShadow();
        float d = 0;
        if (self->skeletonAnimatorPlane)
            d = Duration(
                self->skeletonAnimatorPlane->animationState().SetAnimation(0, self->m_kind.first, false));
        self->After(d, [self] {
            if (!self) return;
            self->hideShadow();
            Play(self->skeletonAnimatorPlane.get(), self->m_kind.attackLoop, true);
        });
    });
}

void VehicleController::AtackDubler() {
    if (!m_kind.twoSkeletons) return;
    StopBackground();
    driveToAttack(m_kind.attackLeft);
    engine::Ref<VehicleController> self(this);
    After(2, [self] {
        if (!self) return;
        self->hideShadow();
        Play(self->skeletonAnimatorPlane.get(), self->m_kind.emptyJump, true);
        Play(self->skeletonAnimatorHero.get(), "attack_all", true);
    });
}

// The higher the car, the further back it is drawn. With topLaneFrom at 1.5, y = -1 gives -15, y =
// 1 gives -25 and y = 2 gives -35. With the default the limit becomes 5, so y = 2 gives -25 and
// -35 is never used. From 5 up the current order stays. The tests must run from the lowest band
// upwards.
int RoadCarController::LaneOrder(float y, int current, float topLaneFrom) {
    if (y < -2.3f) return -5;
    if (y < -0.12f) return -15;
    if (y < std::min(topLaneFrom, 5.f)) return -25;
    if (y < 5) return -35;
    return current;
}

// Looked up once and kept, including the answer that there is no top lane, so the road and its
// four positions must be in place before the first steer.
float RoadCarController::topLaneFrom() {
    if (!m_topLaneFrom) {
        // As -0.12 lies just below the third lane's spawn height, so the top band starts just below the
        // second's.
        auto* road = engine::Object::FindObjectOfType<RoadController>();
        m_topLaneFrom = road && road->box_poses.size() == 4 ? road->box_poses[1].y - 0.02f : kNoTopLane;
    }
    return *m_topLaneFrom;
}

void RoadCarController::OnSteer() {
    const float y = transform()->position().y;
    const float top = topLaneFrom();
    for (auto* r : {plane.get(), hero.get()})
        if (r) r->sortingOrder(LaneOrder(y, r->sortingOrder(), top));
}

void RoadCarController::OnHole(engine::Collision2D& c) {
    VehicleController::OnHole(c);
    KWB::AudioController::PlaySound("car-hole", KWB::StreamGroup::FX, 1, false);
    Play(skeletonAnimator.get(), kind().hole, true);
    engine::Ref<RoadCarController> self(this);
    // The hole animation loops, so this callback is what ends it, by returning to idle after half
    // a second.
    After(0.5f, [self] {
        if (self) Play(self->skeletonAnimator.get(), self->kind().idle, true);
    });
}

// Shared by buckler and wheel hits: the stop animation shows for only 0.1 s before idle resumes.
void RoadCarController::knocked() {
    Play(skeletonAnimator.get(), kind().stop, true);
    KWB::AudioController::PlaySound("vzriv", KWB::StreamGroup::FX, 1, false);
    engine::Ref<RoadCarController> self(this);
    After(0.1f, [self] {
        if (self) Play(self->skeletonAnimator.get(), self->kind().idle, true);
    });
}

void RoadCarController::OnBuckler(engine::Collision2D& c) {
    VehicleController::OnBuckler(c);
    knocked();
}

void RoadCarController::OnWheel(engine::Collision2D& c) {
    VehicleController::OnWheel(c);
    knocked();
}
