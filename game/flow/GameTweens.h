#pragma once
// The game's tween group. Game code's tweens and delayed calls join it, so the game's "kill all tweens"
// kills them alone and never touches the framework's fades and delayed calls. A tween joins by taking the
// group's id, so a game tween never gets an id of its own.
#include "engine/animation/Tweens.h"
#include "engine/core/Ref.h"

#include <functional>

class GameTweens {
public:
    /// The id every tween of the game carries.
    static constexpr int kGroupId = 0x47414D45;

    /// Adds a tween or sequence to the group and hands it back.
    template <class T> static T& Join(T& tween) { return tween.WithId(kGroupId); }
    template <class T> static T Join(T&& tween) {
        tween.WithId(kGroupId);
        return tween;
    }
    /// A delayed call in the group (game time unless `unscaled`).
    static engine::tween::Tween DelayedCall(float delay, std::function<void()> fn, bool unscaled = false);
    /// A delayed call of `step` on `self`, skipped when `self` is gone by then.
    template <class T, class M>
    static engine::tween::Tween DelayedCall(float delay, T* self, void (M::*step)(), bool unscaled = false) {
        engine::Ref<T> ref(self);
        return DelayedCall(
            delay,
            [ref, step] {
                if (ref) (ref.get()->*step)();
            },
            unscaled);
    }
    /// An empty sequence in the group.
    static engine::tween::Sequence NewSequence();
    /// Kills the group's tweens and delayed calls; answers how many.
    static int KillAll(bool complete = false);
    /// Pauses or resumes the group's tweens; answer how many.
    static int PauseAll();
    static int PlayAll();
    /// Whether a tween of the group is running.
    static bool IsTweening();
};
