#pragma once
// Handles to tweens. A handle is cheap to copy and safe to keep after its tween ended (killed, completed or
// dropped with its target): options and controls on an ended tween do nothing and queries answer "inactive".
// Options chain:  tween::Move(t, {1, 0, 0}, 0.5f).WithEase(Ease::OutBack).WithLoops(2, LoopType::Yoyo);
// A tween starts at the first tween pass after its creation (FrameStage::Tweens) and reads its start value
// then, after its delay. Killing is not completing: Kill() runs only the kill callback, Kill(true) completes
// first. A tween that reaches its end runs its complete callback and is then killed.
#include "engine/animation/detail/TweenCore.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>

namespace engine {
class Object;
}

namespace engine::tween {

template <class Self> class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : m_core(std::move(core)) {}

    /// The curve of each loop (out-quad unless set; sequences default to linear). `overshoot` shapes the back
    /// curves, `period` the elastic ones.
    Self& WithEase(Ease e, float overshoot = kDefaultOvershoot, float period = kDefaultPeriod) {
        if (auto* c = editable()) {
            c->ease = e;
            c->overshoot = overshoot;
            c->period = period;
        }
        return self();
    }
    /// Plays `loops` times (-1: endless). @warning Endless tweens inside a sequence play once.
    Self& WithLoops(int loops, LoopType type = LoopType::Restart) {
        if (auto* c = editable()) {
            c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            c->loopType = type;
        }
        return self();
    }
    /// Waits `seconds` before starting (once, not per loop).
    Self& WithDelay(float seconds) {
        if (auto* c = editable()) c->delay = c->delayLeft = seconds > 0 ? seconds : 0;
        return self();
    }
    /// An id for Tweens::Kill(id); several tweens may share one.
    Self& WithId(int id) {
        if (auto* c = live()) c->id = id;
        return self();
    }
    /// Speed factor of this tween (2 runs twice as fast).
    Self& WithTimeScale(float scale) {
        if (auto* c = live()) c->timeScale = scale < 0 ? 0 : scale;
        return self();
    }
    /// Reads the duration as units per second (distance, degrees or value change per second).
    Self& SpeedBased(bool on = true) {
        if (auto* c = editable()) c->speedBased = on;
        return self();
    }
    /// Rounds written values to whole numbers.
    Self& Snapping(bool on = true) {
        if (auto* c = live()) c->snapping = on;
        return self();
    }
    /// Runs on unscaled time (goes on at time scale 0).
    Self& Unscaled(bool on = true) {
        if (auto* c = live()) c->unscaled = on;
        return self();
    }
    /// Ties the tween to an engine object: found by Tweens::KillTarget and dropped once the object is
    /// destroyed.
    Self& WithTarget(const Object* target) {
        if (auto* c = live()) detail::SetTarget(*c, target);
        return self();
    }

    Self& OnStart(std::function<void()> fn) { return setFn(&detail::TweenCallbacks::onStart, std::move(fn)); }
    Self& OnUpdate(std::function<void()> fn) {
        return setFn(&detail::TweenCallbacks::onUpdate, std::move(fn));
    }
    /// Each loop that ends (the last one included).
    Self& OnStepComplete(std::function<void()> fn) {
        return setFn(&detail::TweenCallbacks::onStep, std::move(fn));
    }
    Self& OnComplete(std::function<void()> fn) {
        return setFn(&detail::TweenCallbacks::onComplete, std::move(fn));
    }
    /// When the tween is killed: by a kill call or after it completed (not when dropped with its target).
    Self& OnKill(std::function<void()> fn) { return setFn(&detail::TweenCallbacks::onKill, std::move(fn)); }
    /// Path tweens: each waypoint reached, by its index in the list given.
    Self& OnWaypoint(std::function<void(int)> fn) {
        if (auto* c = live()) c->cb().onWaypoint = std::move(fn);
        return self();
    }

    /// Stops the tween for good; `complete` sends it to its end first (running its complete callback).
    /// @warning No effect on a tween inside a sequence: kill the sequence.
    void Kill(bool complete = false) {
        if (auto* c = live(); c && !c->inSequence) detail::KillTween(*c, complete);
    }
    /// Sends the tween to its end and runs its complete callback; no effect on endless tweens.
    void Complete() {
        if (auto* c = live(); c && !c->inSequence) detail::CompleteTween(*c);
    }
    void Pause() {
        if (auto* c = live()) c->paused = true;
    }
    void Play() {
        if (auto* c = live()) c->paused = false;
    }
    void TogglePause() {
        if (auto* c = live()) c->paused = !c->paused;
    }

    /// Not yet killed (a new tween is active before its first pass).
    bool isActive() const { return m_core && !m_core->killed; }
    /// Active and not paused.
    bool isPlaying() const { return isActive() && !m_core->paused; }
    /// Reached its end (stays true after the tween was killed).
    bool isComplete() const { return m_core && m_core->complete; }
    bool isStarted() const { return m_core && m_core->started; }
    int id() const { return m_core ? m_core->id : kNoId; }
    /// Length of one loop in seconds.
    float duration() const { return m_core ? m_core->duration : 0; }
    /// Seconds played past the delay, over all loops.
    float elapsed() const { return m_core ? static_cast<float>(m_core->position) : 0; }
    int completedLoops() const { return m_core ? m_core->completedLoops : 0; }
    int loops() const { return m_core ? m_core->loops : 0; }

    bool operator==(const TweenHandle& o) const { return m_core == o.m_core; }
    const std::shared_ptr<detail::TweenCore>& core() const { return m_core; }

protected:
    Self& self() { return static_cast<Self&>(*this); }
    detail::TweenCore* live() const { return m_core && !m_core->killed ? m_core.get() : nullptr; }
    /// Settings that decide the timing can only change before the tween starts.
    detail::TweenCore* editable() const {
        return m_core && !m_core->killed && !m_core->started ? m_core.get() : nullptr;
    }
    Self& setFn(std::function<void()> detail::TweenCallbacks::*member, std::function<void()> fn) {
        if (auto* c = live()) (c->cb().*member) = std::move(fn);
        return self();
    }

    std::shared_ptr<detail::TweenCore> m_core;
};

/// Lets a routine wait for a tween (or sequence) to end: `co_await tween;` resumes at the first routine pass
/// after it completed or was killed (dropped with its target included). An endless tween never ends.
template <class Self> Yield AsYield(const TweenHandle<Self>& t) {
    return WaitWhile([core = t.core()] { return core && !core->killed; });
}

/// A tween of one value (see Tweens and TransformTweens.h for the ways to make one).
class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle<Tween>::TweenHandle;
};

} // namespace engine::tween
