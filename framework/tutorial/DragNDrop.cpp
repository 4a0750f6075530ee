/*
 * Builds a press, drag and release gesture as one sequence, so loops repeat the whole gesture and
 * not just the movement. The constructors reduce their input to a list of way points and register
 * a cycle listener through init. CreateTweens places the finger on the first point and assembles
 * the three parts, while the animations are switched at the start, at the end of the drag and
 * after each cycle.
 */
#include "framework/tutorial/DragNDrop.h"

#include "engine/animation/Tweens.h"
#include "framework/tutorial/Finger.h"
#include "framework/tutorial/FingerUtils.h"

DragNDrop::DragNDrop(engine::Vector3 startPpoint, engine::Vector3 endPoint, float d)
    : DragNDrop(std::vector<engine::Vector3>{startPpoint, endPoint}, d) {}

DragNDrop::DragNDrop(std::vector<engine::Vector3> points, float d, PathType t, PathMode m)
    : wayPoints(std::move(points)), type(t), mode(m) {
    duration = d;
    init();
}

DragNDrop::DragNDrop(const std::vector<engine::Transform*>& transforms, float d, PathType t, PathMode m)
    : DragNDrop(KWB_Tutorials::PositionsOf(transforms, "DragNDrop"), d, t, m) {}

DragNDrop::DragNDrop(const engine::Transform* startPoint, const engine::Transform* endPoint, float d,
                     PathType t, PathMode m)
    : DragNDrop(std::vector<engine::Vector3>{KWB_Tutorials::PositionOf(startPoint, "DragNDrop"),
                                             KWB_Tutorials::PositionOf(endPoint, "DragNDrop")},
                d, t, m) {}

DragNDrop::~DragNDrop() {
    Kill();
}

void DragNDrop::init() {
    // The drag ends in the released pose, so each finished cycle has to start the press animation
    // again; DefineAnimation does it for the first one.
    OnStepComplete([this] { Animate("Tap_Down", "Tap_Down_Idle", false); });
}

DragNDrop& DragNDrop::OnWayPointChange(KWB_Tutorials::TweenCallback callback) {
    onWaypointChangeCallbacks.push_back(std::move(callback));
    return *this;
}

DragNDrop& DragNDrop::SetPathMode(PathMode m) {
    mode = m;
    return *this;
}

// The type is read when CreateTweens builds the path, so a sequence already running keeps its old
// one.
DragNDrop& DragNDrop::SetPathType(PathType t) {
    type = t;
    return *this;
}

void DragNDrop::Kill() {
    // Passing the sequence as a plain tween selects the overload that kills without completing.
    // The Sequence overload would run the completion listeners, and Complete would then run them
    // twice.
    KWB_Tutorials::FingerUtils::KillAndClear(drag.asTween());
}

void DragNDrop::Pause() {
    drag.Pause();
    if (KWB_Tutorials::Finger* f = finger.get()) f->Pause();
}

void DragNDrop::Complete() {
    Kill();
    StartCallbacks(onCompleteCallbacks);
}

void DragNDrop::DefineAnimation() {
    Animate("Tap_Down", "Tap_Down_Idle", false);
}

float DragNDrop::dragSeconds() const {
    if (!speedBased) return duration;
    // Tweens inside a sequence are not speed-based: the time comes from the length of the way points.
    float length = 0;
    // Sums straight distances between neighbouring points, whatever the path type. Points (0,0,0),
    // (3,4,0) and (3,10,0) give 5 + 6 = 11, so a speed of 2 gives 5.5 seconds. Fewer than two
    // points give 0, and so does a speed of 0 or less.
    for (std::size_t i = 1; i < wayPoints.size(); ++i)
        length += (wayPoints[i] - wayPoints[i - 1]).magnitude();
    return duration > 0 ? length / duration : 0;
}

void DragNDrop::CreateTweens() {
    if (!wayPoints.empty()) PlaceFinger(wayPoints.front());
    Kill();
    KWB_Tutorials::TweenParams p = tParams();
    const float pressSeconds = KWB_Tutorials::FingerUtils::TAP_DOWN_ANIM_LENGTH;

    // The press moves nothing; it only holds time for the animation. With a press of 0.3 seconds
    // and a drag of 2, a cycle lasts 0.3 + 2 + 0.3 = 2.6 seconds.
    engine::tween::Tween press = KWB_Tutorials::DummyTween(pressSeconds);
    press.OnStart(p.onStart).OnUpdate(p.onUpdate);

    engine::Transform* t = fingerTransform();
    engine::tween::Tween move = t ? engine::tween::Path(t, wayPoints, dragSeconds(), type, 10)
                                  : KWB_Tutorials::DummyTween(dragSeconds());
    move.WithEase(ease).OnStart(p.onStart).OnUpdate(p.onUpdate).OnWaypoint(p.onWaypoint);
    // The finger lifts as soon as the path ends, and the release part below leaves time for that
    // animation.
    move.OnComplete(Guarded([this] { Animate("Tap_Up", "Idle", false); }));

    engine::tween::Tween release = KWB_Tutorials::DummyTween(pressSeconds);
    release.OnUpdate(p.onUpdate);

    drag = engine::tween::Tweens::NewSequence();
    drag.Append(press).Append(move).Append(release);
    drag.WithLoops(loops, loopType).Unscaled(unscaledTime);
    drag.OnStepComplete(p.onStepComplete).OnComplete(p.onComplete);
}
