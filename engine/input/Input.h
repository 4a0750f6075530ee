#pragma once
// Keys, mouse and touches of the current frame. Back ends feed raw events through the Feed* calls at any
// time; at the start of each frame (FrameStage::Input) the fed events are applied and the edge states
// (GetKeyDown, GetKeyUp, GetMouseButtonDown/Up, touch phases) describe what changed since the last frame.
// At most one press or release per key, button or finger is applied per frame, so a press and release fed
// between two frames show as a down in one frame and an up in the next.
// Emulation (both on by default): the primary finger drives mouse button 0 and the mouse position
// (simulateMouseWithTouches), and, while no finger is down, mouse button 0 appears as touch 0
// (simulateTouchWithMouse) so that touch code works with a mouse on the desktop.
// Screen positions are pixels with y up from the bottom-left corner (back ends convert).
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <vector>

namespace engine {

class Input {
public:
    /// Whether the key is held.
    static bool GetKey(KeyCode key);
    /// Whether the key went down this frame.
    static bool GetKeyDown(KeyCode key);
    /// Whether the key went up this frame.
    static bool GetKeyUp(KeyCode key);
    /// Any key or mouse button held / pressed this frame.
    static bool anyKey();
    /// Any key or mouse button pressed this frame.
    static bool anyKeyDown();

    /// Whether a mouse button (0 left, 1 right, 2 middle) is held.
    static bool GetMouseButton(int button);
    /// Whether the button went down this frame.
    static bool GetMouseButtonDown(int button);
    /// Whether the button went up this frame.
    static bool GetMouseButtonUp(int button);
    /// Pixels, y up from the bottom-left; z is 0.
    static Vector3 mousePosition();

    /// Touches on the screen this frame.
    static int touchCount();
    /// The touch at `index` (a default touch, with a log line, when out of range).
    static Touch GetTouch(int index);
    /// The touches of this frame.
    static const std::vector<Touch>& touches();

    /// Whether the first touch also acts as the mouse.
    static bool simulateMouseWithTouches();
    static void simulateMouseWithTouches(bool v);
    static bool simulateTouchWithMouse();
    static void simulateTouchWithMouse(bool v);

    // Feeding (back ends, input scripts).
    static void FeedKey(KeyCode key, bool down);
    static void FeedMouseButton(int button, bool down);
    static void FeedMousePosition(Vector2 screen);
    /// A real finger: Began, Moved (Stationary is treated as Moved), Ended or Canceled at `screen`.
    static void FeedTouch(int fingerId, TouchPhase phase, Vector2 screen);
    /// Drops everything held and pending (focus loss).
    static void ReleaseAll();

    /// A function called at the start of every frame before the fed events are applied (an event pump, an
    /// input script). Returns an id for RemoveSource. Sources are dropped when the engine restarts.
    static int AddSource(std::function<void()> source);
    static void RemoveSource(int id);

    /// Applies the fed events: the frame callback of FrameStage::Input.
    static void BeginFrame();
    static void Reset();
};

} // namespace engine
