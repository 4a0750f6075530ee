#pragma once
// Touch-manager layer over Input's touches (the mouse counts as finger 0 on the desktop), run in
// FrameStage::PointerEvents. Per finger: OnTouchStart when it goes down and OnTouchDown every frame it stays;
// once it has moved more than minSwipeLength pixels from its start, OnDragStart and OnSwipeStart, then OnDrag
// and OnSwipe on every frame it moves; when it lifts, OnDragEnd and OnSwipeEnd (with the direction of the
// whole movement, see Gesture::DirectionOf and swipeTolerance) if it moved, then OnTouchEnd, then a tap:
// OnSimpleTap, and OnDoubleTap for a second tap within doubleTapTime. With doubleTapByTime a simple tap is
// only reported once doubleTapTime has passed without a second tap. A throwing handler is logged.
#include "engine/core/Event.h"
#include "engine/input/Gesture.h"

namespace engine::gestures {

class TouchManager {
public:
    static Event<const Gesture&> OnTouchStart;
    static Event<const Gesture&> OnTouchDown;
    static Event<const Gesture&> OnTouchEnd;
    static Event<const Gesture&> OnSimpleTap;
    static Event<const Gesture&> OnDoubleTap;
    static Event<const Gesture&> OnDragStart;
    static Event<const Gesture&> OnDrag;
    static Event<const Gesture&> OnDragEnd;
    static Event<const Gesture&> OnSwipeStart;
    static Event<const Gesture&> OnSwipe;
    static Event<const Gesture&> OnSwipeEnd;

    /// Whether a double tap is two taps within doubleTapTime.
    static bool doubleTapByTime();
    static void doubleTapByTime(bool v);
    /// Seconds between two taps of a double tap (0.3 by default).
    static float doubleTapTime();
    static void doubleTapTime(float v);
    /// Cosine a swipe must reach with a direction to take its name (0.85 by default).
    static float swipeTolerance();
    static void swipeTolerance(float v);
    /// Pixels a finger must move before a drag and swipe begin (10 by default).
    static float minSwipeLength();
    static void minSwipeLength(float v);

    /// The frame callback.
    static void Update();
    /// Back to the defaults (statics reset).
    static void Reset();
};

} // namespace engine::gestures
