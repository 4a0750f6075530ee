/*
 * Measures finger animations into shared static lengths and provides the helpers that steps use to
 * switch clips and end tweens. Init fills the lengths through one table, and the static reset
 * clears them through the same table. Code that reads a length before Init gets 0.
 */
#include "framework/tutorial/FingerUtils.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace KWB_Tutorials {
namespace {

struct Measured {
    float* length;
    const char* animation;
};

// One clip is measured per length, so SWIPE_ANIM_LEENGTH holds the duration of Swipe_Up and not of
// the other directions. A new length needs a row here to be measured and reset.
const Measured kMeasured[] = {
    {&FingerUtils::SWIPE_ANIM_LEENGTH, "Swipe_Up"},
    {&FingerUtils::TAP_ANIM_LENGTH, "Tap"},
    {&FingerUtils::TAP_DOWN_ANIM_LENGTH, "Tap_Down"},
    {&FingerUtils::TAP_UP_ANIM_LENGTH, "Tap_Up"},
    {&FingerUtils::SHAKE_ANIM_LENGTH, "Shake"},
    {&FingerUtils::ZOOM_ANIM_LENGTH, "Zoom_In"},
    {&FingerUtils::DOUBLE_TAP_ANIM_LENGTH, "Double_Tap"},
    {&FingerUtils::TWIST_ANIM_LENGTH, "Twist_ClockWise"},
    {&FingerUtils::POINT_ANIM_LENGTH, "Point_Up"},
    {&FingerUtils::WIPE_ANIM_LENGTH, "Wipe"},
};

const bool s_reset = engine::StaticReset::Register([] {
    for (const Measured& m : kMeasured)
        *m.length = 0;
});

void LogNotInitialised() {
    engine::Log::Error(
        "Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once");
}

} // namespace

void FingerUtils::Init(const engine::SkeletonData* asset) {
    if (!asset) LogNotInitialised();
    // With no asset the lookup is skipped, so the error is logged once above and not again for
    // each row.
    for (const Measured& m : kMeasured)
        *m.length = asset ? GetAnimLength(asset, m.animation) : 0;
}

float FingerUtils::GetAnimLength(const engine::SkeletonData* asset, const std::string& name) {
    if (!asset) {
        LogNotInitialised();
        return 0;
    }
    const engine::SkeletonAnimationData* a = asset->FindAnimation(name);
    if (!a) {
        engine::Log::Warning("FingerUtils: animation '" + name + "' is missing in " + asset->source());
        return 0;
    }
    return a->duration;
}

void FingerUtils::SetSkeletalAnimation(engine::SkeletonAnimation* anim, const std::string& clip1,
                                       const std::string& clip2, bool delay, float delayFrom, float delayTo,
                                       bool loop) {
    if (!anim) {
        engine::Log::Warning("SetAnimation: Anim is null");
        return;
    }
    if (delay) {
        // The skeleton may be destroyed during the wait. The reference then yields null, and the
        // delayed call stops at the null check above.
        engine::Ref<engine::SkeletonAnimation> target(anim);
        engine::tween::Tweens::DelayedCall(
            engine::Random::Range(delayFrom, delayTo),
            [target, clip1, clip2] { SetSkeletalAnimation(target.get(), clip1, clip2); }, true);
        return;
    }
    if (clip1.empty()) return;
    engine::AnimationState& state = anim->animationState();
    // Only the last clip may loop. Tap_Down followed by Tap_Down_Idle with `loop` plays the first
    // once and repeats the second; Tap_Down_Idle alone with `loop` repeats at once.
    state.SetAnimation(0, clip1, loop && clip2.empty());
    if (!clip2.empty()) state.AddAnimation(0, clip2, loop, 0);
}

// The kill goes through a copy of the handle, so the caller's own variable is not reset;
// Drag::Complete empties it separately.
void FingerUtils::KillAndClear(const engine::tween::Tween& tween) {
    engine::tween::Tween t = tween;
    if (t.isActive()) t.Kill(false);
}

// Differs from the Tween overload in completing first, so the static type of the argument decides
// whether completion listeners run.
void FingerUtils::KillAndClear(const engine::tween::Sequence& seq) {
    engine::tween::Sequence s = seq;
    if (s.isActive()) s.Kill(true);
}

std::shared_ptr<engine::TrackEntry> FingerUtils::SetAnimationAtRandomFrame(engine::AnimationState& state,
                                                                           int trackIndex,
                                                                           const std::string& animationName,
                                                                           bool loop) {
    auto entry = state.SetAnimation(trackIndex, animationName, loop);
    // A 2 second animation starts somewhere from 0 to 2 seconds in. Without an entry there is
    // nothing to shift, and null is returned.
    if (entry) entry->trackTime(engine::Random::Range(0.f, entry->duration()));
    return entry;
}

} // namespace KWB_Tutorials
