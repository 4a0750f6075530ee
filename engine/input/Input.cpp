/*
 * Queues raw input events and turns them once per frame into a snapshot that the getters read. The
 * Feed calls only append to the pending list; BeginFrame runs the sources, clears the previous
 * edges, passes the events to apply in order and rebuilds the touches. Mouse and touch stand in
 * for each other inside apply, where fromMouse and primaryFinger tell emulated input from real.
 * Everything lives in one static state without a lock, so calls from several threads need outside
 * synchronisation.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace engine {

namespace {

// Matches the key codes Mouse0 to Mouse6, which the key getters turn into an index by subtracting
// Mouse0.
constexpr int kMouseButtons = 7;

struct Button {
    bool held = false, down = false, up = false;
};

// An ended finger keeps its record for the rest of the frame so that its last touch can be
// reported; the next BeginFrame removes it.
struct Finger {
    // `framePosition` is where the finger stood when the frame began, so several moves within one
    // frame add up to a single delta.
    Vector2 position, framePosition;
    bool active = false; ///< down (or ended this frame)
    bool began = false;  ///< began this frame
    bool ended = false;  ///< ended this frame
    bool canceled = false;
    bool fromMouse = false;
    float startTime = 0;
};

enum class EventKind { Key, MouseButton, MousePosition, Touch };

struct Event {
    EventKind kind;
    int code = 0; ///< key, button or finger id
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
};

struct State {
    std::array<Button, kKeyCodeCount> keys{};
    std::array<Button, kMouseButtons> mouse{};
    Vector2 mousePosition;
    std::map<int, Finger> fingers;
    std::vector<Touch> touches;
    std::vector<Event> pending;
    std::vector<std::pair<int, std::function<void()>>> sources;
    int nextSource = 1;
    int primaryFinger = -1; ///< the real finger that drives the mouse
    bool simulateMouse = true;
    bool simulateTouch = true;
};

State s_state;
const bool s_reset = StaticReset::Register([] { Input::Reset(); });

// Separates changes between up and down from mere moves. BeginFrame lets one change per channel
// through in a frame, while moves are not counted.
bool isTransition(const Event& e) {
    switch (e.kind) {
    case EventKind::Key:
    case EventKind::MouseButton:
        return true;
    case EventKind::MousePosition:
        return false;
    case EventKind::Touch:
        return e.phase != TouchPhase::Moved && e.phase != TouchPhase::Stationary;
    }
    return false;
}

void applyButton(Button& b, bool down) {
    // A repeated press or release, such as a key repeat, stops here and raises no second edge.
    if (down == b.held) return;
    b.held = down;
    if (down)
        b.down = true;
    else
        b.up = true;
}

void applyFinger(int id, TouchPhase phase, Vector2 pos, bool fromMouse) {
    // An unknown id gets an inactive record. If the phase is not Began it stays inactive, and
    // BeginFrame leaves it out of the touches.
    Finger& f = s_state.fingers[id];
    if (phase == TouchPhase::Began) {
        // A second Began for a finger that is still down changes nothing, while one that has
        // already ended is replaced by a new record.
        if (f.active && !f.ended) return;
        f = Finger{};
        f.active = true;
        f.began = true;
        f.fromMouse = fromMouse;
        f.position = f.framePosition = pos;
        f.startTime = Time::unscaledTime();
        return;
    }
    if (!f.active || f.ended) return;
    f.position = pos;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
        f.ended = true;
        f.canceled = phase == TouchPhase::Canceled;
    }
}

// Keeps the mouse from opening an emulated touch while a real finger is down.
bool realFingerDown() {
    for (auto& [id, f] : s_state.fingers)
        if (!f.fromMouse && f.active && !f.ended) return true;
    return false;
}

void apply(const Event& e) {
    switch (e.kind) {
    case EventKind::Key:
        if (e.code > 0 && e.code < kKeyCodeCount)
            applyButton(s_state.keys[static_cast<std::size_t>(e.code)], e.down);
        break;
    case EventKind::MouseButton: {
        if (e.code < 0 || e.code >= kMouseButtons) break;
        // The earlier state is compared with the new one so that a repeated press or release does
        // not start or end the emulated touch.
        const bool was = s_state.mouse[static_cast<std::size_t>(e.code)].held;
        applyButton(s_state.mouse[static_cast<std::size_t>(e.code)], e.down);
        if (e.code == 0 && was != e.down && s_state.simulateTouch) {
            if (e.down && !realFingerDown())
                applyFinger(0, TouchPhase::Began, s_state.mousePosition, true);
            else if (!e.down && s_state.fingers.count(0) && s_state.fingers[0].fromMouse)
                applyFinger(0, TouchPhase::Ended, s_state.mousePosition, true);
        }
        break;
    }
    case EventKind::MousePosition:
        s_state.mousePosition = e.position;
        // Only a finger opened by the mouse follows the pointer, so hovering makes no touch. The
        // count comes first because operator[] would create a record.
        if (s_state.fingers.count(0) && s_state.fingers[0].fromMouse)
            applyFinger(0, TouchPhase::Moved, e.position, true);
        break;
    case EventKind::Touch: {
        // A real finger replaces an emulated touch of the same id.
        auto it = s_state.fingers.find(e.code);
        if (e.phase == TouchPhase::Began && it != s_state.fingers.end() && it->second.fromMouse)
            s_state.fingers.erase(it);
        applyFinger(e.code, e.phase, e.position, false);
        if (!s_state.simulateMouse) break;
        // The first finger down takes the mouse, and later ones leave it alone. If finger 3 and
        // then finger 5 go down, lifting 3 releases button 0, and 5 does not take over; the next
        // Began does. The button is set directly and not through a mouse event, so no emulated
        // touch comes back.
        if (e.phase == TouchPhase::Began && s_state.primaryFinger < 0) {
            s_state.primaryFinger = e.code;
            s_state.mousePosition = e.position;
            applyButton(s_state.mouse[0], true);
        } else if (e.code == s_state.primaryFinger) {
            s_state.mousePosition = e.position;
            if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
                applyButton(s_state.mouse[0], false);
                s_state.primaryFinger = -1;
            }
        }
        break;
    }
    }
}

/// The channel an event transitions (events of one channel keep their order).
long long channel(const Event& e) {
    // The kind above any code an id can hold (finger ids come from outside and may be any int).
    const long long code = e.kind == EventKind::MousePosition ? 0 : static_cast<std::uint32_t>(e.code);
    // The kind fills the high 32 bits and the code the low 32. The unsigned cast keeps a negative
    // id from spreading its sign over the kind: touch id -1 gives 0x3FFFFFFFF.
    return (static_cast<long long>(e.kind) << 32) | code;
}
const long long kMouseButton0Channel = static_cast<long long>(EventKind::MouseButton) << 32;

} // namespace

void Input::Reset() {
    // Sources, pending events and the emulation switches go back to their defaults too. Source ids
    // restart at 1, so an id from before a reset may later name a different source.
    s_state = State{};
}

bool Input::GetKey(KeyCode k) {
    int i = static_cast<int>(k);
    // Mouse buttons can also be asked for as keys, but their state is in the mouse array, so these
    // codes are redirected.
    if (i >= static_cast<int>(KeyCode::Mouse0) && i <= static_cast<int>(KeyCode::Mouse6))
        return GetMouseButton(i - static_cast<int>(KeyCode::Mouse0));
    return i > 0 && i < kKeyCodeCount && s_state.keys[static_cast<std::size_t>(i)].held;
}

bool Input::GetKeyDown(KeyCode k) {
    int i = static_cast<int>(k);
    if (i >= static_cast<int>(KeyCode::Mouse0) && i <= static_cast<int>(KeyCode::Mouse6))
        return GetMouseButtonDown(i - static_cast<int>(KeyCode::Mouse0));
    return i > 0 && i < kKeyCodeCount && s_state.keys[static_cast<std::size_t>(i)].down;
}

bool Input::GetKeyUp(KeyCode k) {
    int i = static_cast<int>(k);
    if (i >= static_cast<int>(KeyCode::Mouse0) && i <= static_cast<int>(KeyCode::Mouse6))
        return GetMouseButtonUp(i - static_cast<int>(KeyCode::Mouse0));
    return i > 0 && i < kKeyCodeCount && s_state.keys[static_cast<std::size_t>(i)].up;
}

bool Input::anyKey() {
    for (auto& b : s_state.keys)
        if (b.held) return true;
    for (auto& b : s_state.mouse)
        if (b.held) return true;
    return false;
}

bool Input::anyKeyDown() {
    for (auto& b : s_state.keys)
        if (b.down) return true;
    for (auto& b : s_state.mouse)
        if (b.down) return true;
    return false;
}

bool Input::GetMouseButton(int b) {
    return b >= 0 && b < kMouseButtons && s_state.mouse[static_cast<std::size_t>(b)].held;
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < kMouseButtons && s_state.mouse[static_cast<std::size_t>(b)].down;
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < kMouseButtons && s_state.mouse[static_cast<std::size_t>(b)].up;
}
Vector3 Input::mousePosition() {
    return {s_state.mousePosition.x, s_state.mousePosition.y, 0};
}

int Input::touchCount() {
    return static_cast<int>(s_state.touches.size());
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        Log::WarningOnce("Input.GetTouch.range", "Input.GetTouch: index out of range");
        return Touch{};
    }
    return s_state.touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    // BeginFrame clears and refills this same vector, so copy a touch to keep it beyond the frame.
    return s_state.touches;
}

bool Input::simulateMouseWithTouches() {
    return s_state.simulateMouse;
}
void Input::simulateMouseWithTouches(bool v) {
    s_state.simulateMouse = v;
}
bool Input::simulateTouchWithMouse() {
    return s_state.simulateTouch;
}
void Input::simulateTouchWithMouse(bool v) {
    s_state.simulateTouch = v;
}

void Input::FeedKey(KeyCode key, bool down) {
    s_state.pending.push_back({EventKind::Key, static_cast<int>(key), down, {}, {}});
}
void Input::FeedMouseButton(int button, bool down) {
    s_state.pending.push_back({EventKind::MouseButton, button, down, {}, {}});
}
void Input::FeedMousePosition(Vector2 p) {
    s_state.pending.push_back({EventKind::MousePosition, 0, false, {}, p});
}
void Input::FeedTouch(int id, TouchPhase phase, Vector2 p) {
    // BeginFrame works out Stationary from the actual movement, so a fed one only has to deliver
    // its position.
    if (phase == TouchPhase::Stationary) phase = TouchPhase::Moved;
    s_state.pending.push_back({EventKind::Touch, id, false, phase, p});
}

void Input::ReleaseAll() {
    // Queued events go first, or a press still waiting would be applied ahead of its release. The
    // releases are queued as well, so held input stays held until the next BeginFrame, which
    // reports them as normal up edges.
    s_state.pending.clear();
    for (std::size_t i = 0; i < s_state.keys.size(); ++i)
        if (s_state.keys[i].held)
            s_state.pending.push_back({EventKind::Key, static_cast<int>(i), false, {}, {}});
    for (std::size_t i = 0; i < s_state.mouse.size(); ++i)
        if (s_state.mouse[i].held)
            s_state.pending.push_back({EventKind::MouseButton, static_cast<int>(i), false, {}, {}});
    // Emulated touches are left out because the queued release of button 0 ends them. When a real
    // finger holds that button, its cancel releases it a second time, which applyButton ignores.
    for (auto& [id, f] : s_state.fingers)
        if (f.active && !f.ended && !f.fromMouse)
            s_state.pending.push_back({EventKind::Touch, id, false, TouchPhase::Canceled, f.position});
}

int Input::AddSource(std::function<void()> source) {
    s_state.sources.emplace_back(s_state.nextSource, std::move(source));
    return s_state.nextSource++;
}

void Input::RemoveSource(int id) {
    std::erase_if(s_state.sources, [id](const auto& p) { return p.first == id; });
}

void Input::BeginFrame() {
    // Iterating over a copy lets a source add or remove sources while it runs; the change takes
    // effect in the next frame. Sources run before the pending list is taken, so what they feed is
    // applied in this frame.
    auto sources = s_state.sources;
    for (auto& [id, fn] : sources) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Exception(e, "Input source:");
        }
    }
    // Edges last one frame. They are cleared after the sources, so a source that asks for
    // GetKeyDown still sees the previous frame's answer.
    for (auto& b : s_state.keys)
        b.down = b.up = false;
    for (auto& b : s_state.mouse)
        b.down = b.up = false;
    // Fingers that ended last frame go; the others start the frame where they were.
    for (auto it = s_state.fingers.begin(); it != s_state.fingers.end();) {
        if (it->second.ended) {
            it = s_state.fingers.erase(it);
        } else {
            it->second.began = false;
            it->second.framePosition = it->second.position;
            ++it;
        }
    }
    // Apply events in order; the second transition of a channel waits for the next frame (with what follows
    // on that channel).
    std::vector<Event> work;
    // The swap leaves the pending list empty to receive deferred events, which keep their order
    // and stay ahead of anything fed later.
    work.swap(s_state.pending);
    std::vector<long long> transitioned, blocked;
    for (Event& e : work) {
        long long ch = channel(e);
        bool isBlocked = std::find(blocked.begin(), blocked.end(), ch) != blocked.end();
        if (!isBlocked && isTransition(e) &&
            std::find(transitioned.begin(), transitioned.end(), ch) != transitioned.end()) {
            // If press, release and press of one key are fed together, this frame applies the
            // first press, the next frame the release and the one after that the second press.
            // Blocking the channel stops the second press from overtaking the release.
            blocked.push_back(ch);
            isBlocked = true;
        }
        // A deferred mouse button 0 also holds back the mouse moves after it (a drag's end position).
        if (!isBlocked && e.kind == EventKind::MousePosition &&
            std::find(blocked.begin(), blocked.end(), kMouseButton0Channel) != blocked.end())
            isBlocked = true;
        if (isBlocked) {
            s_state.pending.push_back(e);
            continue;
        }
        if (isTransition(e)) transitioned.push_back(ch);
        apply(e);
    }
    s_state.touches.clear();
    const float dt = Time::unscaledDeltaTime();
    // The map is sorted by id, so touches come in order of finger id and not of when they went
    // down.
    for (auto& [id, f] : s_state.fingers) {
        if (!f.active) continue;
        Touch t;
        t.fingerId = id;
        t.position = f.position;
        // The delta is the net movement: a finger that goes from x = 10 to 14 and back within one
        // frame is Stationary. Movement in the frame of its Began is in no delta, since the next
        // frame measures from the position reached.
        t.deltaPosition = f.began ? Vector2{} : f.position - f.framePosition;
        t.deltaTime = dt;
        t.fromMouse = f.fromMouse;
        if (f.began)
            t.phase = TouchPhase::Began;
        else if (f.ended)
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        else if (t.deltaPosition.sqrMagnitude() > 0)
            t.phase = TouchPhase::Moved;
        else
            t.phase = TouchPhase::Stationary;
        s_state.touches.push_back(t);
    }
}

} // namespace engine
