#pragma once
// Scripted input for headless runs (gorva --script FILE). A JSON file:
//   {"events": [
//     {"time": 0.5, "type": "tap", "position": [100, 200]},
//     {"frame": 40, "type": "press", "position": [1.5, -2], "space": "world"},
//     {"time": 1.2, "type": "release"},
//     {"time": 2, "type": "drag", "points": [[100, 100], [300, 100]], "duration": 0.5},
//     {"time": 3, "type": "key", "key": "Escape"},            // also "keyDown" / "keyUp"
//     {"time": 4, "type": "pause"}, {"time": 5, "type": "resume"},   // also "focus" / "blur"
//     {"time": 6, "type": "move", "position": [10, 10]}]}
// A bare array of events is accepted too. "time" is unscaled seconds since start-up, "frame" the frame
// count; an event fires in the first frame that reaches it. Positions are screen pixels (y up) unless
// "space" is "world" (converted through CameraHooks::WorldToScreen2D when the event fires). Pointer events
// drive the mouse (which also emulates touch 0); with "finger": n they are a real touch of that id.
// A tap is a press in one frame and a release in the next. Unknown event types, and events with a field of
// the wrong kind or out of range (a finger id from 0 to 63), are logged and skipped.
#include "engine/math/Vector2.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class InputScript {
public:
    /// Reads a script file; false (with a log line) when it is missing or malformed.
    bool Load(const std::filesystem::path& path);
    /// Reads a script from parsed JSON; false (with a log line) when it is not a script.
    bool FromJson(const nlohmann::json& j);
    /// Fires the events due this frame and advances drags (FrameStage::Input, before Input applies events).
    void Apply();
    /// All events fired and all drags done.
    bool finished() const;
    std::size_t eventCount() const { return m_events.size(); }

    /// Loads `path` and plays it from the next frame on; null (with a log line) when it cannot be read.
    /// Call after Engine::Init.
    static std::shared_ptr<InputScript> Run(const std::filesystem::path& path);
    /// Plays a loaded script from the next frame on (it stays alive while it plays).
    static void Play(std::shared_ptr<InputScript> script);

private:
    enum class Type { Tap, Press, Release, Move, Drag, Key, KeyDown, KeyUp, Pause, Resume, Focus, Blur };
    struct Item {
        Type type = Type::Tap;
        double time = -1;
        int frame = -1;
        bool world = false;
        int finger = -1;
        std::vector<Vector2> points;
        float duration = 0;
        int key = 0;
    };
    struct ActiveDrag {
        std::vector<Vector2> points; ///< screen
        double start = 0;
        float duration = 0;
        int finger = -1;
    };
    void Fire(const Item& e);
    void Pointer(int finger, int phase, Vector2 screen);
    std::vector<Vector2> ToScreen(const Item& e) const;

    std::vector<Item> m_events;
    std::vector<bool> m_fired;
    std::size_t m_next = 0; ///< events fired so far
    std::vector<ActiveDrag> m_drags;
    std::string m_name = "input script";
};

} // namespace engine
