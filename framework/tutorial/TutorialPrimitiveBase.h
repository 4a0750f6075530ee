#pragma once
// A step of a finger tutorial: one gesture of the finger at a place, timed by one tween of the step. The
// base holds the finger, the tween settings and six listener lists; Play shows the finger, sets its
// animation (DefineAnimation) and builds a new tween (CreateTweens). The listeners run on the tween's events
// (tParams); completion is how a tutorial moves to its next step. Chain setters answer the step as its own
// kind through PrimitiveChain.
#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/animation/detail/TweenCore.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace KWB_Tutorials {

class Finger;

using TweenCallback = engine::Delegate<void()>;
using TweenCallbacks = std::vector<TweenCallback>;

/// Tween settings built from a step's fields (TutorialPrimitiveBase::tParams).
struct TweenParams {
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;
    std::function<void(int)> onWaypoint;
    int loops = 1;
    engine::tween::LoopType loopType = engine::tween::LoopType::Restart;
    engine::tween::Ease ease = engine::tween::Ease::Linear;
    bool unscaledTime = false;
    float delay = 0;
    bool speedBased = false;

    /// Applies the settings to a tween or sequence before it starts.
    template <class H> H& ApplyTo(H& h) const {
        h.WithLoops(loops, loopType)
            .WithEase(ease)
            .Unscaled(unscaledTime)
            .WithDelay(delay)
            .SpeedBased(speedBased);
        h.OnStart(onStart).OnUpdate(onUpdate).OnStepComplete(onStepComplete).OnComplete(onComplete);
        h.OnWaypoint(onWaypoint);
        return h;
    }
};

class TutorialPrimitiveBase {
public:
    TutorialPrimitiveBase();
    TutorialPrimitiveBase(const TutorialPrimitiveBase&) = delete;
    TutorialPrimitiveBase& operator=(const TutorialPrimitiveBase&) = delete;
    virtual ~TutorialPrimitiveBase();

    TweenCallbacks onStartCallbacks, onCompleteCallbacks, onStepCompleteCallbacks, onPauseCallbacks,
        onUpdateCallbacks, onWaypointChangeCallbacks;
    /// Cycles of the step's tween; -1 repeats without end.
    int loops = 1;
    engine::tween::LoopType loopType = engine::tween::LoopType::Restart;
    /// Seconds of the moving and holding steps (a speed when speedBased).
    float duration = 1;
    float delay = 0;
    engine::tween::Ease ease = engine::tween::Ease::Linear;
    bool speedBased = false;
    bool unscaledTime = false;
    engine::Ref<Finger> finger;

    /// Shows the finger, sets its animation and builds a new tween (the old one killed first).
    void Play();
    /// Stops the step without completion.
    virtual void Kill() = 0;
    /// Freezes the step.
    virtual void Pause() = 0;
    /// Finishes the step now: its completion listeners run.
    virtual void Complete() = 0;
    virtual void DefineAnimation() {}
    virtual void CreateTweens() {}

    /// Tween settings whose events run the listener lists (nothing runs the pause listeners).
    TweenParams tParams();
    /// Calls each listener of `callbacksList` in order.
    void StartCallbacks(const TweenCallbacks& callbacksList);
    void SetFinger(Finger* finger);

    TutorialPrimitiveBase& OnStart(TweenCallback callback);
    TutorialPrimitiveBase& OnComplete(TweenCallback callback);
    TutorialPrimitiveBase& OnPause(TweenCallback callback);
    TutorialPrimitiveBase& OnStepComplete(TweenCallback callback);
    TutorialPrimitiveBase& OnUpdate(TweenCallback callback);
    TutorialPrimitiveBase& OnWayPointChange(TweenCallback callback);
    TutorialPrimitiveBase& SetDelay(float delay);
    TutorialPrimitiveBase& SetLoops(int cycles,
                                    engine::tween::LoopType type = engine::tween::LoopType::Restart);
    TutorialPrimitiveBase& SetSpeedBase();
    TutorialPrimitiveBase& SetEase(engine::tween::Ease ease);
    TutorialPrimitiveBase& SetUpdate(bool unscaledTime);

protected:
    /// The finger's transform, or null when the finger is unset or gone.
    engine::Transform* fingerTransform() const;
    /// Puts the finger at a world position (nothing when it is gone).
    void PlaceFinger(engine::Vector3 position) const;
    /// Sets the finger's animation pair (nothing when it is gone).
    void Animate(const std::string& anim, const std::string& anim2, bool loop) const;
    /// Runs `fn` only while this step exists (for callbacks kept by tweens).
    std::function<void()> Guarded(std::function<void()> fn) const;

private:
    std::shared_ptr<char> m_life;
};

/// A world position read from a scene object (the origin, with a log line, for none).
engine::Vector3 PositionOf(const engine::Transform* t, const char* who);
std::vector<engine::Vector3> PositionsOf(const std::vector<engine::Transform*>& list, const char* who);
/// A value tween of nothing from 0 to 1 that lasts `seconds` (its events time a step).
engine::tween::Tween DummyTween(float seconds);

/// The chain setters of a step kind, answering the kind itself.
template <class Self, class Base = TutorialPrimitiveBase> class PrimitiveChain : public Base {
public:
    using Base::Base;
    Self& OnStart(TweenCallback cb) { return self(Base::OnStart(std::move(cb))); }
    Self& OnComplete(TweenCallback cb) { return self(Base::OnComplete(std::move(cb))); }
    Self& OnPause(TweenCallback cb) { return self(Base::OnPause(std::move(cb))); }
    Self& OnStepComplete(TweenCallback cb) { return self(Base::OnStepComplete(std::move(cb))); }
    Self& OnUpdate(TweenCallback cb) { return self(Base::OnUpdate(std::move(cb))); }
    Self& SetDelay(float d) { return self(Base::SetDelay(d)); }
    Self& SetLoops(int cycles, engine::tween::LoopType type = engine::tween::LoopType::Restart) {
        return self(Base::SetLoops(cycles, type));
    }
    Self& SetEase(engine::tween::Ease e) { return self(Base::SetEase(e)); }
    Self& SetSpeedBase() { return self(Base::SetSpeedBase()); }
    Self& SetUpdate(bool unscaled) { return self(Base::SetUpdate(unscaled)); }

private:
    Self& self(TutorialPrimitiveBase&) { return static_cast<Self&>(*this); }
};

} // namespace KWB_Tutorials
