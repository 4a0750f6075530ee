/*
 * Carries what the tutorial steps share: storing settings and listeners, driving the finger and
 * linking tween events to the listener lists. Play calls the virtual DefineAnimation and
 * CreateTweens in that order; an overriding CreateTweens applies tParams to the tween it builds.
 * Events then come back through Guarded into StartCallbacks. The finger may be unset or gone at
 * any point, so each helper looks it up again and does nothing without it.
 */
#include "framework/tutorial/TutorialPrimitiveBase.h"

#include "engine/animation/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/tutorial/Finger.h"

namespace KWB_Tutorials {

engine::Vector3 PositionOf(const engine::Transform* t, const char* who) {
    if (t) return t->position();
    engine::Log::Warning(std::string(who) + ": no scene object given, the step stands at the origin");
    return {};
}

// Null entries become the origin instead of being dropped, so the result has the same length and
// indices as the input.
std::vector<engine::Vector3> PositionsOf(const std::vector<engine::Transform*>& list, const char* who) {
    std::vector<engine::Vector3> out;
    out.reserve(list.size());
    for (const engine::Transform* t : list)
        out.push_back(PositionOf(t, who));
    return out;
}

engine::tween::Tween DummyTween(float seconds) {
    return engine::tween::Tweens::To([] { return 0.f; }, [](float) {}, 1.f, seconds);
}

// The char's value is never read. Only its lifetime matters: this step is the sole owner, so the
// weak pointers made by Guarded expire when the step is destroyed.
TutorialPrimitiveBase::TutorialPrimitiveBase() : m_life(std::make_shared<char>(0)) {}

TutorialPrimitiveBase::~TutorialPrimitiveBase() = default;

// A missing finger does not stop the step: its tween is still built, so a tutorial waiting for
// completion can go on.
void TutorialPrimitiveBase::Play() {
    if (Finger* f = finger.get()) f->Show();
    DefineAnimation();
    CreateTweens();
}

std::function<void()> TutorialPrimitiveBase::Guarded(std::function<void()> fn) const {
    // The callbacks passed in capture a raw `this`, and a tween may keep them longer than the step
    // lives. A weak pointer lets them notice that without keeping the step alive.
    return [life = std::weak_ptr<char>(m_life), fn = std::move(fn)] {
        if (!life.expired()) fn();
    };
}

// The settings are copied now, so changing loops, ease or delay counts only from the next
// CreateTweens. The listener lists are read when an event fires, so a listener added during play
// is still heard.
TweenParams TutorialPrimitiveBase::tParams() {
    TweenParams p;
    p.onStart = Guarded([this] { StartCallbacks(onStartCallbacks); });
    p.onUpdate = Guarded([this] { StartCallbacks(onUpdateCallbacks); });
    p.onStepComplete = Guarded([this] { StartCallbacks(onStepCompleteCallbacks); });
    p.onComplete = Guarded([this] { StartCallbacks(onCompleteCallbacks); });
    auto waypoint = Guarded([this] { StartCallbacks(onWaypointChangeCallbacks); });
    // The waypoint index is dropped, because step listeners take no arguments.
    p.onWaypoint = [waypoint](int) { waypoint(); };
    p.loops = loops;
    p.loopType = loopType;
    p.ease = ease;
    p.unscaledTime = unscaledTime;
    p.delay = delay;
    p.speedBased = speedBased;
    return p;
}

void TutorialPrimitiveBase::StartCallbacks(const TweenCallbacks& callbacksList) {
    // A copy: a listener may add listeners to the list it runs from.
    const TweenCallbacks list = callbacksList;
    // Listeners added during this pass are first called at the next event of that kind.
    for (const TweenCallback& cb : list)
        cb();
}

void TutorialPrimitiveBase::SetFinger(Finger* f) {
    finger = engine::Ref<Finger>(f);
}

engine::Transform* TutorialPrimitiveBase::fingerTransform() const {
    Finger* f = finger.get();
    return f ? f->transform() : nullptr;
}

void TutorialPrimitiveBase::PlaceFinger(engine::Vector3 position) const {
    if (engine::Transform* t = fingerTransform()) t->position(position);
}

void TutorialPrimitiveBase::Animate(const std::string& anim, const std::string& anim2, bool loop) const {
    if (Finger* f = finger.get()) f->SetAnimation(anim, anim2, loop);
}

// Listeners add up and stay across replays, so registering the same one before each Play would run
// it twice on the second Play. The other On... methods work the same way.
TutorialPrimitiveBase& TutorialPrimitiveBase::OnStart(TweenCallback callback) {
    onStartCallbacks.push_back(std::move(callback));
    return *this;
}
TutorialPrimitiveBase& TutorialPrimitiveBase::OnComplete(TweenCallback callback) {
    onCompleteCallbacks.push_back(std::move(callback));
    return *this;
}
TutorialPrimitiveBase& TutorialPrimitiveBase::OnPause(TweenCallback callback) {
    onPauseCallbacks.push_back(std::move(callback));
    return *this;
}
TutorialPrimitiveBase& TutorialPrimitiveBase::OnStepComplete(TweenCallback callback) {
    onStepCompleteCallbacks.push_back(std::move(callback));
    return *this;
}
TutorialPrimitiveBase& TutorialPrimitiveBase::OnUpdate(TweenCallback callback) {
    onUpdateCallbacks.push_back(std::move(callback));
    return *this;
}
TutorialPrimitiveBase& TutorialPrimitiveBase::OnWayPointChange(TweenCallback callback) {
    onWaypointChangeCallbacks.push_back(std::move(callback));
    return *this;
}
// Like the setters below, this only stores a value; a tween that is already running keeps its old
// settings.
TutorialPrimitiveBase& TutorialPrimitiveBase::SetDelay(float d) {
    delay = d;
    return *this;
}
TutorialPrimitiveBase& TutorialPrimitiveBase::SetLoops(int cycles, engine::tween::LoopType type) {
    loops = cycles;
    loopType = type;
    return *this;
}
TutorialPrimitiveBase& TutorialPrimitiveBase::SetSpeedBase() {
    speedBased = true;
    return *this;
}
TutorialPrimitiveBase& TutorialPrimitiveBase::SetEase(engine::tween::Ease e) {
    ease = e;
    return *this;
}
TutorialPrimitiveBase& TutorialPrimitiveBase::SetUpdate(bool unscaled) {
    unscaledTime = unscaled;
    return *this;
}

} // namespace KWB_Tutorials
