/*
 * Plays a press-and-drag step on the tutorial finger. Each constructor ends up in the one taking a
 * list of positions, and CreateTweens later turns that list into one path tween, while
 * DefineAnimation supplies the looping pressed pose. Kill, Pause and Complete then act on that
 * same tween.
 */
#include "framework/tutorial/Drag.h"

#include "framework/tutorial/Finger.h"
#include "framework/tutorial/FingerUtils.h"

Drag::Drag(std::vector<engine::Vector3> positions, float d, PathType pathType, PathMode pathMode)
    : dragPositions(std::move(positions)), type(pathType), mode(pathMode) {
    duration = d;
}

Drag::Drag(const std::vector<engine::Transform*>& positions, float d, PathType pathType, PathMode pathMode)
    : Drag(KWB_Tutorials::PositionsOf(positions, "Drag"), d, pathType, pathMode) {}

Drag::Drag(const engine::Transform* startTransform, const engine::Transform* endTransform, float d,
           PathType pathType, PathMode pathMode)
    : Drag(std::vector<engine::Vector3>{KWB_Tutorials::PositionOf(startTransform, "Drag"),
                                        KWB_Tutorials::PositionOf(endTransform, "Drag")},
           d, pathType, pathMode) {}

Drag::Drag(engine::Vector3 startPosition, engine::Vector3 endPosition, float d, PathType pathType,
           PathMode pathMode)
    : Drag(std::vector<engine::Vector3>{startPosition, endPosition}, d, pathType, pathMode) {}

Drag::~Drag() {
    KWB_Tutorials::FingerUtils::KillAndClear(tween);
}

Drag& Drag::SetParent(engine::Transform* p) {
    parent = engine::Ref<engine::Transform>(p);
    return *this;
}

void Drag::Kill() {
    KWB_Tutorials::FingerUtils::KillAndClear(tween);
}

void Drag::Pause() {
    if (KWB_Tutorials::Finger* f = finger.get()) f->Pause();
    tween.Pause();
}

void Drag::Complete() {
    // Killing does not complete the tween, so the listeners run once, from here. The handle is
    // emptied before they run, so a tween made by a listener that replays the step is not
    // overwritten.
    Kill();
    tween = {};
    StartCallbacks(onCompleteCallbacks);
}

void Drag::DefineAnimation() {
    Animate("Tap_Down_Idle", "", true);
}

void Drag::CreateTweens() {
    // A replay must first end the earlier tween, or two would move the same finger.
    Kill();
    engine::Transform* t = fingerTransform();
    if (t && parent.get()) t->SetParent(parent.get(), true);
    if (!dragPositions.empty()) PlaceFinger(dragPositions.front());
    // Without a finger a dummy of equal duration takes the tween's place and gets the same
    // parameters below.
    if (t)
        tween = engine::tween::Path(t, dragPositions, duration, type, 10);
    else
        tween = KWB_Tutorials::DummyTween(duration);
    tParams().ApplyTo(tween);
}
