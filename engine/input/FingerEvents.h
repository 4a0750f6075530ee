#pragma once
// Finger-event layer over Input's touches (the mouse counts as finger 0 on the desktop). Each frame, in
// FrameStage::PointerEvents: OnFingerDown for a finger that went down, OnFingerUpdate for each finger still
// down, OnFingerUp when it lifts, then OnFingerTap when it lifted soon and near where it went down.
// Handlers get the finger for the duration of the call only. A throwing handler is logged.
#include "engine/core/Event.h"
#include "engine/input/Finger.h"

#include <vector>

namespace engine::gestures {

class FingerEvents {
public:
    static Event<Finger&> OnFingerDown;
    static Event<Finger&> OnFingerUpdate;
    static Event<Finger&> OnFingerUp;
    static Event<Finger&> OnFingerTap;

    /// Longest press (seconds) and farthest move (pixels) that still count as a tap.
    static float tapThreshold;
    static float tapDistance;

    /// Fingers down now.
    static std::vector<Finger> fingers();
    /// The frame callback.
    static void Update();
    static void Reset();
};

} // namespace engine::gestures
