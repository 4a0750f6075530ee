#pragma once
// The running tweens: creation of value tweens, delayed calls and sequences, the per-frame pass and global
// control. The pass runs in FrameStage::Tweens with Time::deltaTime() (or unscaledDeltaTime() for unscaled
// tweens) times each tween's own time scale. A tween whose target was destroyed is dropped without touching
// the target and without callbacks. KillAll also removes delayed calls (they are tweens).
#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "engine/animation/detail/ValueDriver.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace engine::tween {

class Tweens {
public:
    /// Tweens any float, Vector2, Vector3 or Color from its value when the tween starts to `end`.
    template <class T>
    static Tween To(std::function<T()> get, std::function<void(T)> set, T end, float duration);
    /// The same over any getter and setter (lambdas, function objects), kept by value inside the tween.
    template <class T, class Get, class Set>
    requires std::is_invocable_r_v<T, Get&> && std::is_invocable_v<Set&, T> &&
        (!(detail::kIsStdFunction<Get> && detail::kIsStdFunction<Set>)) static Tween
        To(Get get, Set set, T end, float duration) {
        return Add(detail::MakeTween<detail::ValueDriver<T, Get, Set>>(std::move(get), std::move(set), end),
                   duration);
    }
    /// Tweens only the alpha of a colour read and written through `get`/`set`.
    static Tween Alpha(std::function<Color()> get, std::function<void(Color)> set, float alpha,
                       float duration);
    /// A tween of nothing that lasts `duration` (callbacks and update listeners ride on it).
    static Tween Empty(float duration);
    /// Calls `fn` after `delay` seconds (game time, or unscaled time). A delay of 0 fires at the next pass.
    /// The call outlives whoever made it; KillAll and Kill(id) remove it.
    static Tween DelayedCall(float delay, std::function<void()> fn, bool unscaled = false);
    /// An empty sequence to append, join and insert tweens into.
    static Sequence NewSequence();

    /// One pass over the running tweens (the engine calls this once a frame).
    static void Update(float deltaTime, float unscaledDeltaTime);

    /// Kills every tween and delayed call; answers how many.
    static int KillAll(bool complete = false);
    /// Kills the tweens with this id.
    static int Kill(int id, bool complete = false);
    /// Kills the tweens of this target (a transform, component or object given to a tween).
    static int KillTarget(const void* target, bool complete = false);
    /// Completes the tweens with this id (endless ones are left alone).
    static int Complete(int id);
    /// Pauses every tween; answers how many.
    static int PauseAll();
    /// Resumes every paused tween; answers how many.
    static int PlayAll();
    /// Pauses the tweens with this id.
    static int Pause(int id);
    /// Resumes the tweens with this id.
    static int Play(int id);
    /// The tweens that are paused now, in creation order.
    static std::vector<Tween> PausedTweens();
    /// Whether some running tween has this target (or this id).
    static bool IsTweening(const void* target);
    static bool IsTweening(int id);
    /// Live tweens and delayed calls (not counting those inside sequences).
    static int activeCount();
    /// Drops every tween without callbacks and restores the defaults.
    static void Clear();

    /// The ease of new tweens (out-quad by default).
    static Ease defaultEase();
    static void defaultEase(Ease e);

    /// Adds a made tween to the list (for the typed tween makers).
    static Tween Add(std::unique_ptr<detail::TweenDriver> driver, float duration,
                     const void* target = nullptr, std::shared_ptr<LifeToken> token = nullptr);
    /// Adds a tween state made by detail::MakeTween (state and driver in one block).
    static Tween Add(std::shared_ptr<detail::TweenCore> core, float duration, const void* target = nullptr,
                     std::shared_ptr<LifeToken> token = nullptr);
};

} // namespace engine::tween
