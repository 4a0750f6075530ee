/*
 * Ties each finger animation to its own spelling as text, so that code can pick an animation by
 * value and the skeleton can look it up by name.
 */
#pragma once
// The animation names of the hint finger: a value stands for the finger animation of the same name.
#include "engine/core/EnumNames.h"

namespace KWB_Tutorials {

// The spelling of an enumerator is the lookup key, so renaming one also changes the animation that
// is requested. A new entry needs a row in the name table below as well.
enum class FingerAnimations : int {
    Tap_Down = 0,
    Tap = 1,
    Tap_Up = 2,
    Tap_Down_Idle = 3,
    Idle = 4,
    Zoom_In = 5,
    Zoom_Out = 6,
    Double_Tap = 7,
    Tap_Scaling = 8,
    Point_Up = 9,
    Point_Down = 10,
    Point_Left = 11,
    Point_Right = 12,
    Swipe_Up = 13,
    Swipe_Down = 14,
    Swipe_Left = 15,
    Swipe_Right = 16,
    Swipe_Up_Stationary = 17,
    Swipe_Down_Stationary = 18,
    Swipe_Left_Stationary = 19,
    Swipe_Right_Stationary = 20,
    Twist_ClockWise = 21,
    Twist_AntiClockWise = 22,
    Shake = 23,
    Clean = 24,
    Wipe = 25,
    // Finger turns this value into an empty string before any name lookup, so the text "None" is
    // not requested as an animation.
    None = 26, ///< no animation
};

// The # operator makes the text from the enumerator itself, so the two cannot drift apart:
// KWB_FINGER_ANIM(Tap_Up) gives { FingerAnimations::Tap_Up, "Tap_Up" }.
#define KWB_FINGER_ANIM(n)                                                                                   \
    { FingerAnimations::n, #n }
ENGINE_ENUM_NAMES(FingerAnimations, KWB_FINGER_ANIM(Tap_Down), KWB_FINGER_ANIM(Tap), KWB_FINGER_ANIM(Tap_Up),
                  KWB_FINGER_ANIM(Tap_Down_Idle), KWB_FINGER_ANIM(Idle), KWB_FINGER_ANIM(Zoom_In),
                  KWB_FINGER_ANIM(Zoom_Out), KWB_FINGER_ANIM(Double_Tap), KWB_FINGER_ANIM(Tap_Scaling),
                  KWB_FINGER_ANIM(Point_Up), KWB_FINGER_ANIM(Point_Down), KWB_FINGER_ANIM(Point_Left),
                  KWB_FINGER_ANIM(Point_Right), KWB_FINGER_ANIM(Swipe_Up), KWB_FINGER_ANIM(Swipe_Down),
                  KWB_FINGER_ANIM(Swipe_Left), KWB_FINGER_ANIM(Swipe_Right),
                  KWB_FINGER_ANIM(Swipe_Up_Stationary), KWB_FINGER_ANIM(Swipe_Down_Stationary),
                  KWB_FINGER_ANIM(Swipe_Left_Stationary), KWB_FINGER_ANIM(Swipe_Right_Stationary),
                  KWB_FINGER_ANIM(Twist_ClockWise), KWB_FINGER_ANIM(Twist_AntiClockWise),
                  KWB_FINGER_ANIM(Shake), KWB_FINGER_ANIM(Clean), KWB_FINGER_ANIM(Wipe),
                  KWB_FINGER_ANIM(None));
#undef KWB_FINGER_ANIM

} // namespace KWB_Tutorials
