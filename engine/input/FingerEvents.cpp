/*
 * Turns the frame's touches from Input into finger events, keeping a record per finger id between
 * frames so that an event can carry the start, the previous position and the age. Update has to
 * run once per frame, after Input::BeginFrame has rebuilt the touches, because it adds the frame
 * time to each age. A record is made at Began and removed at Ended or Canceled; other touches
 * without a record are skipped.
 */
#include "engine/input/FingerEvents.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <map>

namespace engine::gestures {

Event<Finger&> FingerEvents::OnFingerDown;
Event<Finger&> FingerEvents::OnFingerUpdate;
Event<Finger&> FingerEvents::OnFingerUp;
Event<Finger&> FingerEvents::OnFingerTap;
float FingerEvents::tapThreshold = 0.2f;
float FingerEvents::tapDistance = 10.f;

namespace {

std::map<int, Finger> s_fingers;
const bool s_reset = StaticReset::Register([] { FingerEvents::Reset(); });

void raise(Event<Finger&>& e, Finger& f, const char* what) {
    // Catching around each raise lets Update go on with the remaining touches after a handler
    // throws.
    try {
        e.Raise(f);
    } catch (const std::exception& ex) {
        Log::Exception(ex, std::string("FingerEvents ") + what + ":");
    }
}

} // namespace

void FingerEvents::Reset() {
    s_fingers.clear();
    OnFingerDown.Clear();
    OnFingerUpdate.Clear();
    OnFingerUp.Clear();
    OnFingerTap.Clear();
    tapThreshold = 0.2f;
    tapDistance = 10.f;
}

std::vector<Finger> FingerEvents::fingers() {
    std::vector<Finger> out;
    for (auto& [id, f] : s_fingers)
        out.push_back(f);
    return out;
}

void FingerEvents::Update() {
    const float dt = Time::unscaledDeltaTime();
    for (const Touch& t : Input::touches()) {
        if (t.phase == TouchPhase::Began) {
            Finger f;
            f.index = t.fingerId;
            f.screenPosition = f.lastScreenPosition = f.startScreenPosition = t.position;
            f.fromMouse = t.fromMouse;
            Finger& stored = s_fingers[t.fingerId] = f;
            // Handlers get a copy, so their changes are not kept and a Reset from inside a handler
            // cannot leave them with a dangling reference.
            Finger copy = stored;
            raise(OnFingerDown, copy, "OnFingerDown");
            continue;
        }
        auto it = s_fingers.find(t.fingerId);
        if (it == s_fingers.end()) continue;
        Finger& f = it->second;
        f.lastScreenPosition = f.screenPosition;
        f.screenPosition = t.position;
        f.age += dt;
        Finger copy = f;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            // Erased before the events, so fingers() no longer lists the finger inside OnFingerUp.
            s_fingers.erase(it);
            copy.set = false;
            raise(OnFingerUp, copy, "OnFingerUp");
            // Both limits are inclusive: with the defaults, a lift after 0.15 s at an offset of
            // (6, 8), exactly 10 pixels, is a tap. A canceled touch never is.
            if (t.phase == TouchPhase::Ended && copy.age <= tapThreshold &&
                (copy.screenPosition - copy.startScreenPosition).magnitude() <= tapDistance)
                raise(OnFingerTap, copy, "OnFingerTap");
        } else {
            raise(OnFingerUpdate, copy, "OnFingerUpdate");
        }
    }
}

} // namespace engine::gestures
