/*
 * Turns the per-frame touch list into touch, drag, swipe and tap events. Update keeps one record
 * per finger, made on Began and erased when the finger lifts, and measures each later frame
 * against it. Tap timing is shared by all fingers, so two taps of a double may come from different
 * fingers. Settings, finger records and tap state sit in one State object, which Reset replaces
 * whole while also dropping every event subscriber.
 */
#include "engine/input/TouchManager.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <map>
#include <optional>

namespace engine::gestures {

Event<const Gesture&> TouchManager::OnTouchStart;
Event<const Gesture&> TouchManager::OnTouchDown;
Event<const Gesture&> TouchManager::OnTouchEnd;
Event<const Gesture&> TouchManager::OnSimpleTap;
Event<const Gesture&> TouchManager::OnDoubleTap;
Event<const Gesture&> TouchManager::OnDragStart;
Event<const Gesture&> TouchManager::OnDrag;
Event<const Gesture&> TouchManager::OnDragEnd;
Event<const Gesture&> TouchManager::OnSwipeStart;
Event<const Gesture&> TouchManager::OnSwipe;
Event<const Gesture&> TouchManager::OnSwipeEnd;

namespace {

struct FingerState {
    Vector2 start;
    float startTime = 0;
    // Latched once the finger passes minSwipeLength and kept until it lifts, so a finger that
    // returns to its start still ends as a drag, not a tap.
    bool moving = false;
};

struct State {
    bool doubleTapByTime = false;
    float doubleTapTime = 0.3f;
    float swipeTolerance = 0.85f;
    float minSwipeLength = 10.f;
    std::map<int, FingerState> fingers;
    std::optional<Gesture> pendingTap; ///< a tap waiting for its double (by time)
    // Far enough in the past that the first tap can't count as a second one.
    float lastTapTime = -1e9f;
    Vector2 lastTapPosition;
};

State s_state;
// Registered during static initialisation, after the events and s_state above it have been
// constructed.
const bool s_reset = StaticReset::Register([] { TouchManager::Reset(); });

void raise(Event<const Gesture&>& e, const Gesture& g, const char* what) {
    try {
        // An exception caught here costs only the rest of this event; Update goes on with the
        // following events and fingers.
        e.Raise(g);
    } catch (const std::exception& ex) {
        Log::Exception(ex, std::string("TouchManager ") + what + ":");
    }
}

} // namespace

bool TouchManager::doubleTapByTime() {
    return s_state.doubleTapByTime;
}
void TouchManager::doubleTapByTime(bool v) {
    s_state.doubleTapByTime = v;
}
float TouchManager::doubleTapTime() {
    return s_state.doubleTapTime;
}
void TouchManager::doubleTapTime(float v) {
    s_state.doubleTapTime = v < 0 ? 0 : v;
}
float TouchManager::swipeTolerance() {
    return s_state.swipeTolerance;
}
void TouchManager::swipeTolerance(float v) {
    s_state.swipeTolerance = v;
}
float TouchManager::minSwipeLength() {
    return s_state.minSwipeLength;
}
void TouchManager::minSwipeLength(float v) {
    // At 0 the slightest movement starts a drag and rules out a tap.
    s_state.minSwipeLength = v < 0 ? 0 : v;
}

void TouchManager::Reset() {
    s_state = State{};
    for (auto* e : {&OnTouchStart, &OnTouchDown, &OnTouchEnd, &OnSimpleTap, &OnDoubleTap, &OnDragStart,
                    &OnDrag, &OnDragEnd, &OnSwipeStart, &OnSwipe, &OnSwipeEnd})
        e->Clear();
}

void TouchManager::Update() {
    const float now = Time::unscaledTime();
    const auto& touches = Input::touches();
    // Runs before the touches, so an expired tap is reported before a new one can take its place.
    // With 0.3 s, a tap at 1.0 is reported on the first frame after 1.3.
    if (s_state.pendingTap && now - s_state.lastTapTime > s_state.doubleTapTime) {
        Gesture g = *s_state.pendingTap;
        s_state.pendingTap.reset();
        raise(OnSimpleTap, g, "OnSimpleTap");
    }
    for (const Touch& t : touches) {
        Gesture g;
        g.fingerIndex = t.fingerId;
        g.touchCount = static_cast<int>(touches.size());
        g.position = t.position;
        g.deltaPosition = t.deltaPosition;
        g.deltaTime = t.deltaTime;
        if (t.phase == TouchPhase::Began) {
            // Assignment replaces any record left under the same id, so a new press starts from a
            // fresh position and time.
            s_state.fingers[t.fingerId] = FingerState{t.position, now, false};
            g.startPosition = t.position;
            raise(OnTouchStart, g, "OnTouchStart");
            continue;
        }
        auto it = s_state.fingers.find(t.fingerId);
        // A finger without a record, such as one held down across a Reset, stays silent until its
        // next Began.
        if (it == s_state.fingers.end()) continue;
        // A copy, so handlers that change the finger map can't invalidate what the rest of this
        // pass reads.
        FingerState f = it->second;
        g.startPosition = f.start;
        g.actionTime = now - f.startTime;
        g.swipeVector = t.position - f.start;
        g.swipeLength = g.swipeVector.magnitude();
        g.swipe = Gesture::DirectionOf(g.swipeVector, s_state.swipeTolerance);
        const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // Strictly greater: at the default 10, a move of exactly 10 pixels is still a tap. The
        // test also runs on the lifting frame, so a fast flick gets its start and end events in
        // one pass without an OnDrag between them.
        if (!f.moving && g.swipeLength > s_state.minSwipeLength) {
            it->second.moving = f.moving = true;
            raise(OnDragStart, g, "OnDragStart");
            raise(OnSwipeStart, g, "OnSwipeStart");
        }
        if (!ended) {
            raise(OnTouchDown, g, "OnTouchDown");
            if (f.moving && t.phase == TouchPhase::Moved) {
                raise(OnDrag, g, "OnDrag");
                raise(OnSwipe, g, "OnSwipe");
            }
            continue;
        }
        // Erased by key before the end events are raised, which works even if a handler above has
        // already emptied the map.
        s_state.fingers.erase(t.fingerId);
        if (f.moving) {
            raise(OnDragEnd, g, "OnDragEnd");
            raise(OnSwipeEnd, g, "OnSwipeEnd");
        }
        raise(OnTouchEnd, g, "OnTouchEnd");
        // Drags and cancelled touches never count as taps and leave the tap timing untouched.
        if (f.moving || t.phase == TouchPhase::Canceled) continue;
        const bool second = now - s_state.lastTapTime <= s_state.doubleTapTime;
        if (s_state.doubleTapByTime) {
            if (second && s_state.pendingTap) {
                s_state.pendingTap.reset();
                // Clears the timing so a third quick tap begins a new pair: taps at 1.0, 1.2 and
                // 1.4 give a double at 1.2, and the third waits alone.
                s_state.lastTapTime = -1e9f;
                raise(OnDoubleTap, g, "OnDoubleTap");
            } else {
                s_state.pendingTap = g;
                s_state.lastTapTime = now;
            }
        } else {
            // Without the wait, both taps of a pair raise OnSimpleTap, and the second then raises
            // OnDoubleTap as well.
            raise(OnSimpleTap, g, "OnSimpleTap");
            if (second) {
                s_state.lastTapTime = -1e9f;
                raise(OnDoubleTap, g, "OnDoubleTap");
            } else {
                s_state.lastTapTime = now;
            }
        }
    }
}

} // namespace engine::gestures
