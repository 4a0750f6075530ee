#pragma once
// Shared state of one tween or sequence. Handles (Tween, Sequence) and the tween list hold it by shared
// pointer, so a handle stays safe after its tween ended: every control call on an ended tween does nothing.
#include "engine/animation/Ease.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <new>
#include <utility>

namespace engine {
class Object;
}

namespace engine::tween {

/// How a tween repeats: from the start, back and forth, or continuing from where the last loop ended.
enum class LoopType : unsigned char { Restart, Yoyo, Incremental };

/// The id of a tween that was given none.
inline constexpr int kNoId = -1;

namespace detail {

struct TweenCore;

/// Reads and writes the animated value of one tween.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    /// Built inside its tween's own block (see MakeTween) rather than on the heap by itself.
    bool inPlace() const { return m_inPlace; }
    /// The tween starts (after its delay): read start values.
    virtual void Begin(TweenCore&) {}
    /// Distance covered by one loop, for speed-based tweens.
    virtual float Length() const { return 0; }
    /// Writes the value at eased progress `e` (linear progress `t`), `cycle` loops into an incremental tween.
    virtual void Apply(TweenCore& c, float e, float t, int cycle) = 0;
    /// A new loop begins (sequences rewind their children, paths their waypoint count).
    virtual void LoopRestart(TweenCore&) {}
    virtual bool isSequence() const { return false; }

private:
    template <class D> friend struct TweenBlock;
    bool m_inPlace = false;
};

/// Destroys a driver: deletes a heap one, only ends the life of one built in its tween's block.
struct DriverDelete {
    void operator()(TweenDriver* d) const {
        if (d->inPlace())
            d->~TweenDriver();
        else
            delete d;
    }
};
using DriverPtr = std::unique_ptr<TweenDriver, DriverDelete>;

struct TweenCallbacks {
    std::function<void()> onUpdate, onStart, onStep, onComplete, onKill;
    std::function<void(int)> onWaypoint;
};

struct TweenCore {
    // Fields read every pass come first.
    DriverPtr driver;
    std::shared_ptr<LifeToken> token; ///< the target's; the tween is dropped once it is dead
    double position = 0;              ///< time past the delay, over all loops
    float duration = 0;               ///< one loop (a speed while speed-based and not started)
    float delayLeft = 0, timeScale = 1;
    float overshoot = kDefaultOvershoot, period = kDefaultPeriod;
    int loops = 1, completedLoops = 0;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    bool speedBased = false, snapping = false, unscaled = false;
    bool started = false, paused = false, complete = false, killed = false;
    bool inSequence = false, isSequence = false;
    float delay = 0;
    int id = kNoId;
    const void* target = nullptr;              ///< identity for kill-by-target
    std::unique_ptr<TweenCallbacks> callbacks; ///< made when the first callback is set

    TweenCallbacks& cb() {
        if (!callbacks) callbacks = std::make_unique<TweenCallbacks>();
        return *callbacks;
    }
    /// Runs a callback when it is set.
    void Fire(std::function<void()> TweenCallbacks::*which) {
        if (callbacks && (*callbacks).*which) ((*callbacks).*which)();
    }
    void FireWaypoint(int index) {
        if (callbacks && callbacks->onWaypoint) callbacks->onWaypoint(index);
    }
    bool targetDead() const { return token && !token->alive; }
    bool endless() const { return loops < 0; }
};

/// A tween's state and its driver in one allocation, so the pass reads both from one place.
template <class D> struct TweenBlock final : TweenCore {
    template <class... A> explicit TweenBlock(A&&... args) {
        D* d = ::new (static_cast<void*>(m_storage)) D(std::forward<A>(args)...);
        d->m_inPlace = true;
        driver.reset(d);
    }
    TweenBlock(const TweenBlock&) = delete;
    TweenBlock& operator=(const TweenBlock&) = delete;
    ~TweenBlock() { driver.reset(); } // before the storage goes

private:
    alignas(D) unsigned char m_storage[sizeof(D)];
};

/// A new tween state whose driver D is built from `args` in the same block (add it with Tweens::Add).
template <class D, class... A> std::shared_ptr<TweenCore> MakeTween(A&&... args) {
    return std::make_shared<TweenBlock<D>>(std::forward<A>(args)...);
}

/// Tells the tween list that some tween was killed or moved into a sequence (it is dropped at the end of the
/// next pass). Call it wherever `killed` or `inSequence` turns true.
void NoteEnded();
/// Moves a tween to `position` seconds past its delay, running its callbacks on the way.
void GotoPosition(TweenCore& c, double position);
/// Advances by `dt` seconds (the delay first).
void Advance(TweenCore& c, double dt);
/// Sends a tween to its end (no effect on endless ones); answers whether it completed.
bool CompleteTween(TweenCore& c);
/// Kills a tween, completing it first when asked; runs its kill callback.
void KillTween(TweenCore& c, bool complete);
/// Ties a tween to an engine object (its identity and life token); null unties it.
void SetTarget(TweenCore& c, const Object* target);
/// Writes the value at linear progress `t` of loop `loop` without callbacks.
void RenderSilent(TweenCore& c, int loop, float t);

} // namespace detail
} // namespace engine::tween
