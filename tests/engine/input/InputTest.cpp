/*
 * Feeds raw keys, mouse and touches, or plays JSON scripts of them, and checks what game code sees
 * after each stepped frame. Fed input becomes visible through Input at the next Step, so the tests
 * feed first, step, and then assert. Scripts take the same route: Play starts one, and stepping
 * the engine advances its clock, waits and repeats. The gesture tests subscribe to the static
 * TouchManager and FingerEvents before stepping, and compare what their handlers recorded. Exact
 * step counts matter, since down and up edges last for one frame.
 */
#include "engine/input/Input.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/CameraHooks.h"
#include "engine/input/FingerEvents.h"
#include "engine/input/InputScript.h"
#include "engine/input/TouchManager.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::gestures;

namespace {

class InputTest : public engine::testing::EngineFixture {};

// GetKeyDown and GetKeyUp report changes for one frame, while GetKey stays true for as long as the
// key is held.
TEST_F(InputTest, KeyEdgesLastOneFrameAndQuickPressesSpanTwoFrames) {
    Input::FeedKey(KeyCode::Escape, true);
    Step(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    Step(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::FeedKey(KeyCode::Escape, false);
    Step(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKey());
    // Down and up between two frames: down in one frame, up in the next.
    Input::FeedKey(KeyCode::Space, true);
    // Both feeds arrive before one Step, so the release has to be carried over to the following
    // frame; otherwise game code would miss the press or see both edges at once.
    Input::FeedKey(KeyCode::Space, false);
    Step(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    Step(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_EQ(static_cast<int>(KeyCode::Escape), 27);
    // The second argument makes the name match regardless of case: "f12" finds F12.
    EXPECT_EQ(ParseEnum<KeyCode>("f12", true), KeyCode::F12);
}

// The emulation runs both ways: a held left button appears as a touch marked fromMouse, and a real
// finger moves the pointer and presses button 0.
TEST_F(InputTest, MouseEmulatesTouchZeroAndFingersDriveTheMouse) {
    Input::FeedMousePosition({10, 20});
    Input::FeedMouseButton(0, true);
    Step(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetTouch(0).fromMouse);
    Input::FeedMousePosition({15, 20});
    Step(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the movement since the previous frame: x goes from 10 to 15, y stays at 20.
    // With no new position in the next frame, the phase falls back to Stationary.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
    Step(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::FeedMouseButton(0, false);
    Step(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The ended touch stays listed for the frame that reports Ended and leaves the list one frame
    // later.
    Step(1);
    EXPECT_EQ(Input::touchCount(), 0);

    Input::FeedTouch(3, TouchPhase::Began, {100, 200});
    Step(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(100, 200));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_FALSE(Input::GetTouch(0).fromMouse);
    Input::FeedTouch(3, TouchPhase::Ended, {110, 200});
    Step(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0); // out of range: a default touch
}

// One drag must raise the start events from touch to swipe and the end events in the opposite
// nesting, with TouchEnd last. OnDrag is only counted, because its number depends on how many
// frames the drag spans.
TEST_F(InputTest, ScriptedDragProducesGestureEventsInOrder) {
    std::vector<std::string> seen;
    // Builds one handler per event name. Only SwipeEnd adds the direction, so the expected list
    // can check order and direction together.
    auto note = [&seen](const char* what) {
        return [&seen, what](const Gesture& g) {
            seen.push_back(std::string(what) +
                           (what == std::string("SwipeEnd") ? ":" + EnumName(g.swipe) : ""));
        };
    };
    TouchManager::OnTouchStart += note("TouchStart");
    TouchManager::OnDragStart += note("DragStart");
    TouchManager::OnSwipeStart += note("SwipeStart");
    TouchManager::OnDragEnd += note("DragEnd");
    TouchManager::OnSwipeEnd += note("SwipeEnd");
    TouchManager::OnTouchEnd += note("TouchEnd");
    TouchManager::OnSimpleTap += note("Tap");
    int drags = 0;
    TouchManager::OnDrag += [&drags](const Gesture&) { ++drags; };
    std::vector<std::string> fingers;
    FingerEvents::OnFingerDown +=
        [&fingers](Finger& f) { fingers.push_back("down@" + std::to_string(int(f.screenPosition.x))); };
    FingerEvents::OnFingerUp +=
        [&fingers](Finger& f) { fingers.push_back("up@" + std::to_string(int(f.screenPosition.x))); };

    auto script = std::make_shared<InputScript>();
    // An unknown event type is logged and dropped without failing the load, which is why two of
    // the three events count.
    ASSERT_TRUE(script->FromJson(nlohmann::json::parse(R"({"events": [
        {"time": 0.1, "type": "drag", "points": [[100, 100], [200, 100], [300, 110]], "duration": 0.25},
        {"time": 1.0, "type": "tap", "position": [50, 50]},
        {"time": 1.0, "type": "bogus"}
    ]})")));
    EXPECT_EQ(script->eventCount(), 2u);
    EXPECT_TRUE(logged("unknown type 'bogus'"));
    InputScript::Play(script);
    // The drag runs from 0.1 to about 0.35 seconds, so 0.8 seconds covers it and stops short of
    // the tap at 1.0. The next 0.5 seconds bring the tap in.
    StepSeconds(0.8);
    // The path goes from (100, 100) to (300, 110), a move of (200, 10), which is close enough to
    // horizontal to count as Right.
    EXPECT_EQ(seen, (std::vector<std::string>{"TouchStart", "DragStart", "SwipeStart", "DragEnd",
                                              "SwipeEnd:Right", "TouchEnd"}));
    EXPECT_GE(drags, 10);
    EXPECT_EQ(fingers, (std::vector<std::string>{"down@100", "up@300"}));
    StepSeconds(0.5);
    EXPECT_EQ(seen.back(), "Tap");
    EXPECT_TRUE(script->finished());
}

// Events may be placed by frame number instead of time, and the script may be a bare array instead
// of an object with "events".
TEST_F(InputTest, ScriptWorldPositionsKeysAndFrames) {
    // World positions reach the screen through this hook, so (1.5, 2) becomes (150, 200). The hook
    // has to be set before the event plays.
    CameraHooks::WorldToScreen2D = [](Vector2 w) { return w * 100.f; };
    auto script = std::make_shared<InputScript>();
    ASSERT_TRUE(script->FromJson(nlohmann::json::parse(R"([
        {"frame": 3, "type": "press", "position": [1.5, 2], "space": "world"},
        {"frame": 3, "type": "key", "key": "Escape"}])")));
    InputScript::Play(script);
    Step(2);
    EXPECT_FALSE(Input::GetMouseButton(0));
    Step(1);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(150, 200));
    Step(1);
    // "key" is a full press that releases itself one frame later, whereas "press" keeps the button
    // down.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButton(0));
    InputScript bad;
    // Both a missing file and an "events" value that is not a list are reported by a false return,
    // not by an exception.
    EXPECT_FALSE(bad.Load(tempDir() / "missing.json"));
    EXPECT_FALSE(bad.FromJson(nlohmann::json::parse(R"({"events": 3})")));
}

// A wait stops the script's timeline: later events are not played while it holds, and their time
// or frame is measured from the moment it is met.
TEST_F(InputTest, WaitsHoldTheEventsAfterThemWhichCountFromTheWaitsEnd) {
    auto script = std::make_shared<InputScript>();
    ASSERT_TRUE(script->FromJson(nlohmann::json::parse(R"([
        {"time": 0.1, "type": "keyDown", "key": "A"},
        {"type": "wait", "active": "Door", "timeout": 5},
        {"time": 0.5, "type": "keyDown", "key": "B"},
        {"type": "wait", "gone": "Door"},
        {"frame": 2, "type": "keyDown", "key": "C"},
        {"type": "wait", "log": "door shut"},
        {"type": "wait", "scene": "Next"},
        {"type": "keyDown", "key": "D"}])")));
    EXPECT_EQ(script->eventCount(), 8u);
    InputScript::Play(script);
    // A is due at 0.1 and plays. B stays back even after a full second, because no active "Door"
    // exists yet.
    StepSeconds(1.0);
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::B));
    GameObject* door = GameObject::Create("Door");
    StepSeconds(0.45);
    EXPECT_FALSE(Input::GetKey(KeyCode::B)); // half a second from the wait's end, not from start-up
    StepSeconds(0.1);
    EXPECT_TRUE(Input::GetKey(KeyCode::B));
    // Deactivating the object is enough to satisfy "gone"; it need not be destroyed.
    door->SetActive(false);
    Step(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::C));
    // The Step above satisfied the wait, so C, set for frame 2, arrives two frames after that one.
    Step(2);
    EXPECT_TRUE(Input::GetKey(KeyCode::C));
    // The log wait accepts a line that merely contains its text: "door shut" is found in "the door
    // shut".
    Log::Info("the door shut");
    SceneManager::SetActiveScene(SceneManager::CreateScene("Next"));
    // Both remaining waits are already met, so this one frame passes them and also plays D, which
    // has no delay of its own.
    Step(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    EXPECT_TRUE(script->finished());
    EXPECT_FALSE(script->failed());
}

// A timeout marks the script as failed, asks the engine to quit and logs one line giving the
// event's zero-based index and the unmet condition. The checks at 0.4 and 0.6 seconds bracket the
// 0.5 second limit.
TEST_F(InputTest, AWaitThatTimesOutFailsTheRunWithOneLine) {
    auto script = std::make_shared<InputScript>();
    ASSERT_TRUE(script->FromJson(nlohmann::json::parse(R"([
        {"type": "wait", "scene": "Nowhere", "timeout": 0.5},
        {"type": "keyDown", "key": "A"}])")));
    InputScript::Play(script);
    StepSeconds(0.4);
    EXPECT_FALSE(script->failed());
    StepSeconds(0.2);
    EXPECT_TRUE(script->failed());
    EXPECT_TRUE(Engine::quitRequested());
    EXPECT_EQ(countLogged("timed out"), 1);
    EXPECT_TRUE(logged("Input script 'input script' event 0 (wait) timed out after 0.5"));
    EXPECT_TRUE(logged("waiting for the scene \"Nowhere\" to be active"));
    // Running on shows that the events after the failed wait stay unplayed and that the message is
    // not logged again.
    StepSeconds(0.5);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(countLogged("timed out"), 1);
}

// Covers both ways to end a repeat, a condition and a number of rounds, together with the load
// errors for malformed repeats and waits.
TEST_F(InputTest, ARepeatPlaysItsRoundsUntilItsConditionHolds) {
    int presses = 0;
    auto script = std::make_shared<InputScript>();
    ASSERT_TRUE(script->FromJson(nlohmann::json::parse(R"([
        {"type": "repeat", "until": {"active": "Stop"}, "timeout": 10, "events": [
            {"time": 0.1, "type": "key", "key": "Space"},
            {"type": "wait", "log": "spaced"}]},
        {"type": "repeat", "times": 2, "events": [{"type": "key", "key": "Return"}]},
        {"type": "repeat", "events": []},
        {"type": "wait", "scene": 3},
        {"type": "wait", "active": "A", "gone": "B"}])")));
    // Only top-level entries count, not those nested in a repeat. Entries 0 and 1 are kept; 2, 3
    // and 4 are each dropped with a message carrying their index.
    EXPECT_EQ(script->eventCount(), 2u);
    EXPECT_TRUE(logged("event 2: a repeat needs 'times' or 'until'"));
    EXPECT_TRUE(logged("event 3: field 'scene' must be a text"));
    EXPECT_TRUE(logged("event 4: needs one of"));
    InputScript::Play(script);
    int returns = 0;
    for (int i = 0; i < 40; ++i) {
        Step(1);
        if (Input::GetKeyDown(KeyCode::Space)) {
            ++presses;
            // Logging "spaced" meets the wait inside the round and lets the next one start. It is
            // withheld on the third press, so that round is stuck when "Stop" appears.
            if (presses < 3) Log::Info("spaced");
        }
        // Find keeps the object from being created again in later frames, since presses stays at
        // 3.
        if (presses == 3 && !GameObject::Find("Stop")) GameObject::Create("Stop");
        if (Input::GetKeyDown(KeyCode::Return)) ++returns;
    }
    EXPECT_EQ(presses, 3); // the third round waits for a line that never comes; "until" ends it
    EXPECT_EQ(returns, 2);
    EXPECT_TRUE(script->finished());
}

// The expected values fit a tolerance read as the cosine of the angle to a direction. (5, 5) gives
// 0.71 against an axis, below 0.85, so it is a diagonal. (10, 6) gives about 0.86 against Right
// and 0.97 against UpRight, both under 0.99, so it is Other.
TEST_F(InputTest, SwipeDirectionsFollowTolerance) {
    struct Case {
        Vector2 v;
        float tol;
        SwipeDirection want;
    };
    const Case cases[] = {
        {{0, 0}, 0.85f, SwipeDirection::None},       {{10, 1}, 0.85f, SwipeDirection::Right},
        {{-10, 2}, 0.85f, SwipeDirection::Left},     {{0, 5}, 0.85f, SwipeDirection::Up},
        {{1, -5}, 0.85f, SwipeDirection::Down},      {{5, 5}, 0.85f, SwipeDirection::UpRight},
        {{-5, 5}, 0.85f, SwipeDirection::UpLeft},    {{-5, -4}, 0.85f, SwipeDirection::DownLeft},
        {{5, -5}, 0.85f, SwipeDirection::DownRight}, {{10, 6}, 0.99f, SwipeDirection::Other}};
    for (const Case& c : cases)
        EXPECT_EQ(Gesture::DirectionOf(c.v, c.tol), c.want) << c.v.x << "," << c.v.y;
}

// With double taps judged by time, a single tap can be reported only once the double-tap time has
// passed without a second one.
TEST_F(InputTest, DoubleTapByTimeHoldsTheSingleTap) {
    TouchManager::doubleTapByTime(true);
    EXPECT_FLOAT_EQ(TouchManager::doubleTapTime(), 0.3f);
    EXPECT_FLOAT_EQ(TouchManager::swipeTolerance(), 0.85f);
    int singles = 0, doubles = 0;
    TouchManager::OnSimpleTap += [&singles](const Gesture&) { ++singles; };
    TouchManager::OnDoubleTap += [&doubles](const Gesture&) { ++doubles; };
    auto script = std::make_shared<InputScript>();
    ASSERT_TRUE(script->FromJson(nlohmann::json::parse(R"([
        {"time": 0.1, "type": "tap", "position": [10, 10]},
        {"time": 0.25, "type": "tap", "position": [12, 10]},
        {"time": 1.0, "type": "tap", "position": [10, 10]}])")));
    InputScript::Play(script);
    // The taps at 0.1 and 0.25 are 0.15 seconds apart, inside the 0.3 second window, and pair up
    // although they lie 2 units apart. The tap at 1.0 has no partner and is reported as single
    // about 0.3 seconds later, before the clock reaches 1.5.
    StepSeconds(0.5);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(singles, 0);
    StepSeconds(1.0);
    EXPECT_EQ(singles, 1);
    EXPECT_EQ(doubles, 1);
}

} // namespace
