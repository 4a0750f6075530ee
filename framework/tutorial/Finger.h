#pragma once
// The component on the root of a hint finger: its skeletal animation and whether a tutorial holds it.
// Hiding deactivates the finger's object; a released finger is free and hidden.
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/tutorial/FingerAnimations.h"

#include <string>

namespace KWB_Tutorials {

class Finger : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    bool avaliable = true;

    bool isAvaliable() const { return avaliable; }
    /// Freezes and resumes the animation (speed 0 and 1).
    void Pause();
    void Resume();
    void Hide();
    void Show();
    /// Free for another tutorial, and hidden.
    void Release();
    void Ocupy();
    /// `anim` once then `anim2` (None: none), the last one repeating when `loop`.
    void SetAnimation(FingerAnimations anim, FingerAnimations anim2 = FingerAnimations::None,
                      bool loop = false);
    void SetAnimation(const std::string& anim, const std::string& anim2 = "", bool loop = false);
};

} // namespace KWB_Tutorials
