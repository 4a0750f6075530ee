/*
 * Per-frame behaviour shared by the obstacles, driven by each one's table row, with the crow and
 * the cloud adding their own start and return steps. Update moves first and then tests the left
 * edge; its Destroy call is virtual, so the extra clean-up of those two runs on that path as well.
 */
#include "levels/travel/TravelObstacles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioStreamContainer.h"
#include "framework/ui/GetScreen.h"

void TableObstacle::Start() {
    transf = transform();
    if (m_kind.baseStart) AObsticle::Start();
}

void TableObstacle::Move() {
    if (!m_kind.moves) return;
    engine::Transform* t = transform();
    // Uses the instance's speed, not the row's, so it can differ per object. At 5 units per second
    // a 0.02 s frame moves 0.1 units.
    t->position(t->position() - t->right() * (speed * engine::Time::deltaTime()));
}

void TableObstacle::Update() {
    Move();
    if (transform()->position().x < KWB::GetScreen::left() - m_kind.leftMargin) Destroy();
}

namespace {

/// The crow's and the cloud's start step: animator from the children, own transform, no rotation.
engine::Animator* StartWithoutVisibility(TableObstacle& o) {
    o.transf = o.transform();
    o.transform()->localRotation(engine::Quaternion::identity());
    return o.GetComponentInChildren<engine::Animator>();
}

} // namespace

void CrowController::Start() {
    animBird = StartWithoutVisibility(*this);
}

void CrowController::Bump() {
    if (animBird) animBird->SetTrigger("Bump");
}

void CrowController::Destroy() {
    engine::Transform* t = transform();
    // Done before the base call, so the crow goes back to its pool with an upright child and its
    // next use does not inherit a tilt.
    if (t->childCount() > 0) t->GetChild(0)->localRotation(engine::Quaternion::identity());
    AObsticle::Destroy();
}

void FluffyController::Start() {
    animCloud = StartWithoutVisibility(*this);
}

void FluffyController::OnEnable() {
    AObsticle::OnEnable();
    auto* fx = KWB::AudioController::GetGroup(KWB::StreamGroup::FX);
    // A missing effects group counts as not muted, so the sound still plays.
    if (mainSource && !(fx && fx->IsMuted())) mainSource->Play();
}

void FluffyController::Bump() {
    if (animCloud) animCloud->SetTrigger("Bump");
}

void FluffyController::Destroy() {
    AObsticle::Destroy();
    if (mainSource) mainSource->Stop();
}
