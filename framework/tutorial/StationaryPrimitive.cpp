/*
 * Runs the steps that stay in place: Play reaches DefineAnimation, which starts the repeated
 * animation, and then CreateTweens, which places the finger and starts a tween that only measures
 * time. The Kind given at construction decides how a parent is used and whether Pause reaches the
 * tween.
 */
#include "framework/tutorial/StationaryPrimitive.h"

#include "framework/tutorial/Finger.h"
#include "framework/tutorial/FingerUtils.h"

namespace KWB_Tutorials {

StationaryPrimitive::StationaryPrimitive(engine::Vector3 position, Kind kind)
    : m_position(position), m_kind(kind) {}

StationaryPrimitive::StationaryPrimitive(const engine::Transform* transform, Kind kind)
    : m_position(PositionOf(transform, "Tutorial step")), m_kind(kind) {}

StationaryPrimitive::~StationaryPrimitive() {
    FingerUtils::KillAndClear(tween);
}

void StationaryPrimitive::Kill() {
    FingerUtils::KillAndClear(tween);
}

void StationaryPrimitive::Pause() {
    if (Finger* f = finger.get()) f->Pause();
    // Kinds without this flag keep their tween running, so its events still fire while the finger
    // is frozen.
    if (m_kind.pausesTween) tween.Pause();
}

void StationaryPrimitive::Complete() {
    // Killing first means the old tween cannot complete again, and a listener that replays the
    // step keeps its new tween.
    Kill();
    StartCallbacks(onCompleteCallbacks);
}

void StationaryPrimitive::DefineAnimation() {
    Animate(AnimationName(), "", true);
}

void StationaryPrimitive::AttachToParent() const {
    engine::Transform* p = parent.get();
    engine::Transform* t = fingerTransform();
    if (p && t) t->SetParent(p, true);
}

void StationaryPrimitive::CreateTweens() {
    Kill();
    if (m_kind.parentMode != ParentMode::Follow) AttachToParent();
    // Placed after any attachment, so the finger ends at m_position in the world whatever the
    // parent's own position is.
    PlaceFinger(m_position);
    tween = DummyTween(CycleLength());
    tParams().ApplyTo(tween);
}

void StationaryPrimitive::setParent(engine::Transform* p) {
    parent = engine::Ref<engine::Transform>(p);
    if (m_kind.parentMode == ParentMode::Child) return;
    engine::Ref<engine::Transform> followed(p);
    // From the first update with a living parent this overrides m_position. Earlier listeners
    // stay, and the newest runs last.
    OnUpdate([this, followed] {
        if (engine::Transform* t = followed.get()) PlaceFinger(t->position());
    });
}

} // namespace KWB_Tutorials
