#pragma once
// Animation lengths of the hint finger, measured from its skeleton data once (FingerManager does it on first
// use), and small animation, tween and list routines of the tutorials. Lengths stay 0 without data.
#include "engine/animation/AnimationState.h"
#include "engine/animation/Sequence.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/Tween.h"
#include "engine/core/Random.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace KWB_Tutorials {

class FingerUtils {
public:
    static inline float SWIPE_ANIM_LEENGTH = 0;
    static inline float TAP_ANIM_LENGTH = 0;
    static inline float TAP_DOWN_ANIM_LENGTH = 0;
    static inline float TAP_UP_ANIM_LENGTH = 0;
    static inline float SHAKE_ANIM_LENGTH = 0;
    static inline float ZOOM_ANIM_LENGTH = 0;
    static inline float DOUBLE_TAP_ANIM_LENGTH = 0;
    static inline float TWIST_ANIM_LENGTH = 0;
    static inline float POINT_ANIM_LENGTH = 0;
    static inline float WIPE_ANIM_LENGTH = 0;
    /// Seconds of a hold without end (`INFINITY` is a macro of the C library).
    static constexpr float INFINITY_ = 1000;

    /// Measures every length from `asset` (the finger's skeleton data); without it logs that the finger
    /// manager is not initialised (once) and every length is 0.
    static void Init(const engine::SkeletonData* asset);
    /// The duration of the animation `name` in `asset`, 0 when either is missing.
    static float GetAnimLength(const engine::SkeletonData* asset, const std::string& name);

    /// Plays `clip1` on track 0, then `clip2` when given; the last one repeats when `loop`. With `delay` the
    /// change waits a random time between `delayFrom` and `delayTo` seconds (unscaled), without looping.
    static void SetSkeletalAnimation(engine::SkeletonAnimation* anim, const std::string& clip1,
                                     const std::string& clip2 = "", bool delay = false, float delayFrom = 0,
                                     float delayTo = 0, bool loop = false);
    /// Kills a running tween without completing it.
    static void KillAndClear(const engine::tween::Tween& tween);
    /// Completes a running sequence (its completion listeners run), then kills it.
    static void KillAndClear(const engine::tween::Sequence& seq);
    /// Sets the animation on the track at a random time within its duration.
    static std::shared_ptr<engine::TrackEntry> SetAnimationAtRandomFrame(engine::AnimationState& state,
                                                                         int trackIndex,
                                                                         const std::string& animationName,
                                                                         bool loop);

    template <class T> static std::vector<T> Copy(const std::vector<T>& list) { return list; }
    template <class T> static std::vector<T> CopyArray(const std::vector<T>& array) { return array; }
    template <class T> static std::vector<T> CopyList(const std::vector<T>& list) { return list; }
    /// A shuffled copy: from the last position down, each element swaps with one at or before it.
    template <class T> static std::vector<T> Shuffle(const std::vector<T>& list) {
        std::vector<T> out = list;
        for (int i = static_cast<int>(out.size()) - 1; i > 0; --i)
            std::swap(out[static_cast<std::size_t>(i)],
                      out[static_cast<std::size_t>(engine::Random::Range(0, i + 1))]);
        return out;
    }
};

} // namespace KWB_Tutorials
