/*
 * Moves one tween along its timeline and fires its callbacks. GotoPosition does the core work: it
 * starts the tween if needed, renders the loops passed since the last call and hands over to
 * Finish after the last one. Advance feeds it elapsed time once the delay is used up, and
 * CompleteTween sends it just past the end. Callbacks can kill the tween, so the killed flag is
 * tested again before work goes on.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Object.h"

#include <cmath>

namespace engine::tween {

namespace detail {
namespace {

void Render(TweenCore& c, int loop, float t) {
    if (!c.driver) return;
    // Odd yoyo loops run backwards: t 0.25 in loop 1 is eased and applied as 0.75.
    if (c.loopType == LoopType::Yoyo && (loop & 1)) t = 1 - t;
    int cycle = c.loopType == LoopType::Incremental ? loop : 0;
    c.driver->Apply(c, Evaluate(c.ease, t, c.overshoot, c.period), t, cycle);
}

void Start(TweenCore& c) {
    c.started = true;
    if (c.driver) c.driver->Begin(c);
    // Until here the duration holds a speed: length 10 at 5 units per second becomes 2 seconds.
    // Begin runs first because the length can depend on the start value.
    if (c.speedBased && !c.inSequence) {
        float len = c.driver ? c.driver->Length() : 0;
        c.duration = c.duration > 0 ? len / c.duration : 0;
    }
    c.Fire(&TweenCallbacks::onStart);
}

void Finish(TweenCore& c) {
    c.complete = true;
    c.Fire(&TweenCallbacks::onComplete);
    // Inside a sequence the tween stays complete but unkilled. The killed test prevents a second
    // kill callback when onComplete already killed it.
    if (!c.inSequence && !c.killed) {
        c.killed = true;
        NoteEnded();
        c.Fire(&TweenCallbacks::onKill);
    }
}

} // namespace

void SetTarget(TweenCore& c, const Object* target) {
    c.target = target;
    c.token = target ? target->lifeToken() : nullptr;
}

void RenderSilent(TweenCore& c, int loop, float t) {
    if (c.targetDead()) return;
    Render(c, loop, t);
}

void GotoPosition(TweenCore& c, double position) {
    if (c.killed || c.complete) return;
    if (c.targetDead()) {
        c.killed = true;
        NoteEnded();
        return;
    }
    if (!c.started) {
        Start(c);
        if (c.killed) return;
    }
    if (position < 0) position = 0;
    c.position = position;
    if (c.duration <= 0) {
        // Instant: endless tweens step one loop per pass, others finish at once.
        if (c.endless()) {
            Render(c, c.completedLoops, 1);
            ++c.completedLoops;
            c.Fire(&TweenCallbacks::onUpdate);
            if (c.killed) return;
            c.Fire(&TweenCallbacks::onStep);
            if (!c.killed && c.driver) c.driver->LoopRestart(c);
            return;
        }
        while (c.completedLoops < c.loops) {
            Render(c, c.completedLoops, 1);
            ++c.completedLoops;
            if (c.completedLoops == c.loops) c.Fire(&TweenCallbacks::onUpdate);
            if (c.killed) return;
            c.Fire(&TweenCallbacks::onStep);
            if (c.killed) return;
            if (c.completedLoops < c.loops && c.driver) c.driver->LoopRestart(c);
        }
        Finish(c);
        return;
    }
    const double d = c.duration;
    // Fast path: inside the current loop.
    double local = position - c.completedLoops * d;
    if (local < d) {
        Render(c, c.completedLoops, static_cast<float>(local / d));
        c.Fire(&TweenCallbacks::onUpdate);
        return;
    }
    // One step can cross several loops: from position 0 with d 0.5, position 1.3 and 5 loops,
    // loops 0 and 1 are rendered at their ends, then loop 2 at 0.6.
    long long loop = static_cast<long long>(std::floor(position / d));
    bool finished = !c.endless() && loop >= c.loops;
    if (finished) loop = c.loops;
    while (c.completedLoops < loop) {
        Render(c, c.completedLoops, 1);
        ++c.completedLoops;
        bool last = finished && c.completedLoops == c.loops;
        if (last) c.Fire(&TweenCallbacks::onUpdate);
        if (c.killed) return;
        c.Fire(&TweenCallbacks::onStep);
        if (c.killed) return;
        if (!last && c.driver) c.driver->LoopRestart(c);
        if (c.killed) return;
    }
    if (finished) {
        c.position = static_cast<double>(c.loops) * d;
        Finish(c);
        return;
    }
    Render(c, c.completedLoops, static_cast<float>((position - c.completedLoops * d) / d));
    c.Fire(&TweenCallbacks::onUpdate);
}

void Advance(TweenCore& c, double dt) {
    if (c.delayLeft > 0) {
        c.delayLeft -= static_cast<float>(dt);
        if (c.delayLeft > 0) return;
        // Time beyond the delay is played: 0.1 left and a step of 0.25 put the tween 0.15 in.
        dt = -c.delayLeft;
        c.delayLeft = 0;
    }
    GotoPosition(c, c.position + dt);
}

bool CompleteTween(TweenCore& c) {
    if (c.killed || c.complete || c.endless()) return false;
    c.delayLeft = 0;
    // Starting can turn a speed into seconds, and the end position below is computed from that
    // duration.
    if (!c.started) {
        Start(c);
        if (c.killed) return false;
    }
    GotoPosition(c, static_cast<double>(c.duration) * c.loops + 1e-9);
    return c.complete;
}

void KillTween(TweenCore& c, bool complete) {
    if (c.killed) return;
    // An endless tween does not complete and gets a plain kill below; outside a sequence, a
    // completed one was already killed by Finish.
    if (complete) CompleteTween(c);
    if (c.killed) return;
    c.killed = true;
    NoteEnded();
    c.Fire(&TweenCallbacks::onKill);
}

} // namespace detail
} // namespace engine::tween
