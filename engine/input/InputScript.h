#pragma once
// Scripted input for headless and window runs (gorva --script FILE). A JSON file:
//   {"events": [
//     {"time": 0.5, "type": "tap", "position": [100, 200]},
//     {"frame": 40, "type": "press", "position": [1.5, -2], "space": "world"},
//     {"time": 1.2, "type": "release"},
//     {"time": 2, "type": "drag", "points": [[100, 100], [300, 100]], "duration": 0.5},
//     {"time": 3, "type": "key", "key": "Escape"},            // also "keyDown" / "keyUp"
//     {"time": 4, "type": "pause"}, {"time": 5, "type": "resume"},   // also "focus" / "blur"
//     {"time": 6, "type": "move", "position": [10, 10]}]}
// A bare array of events is accepted too. "time" is unscaled seconds, "frame" a frame count, both from
// start-up until the first wait; an event fires in the first frame that reaches it. Positions are screen
// pixels (y up) unless "space" is "world" (converted through CameraHooks::WorldToScreen2D when the event
// fires). Pointer events drive the mouse (which also emulates touch 0); with "finger": n they are a real
// touch of that id. A tap is a press in one frame and a release in the next.
//
// Waits hold the events after them until the game reaches a state:
//   {"type": "wait", "scene": "Intro"}                  the active scene has that name
//   {"type": "wait", "active": "Canvas/Play"}           an active object of that name, or "a/b" scene path
//   {"type": "wait", "gone": "FireStream"}              no active object of that name or path
//   {"type": "wait", "log": "Start win level"}          a log line holding the text, written since the
//                                                       events before the wait fired
// "tap", "press", "move", "release" and "drag" with "object": NAME-OR-PATH wait until that object is active
// and its screen point (the centre of its 2D collider, else of its rect, else of its renderer, else its
// position) is on the screen, then act there; a drag from an object goes on through "points" / "to", or to
// "toObject"'s screen point. A repeat plays its own list of events again and again:
//   {"type": "repeat", "events": [...], "times": 5, "until": {"scene": "DressOff"}}
// ending after "times" rounds, or as soon as "until" (a wait's condition) holds, whichever comes first.
// Every wait, object event and repeat with "until" gives up after "timeout" unscaled seconds (30 by
// default) from the moment it is reached: one error line names the event and what it waited for, and the
// run quits with failed() set. A wait's own "time" / "frame" delays its start. Events after a wait, and in
// each round of a repeat, count "time" and "frame" from the moment it ended. At the debug log level each
// wait, object event and repeat writes when it ended.
// Unknown event types, and events with a field of the wrong kind or out of range (a finger id from 0 to
// 63), are logged and skipped.
#include "engine/math/Vector2.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class InputScript {
public:
    InputScript();
    ~InputScript();
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;

    /// Reads a script file; false (with a log line) when it is missing or malformed.
    bool Load(const std::filesystem::path& path);
    /// Reads a script from parsed JSON; false (with a log line) when it is not a script.
    bool FromJson(const nlohmann::json& j);
    /// Fires the events due this frame and advances drags (FrameStage::Input, before Input applies events).
    void Apply();
    /// All events fired and all drags done (also true once the script failed).
    bool finished() const;
    /// A wait timed out: the run was asked to quit.
    bool failed() const { return m_failed; }
    /// The top-level events (a repeat counts once).
    std::size_t eventCount() const;

    /// Loads `path` and plays it from the next frame on; null (with a log line) when it cannot be read.
    /// Call after Engine::Init.
    static std::shared_ptr<InputScript> Run(const std::filesystem::path& path);
    /// Plays a loaded script from the next frame on (it stays alive while it plays).
    static void Play(std::shared_ptr<InputScript> script);

    /// The screen point an object event aims at (set by the modules, which see colliders, rects and
    /// renderers); without it, the object's position through CameraHooks::WorldToScreen.
    static std::function<std::optional<Vector2>(const GameObject&)> ObjectScreenPoint;

    struct Sequence;
    struct LogWatch;

private:
    void Pointer(int finger, int phase, Vector2 screen);
    friend struct Sequence;

    std::unique_ptr<Sequence> m_root;
    std::shared_ptr<LogWatch> m_log;
    int m_sink = 0;
    struct ActiveDrag {
        std::vector<Vector2> points; ///< screen
        double start = 0;
        float duration = 0;
        int finger = -1;
    };
    std::vector<ActiveDrag> m_drags;
    bool m_failed = false;
    std::string m_name = "input script";
};

} // namespace engine
