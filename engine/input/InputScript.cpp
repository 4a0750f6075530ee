/*
 * Turns a JSON list of events into Items and plays them back as mouse, touch, key and application
 * events. Load parses the text and hands it to FromJson, which has readList and readItem check
 * each entry and fill a Sequence; a repeat holds a nested Sequence of its own. Play registers
 * Apply as an input source, and each call to Apply first moves the running drags and then steps
 * the root Sequence. Step fires timed events as they fall due and stops at the first wait, repeat
 * or object event that isn't done. The Sequences share the script's drag list, its log watch and
 * its failed flag, so a timeout at any depth ends the whole script.
 */
#include "engine/input/InputScript.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/formats/Files.h"
#include "engine/formats/Json.h"
#include "engine/input/CameraHooks.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <mutex>
#include <set>
#include <sstream>

namespace engine {

std::function<std::optional<Vector2>(const GameObject&)> InputScript::ObjectScreenPoint;

namespace {

// Coordinates beyond this are clamped (they stay far off any screen or world and fit a float).
constexpr double kMaxCoordinate = 1e7;
// Finger ids of scripted touches.
constexpr int kMaxFinger = 63;
// Seconds a wait gives the game unless it says otherwise.
constexpr double kDefaultTimeout = 30;

// Elements after the first two are ignored, and `out` is left alone on failure. Clamping happens
// while the value is still a double, so the cast can't leave the range of a float: [1e12, 5]
// becomes (1e7, 5).
bool readPoint(const nlohmann::json& j, Vector2& out) {
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return false;
    auto coord = [](const nlohmann::json& v) {
        double d = v.get<double>();
        return static_cast<float>(std::isfinite(d) ? std::clamp(d, -kMaxCoordinate, kMaxCoordinate) : 0.0);
    };
    out = {coord(j[0]), coord(j[1])};
    return true;
}

// Walks the polyline by length, not by point index, so a drag keeps an even speed over uneven
// segments. `pts` must not be empty. For (0,0), (100,0), (100,100) and f = 0.75, the total is 200
// and `want` 150; the first segment uses up 100, and the remaining 50 is half of the second,
// giving (100,50).
Vector2 along(const std::vector<Vector2>& pts, float f) {
    if (pts.size() == 1 || f <= 0) return pts.front();
    if (f >= 1) return pts.back();
    float total = 0;
    for (std::size_t i = 1; i < pts.size(); ++i)
        total += Vector2::Distance(pts[i - 1], pts[i]);
    // All points coincide, so there is no length to divide by.
    if (!(total > 0)) return pts.back();
    float want = total * f;
    for (std::size_t i = 1; i < pts.size(); ++i) {
        float seg = Vector2::Distance(pts[i - 1], pts[i]);
        // The test for a positive length skips repeated points, which would otherwise divide by
        // zero.
        if (want <= seg && seg > 0) return Vector2::Lerp(pts[i - 1], pts[i], want / seg);
        want -= seg;
    }
    // Reached when rounding leaves a little of `want` over after the last segment.
    return pts.back();
}

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

// Uses the stream's default six significant digits, so 30.0166667 prints as 30.0167. Object
// coordinates in timeout messages go through it too.
std::string seconds(double s) {
    std::ostringstream os;
    os << s;
    return os.str();
}

enum class Type {
    Tap,
    Press,
    Release,
    Move,
    Drag,
    Key,
    KeyDown,
    KeyUp,
    Pause,
    Resume,
    Focus,
    Blur,
    Wait,
    Repeat
};

// The names are matched exactly, including case, and also appear in each event's label.
const std::vector<std::pair<std::string, Type>>& typeNames() {
    static const std::vector<std::pair<std::string, Type>> names = {
        {"tap", Type::Tap},     {"press", Type::Press},   {"release", Type::Release}, {"move", Type::Move},
        {"drag", Type::Drag},   {"key", Type::Key},       {"keyDown", Type::KeyDown}, {"keyUp", Type::KeyUp},
        {"pause", Type::Pause}, {"resume", Type::Resume}, {"focus", Type::Focus},     {"blur", Type::Blur},
        {"wait", Type::Wait},   {"repeat", Type::Repeat}};
    return names;
}

/// What a wait or a repeat's "until" waits for.
struct Condition {
    enum class Kind { None, Scene, Active, Gone, Log } kind = Kind::None;
    std::string what;

    std::string Describe() const {
        switch (kind) {
        case Kind::Scene:
            return "the scene " + inQuotes(what) + " to be active";
        case Kind::Active:
            return "the object " + inQuotes(what) + " to be active";
        case Kind::Gone:
            return "the object " + inQuotes(what) + " to be gone";
        case Kind::Log:
            return "the log line " + inQuotes(what);
        case Kind::None:
            break;
        }
        return "nothing";
    }
};

/// Reads the one condition field of `e` ("scene", "active", "gone" or "log"); an error text when there is
/// none, more than one, or one that is not a text.
std::string readCondition(const nlohmann::json& e, Condition& out) {
    static const std::pair<const char*, Condition::Kind> keys[] = {{"scene", Condition::Kind::Scene},
                                                                   {"active", Condition::Kind::Active},
                                                                   {"gone", Condition::Kind::Gone},
                                                                   {"log", Condition::Kind::Log}};
    int found = 0;
    for (const auto& [key, kind] : keys) {
        auto f = e.find(key);
        if (f == e.end()) continue;
        // An empty text must be refused: as a log condition it would be found in every line.
        if (!f->is_string() || f->get<std::string>().empty())
            return std::string("field '") + key + "' must be a text that is not empty";
        out.kind = kind;
        out.what = f->get<std::string>();
        ++found;
    }
    // With two conditions `out` holds the last one read, so the caller has to drop the event on
    // any error text. Readers of this message rely on it beginning with "needs".
    if (found != 1) return "needs one of 'scene', 'active', 'gone' or 'log'";
    return {};
}

} // namespace

/// The log lines a script's waits look for, seen by a log sink (on any thread).
struct InputScript::LogWatch {
    // Guards both containers, since Line can run on another thread than Step. It isn't recursive,
    // so don't write to the log while holding it: the sink could come back into Line.
    std::mutex mutex;
    // The key is the address of the waiting Item. That works because a Sequence's items are not
    // added to or moved once the script is read.
    std::vector<std::pair<const void*, std::string>> watched;
    std::set<const void*> seen;

    void Watch(const void* key, const std::string& text) {
        std::lock_guard lock(mutex);
        // Forgets a match from an earlier wait on the same key, as happens when a repeat plays its
        // log wait again.
        seen.erase(key);
        watched.emplace_back(key, text);
    }
    void Unwatch(const void* key) {
        std::lock_guard lock(mutex);
        std::erase_if(watched, [key](const auto& w) { return w.first == key; });
        seen.erase(key);
    }
    bool Seen(const void* key) {
        std::lock_guard lock(mutex);
        return seen.count(key) > 0;
    }
    void Line(const std::string& text) {
        std::lock_guard lock(mutex);
        // One line can satisfy several watches at once, for example a wait inside a repeat and
        // that repeat's own "until".
        for (const auto& [key, want] : watched)
            if (text.find(want) != std::string::npos) seen.insert(key);
    }
};

namespace {

// One event of the script: the fields up to `label` are set by readItem, while `round` and `why`
// change during play and are cleared by Sequence::Start.
struct Item {
    Type type = Type::Tap;
    // After a successful readItem exactly one of `time` and `frame` is 0 or more; Due picks the
    // clock by testing `frame`.
    double time = -1;
    int frame = -1;
    bool world = false;
    // -1 stands for the mouse; 0 and up is a touch id.
    int finger = -1;
    std::vector<Vector2> points;
    float duration = 0;
    int key = 0;
    std::string object, toObject; ///< object events: where they act
    Condition condition;          ///< a wait's condition, a repeat's "until"
    double timeout = kDefaultTimeout;
    int times = -1; ///< a repeat's rounds (-1: until its condition)
    // Sequence is still an incomplete type here and itself contains Items. A shared_ptr can be
    // declared and destroyed in that state, which a unique_ptr member could not.
    std::shared_ptr<InputScript::Sequence> body;
    std::string label; ///< "event 3 (tap)", "event 4.1 (wait)"
    // while it holds the events after it
    int round = 0;
    std::string why; ///< an object event's last reason to wait

    // Blocking events hold back what follows them in the list. An event with an object counts as
    // one because the object may not be there yet.
    bool blocking() const { return type == Type::Wait || type == Type::Repeat || !object.empty(); }
};

} // namespace

// A list of events with its playing position. `time` and `frame` of the events from the cursor on
// count from `base` and `baseFrame`, which move forward each time a blocking event ends.
struct InputScript::Sequence {
    std::vector<Item> items;
    std::vector<bool> fired;
    std::size_t cursor = 0; ///< the first event not yet past
    double base = 0;        ///< when the last wait ended
    int baseFrame = 0;
    bool started = false; ///< the wait at the cursor is being waited for
    double startedAt = 0;

    enum class Status { Running, Done, Failed };

    // Must run after the items are read, because it sizes `fired` to match them. It is also what
    // starts each new round of a repeat.
    void Reset(double now, int frame) {
        fired.assign(items.size(), false);
        cursor = 0;
        base = now;
        baseFrame = frame;
        started = false;
    }

    bool Due(const Item& e, double now, int frame) const {
        // The tiny margin absorbs rounding in the subtraction: 0.49999999999 s elapsed counts as
        // 0.5. Frames are compared exactly, so with baseFrame 100 an event at frame 40 is due from
        // frame 140 on.
        return e.frame >= 0 ? frame - baseFrame >= e.frame : now - base + 1e-9 >= e.time;
    }

    Status Step(InputScript& s, double now, int frame);
    bool Holds(InputScript& s, const Item& e) const;
    std::optional<std::vector<Vector2>> ObjectPoints(Item& e) const;
    void Fire(InputScript& s, const Item& e, std::vector<Vector2> screen);
    void Fail(InputScript& s, const Item& e, double waited, const std::string& what);
    void Start(InputScript& s, Item& e, double now, int frame);
    void Finish(InputScript& s, Item& e);
};

namespace {

// Converts when called, not when the script is read, so world positions follow the camera as it
// stands when the event fires. The result is empty for an event without points, such as a plain
// release.
std::vector<Vector2> toScreen(const Item& e) {
    if (!e.world) return e.points;
    if (!CameraHooks::WorldToScreen2D)
        Log::WarningOnce("InputScript.world",
                         "Input script: no camera to convert world positions; used as screen");
    std::vector<Vector2> out;
    for (Vector2 p : e.points)
        out.push_back(CameraHooks::WorldToScreen(p));
    return out;
}

/// The on-screen point of the active object `name`, or empty with the reason in `why`.
std::optional<Vector2> objectPoint(const std::string& name, std::string& why) {
    GameObject* g = GameObject::Find(name);
    if (!g) {
        why = "not found active";
        return std::nullopt;
    }
    std::optional<Vector2> p;
    if (InputScript::ObjectScreenPoint)
        p = InputScript::ObjectScreenPoint(*g);
    else {
        const Vector3 w = g->transform()->position();
        p = CameraHooks::WorldToScreen(Vector2(w.x, w.y));
    }
    if (!p || !std::isfinite(p->x) || !std::isfinite(p->y)) {
        why = "without a screen point";
        return std::nullopt;
    }
    // The borders count as on the screen: on a width of 800, x = 800 passes and 800.5 does not.
    if (p->x < 0 || p->y < 0 || p->x > static_cast<float>(Screen::width()) ||
        p->y > static_cast<float>(Screen::height())) {
        why = "off the screen at (" + seconds(p->x) + ", " + seconds(p->y) + ")";
        return std::nullopt;
    }
    return p;
}

/// Reads the events of `list` into `out`; `prefix` numbers them ("" at the top, "4." inside event 4).
void readList(const nlohmann::json& list, const std::string& name, const std::string& prefix,
              std::vector<Item>& out);

// Checks all fields first and copies them into `it` afterwards. Only the first problem found is
// kept in `wrong`, which is why the checks test whether it is still empty. On false, `it` may be
// half filled and must be dropped.
bool readItem(const nlohmann::json& e, const std::string& name, const std::string& number, Item& it) {
    const std::string where = "Input script '" + name + "' event " + number;
    if (!e.is_object() || !e.contains("type") || !e["type"].is_string()) {
        Log::Warning(where + ": no type; skipped");
        return false;
    }
    const std::string type = e["type"].get<std::string>();
    const auto& names = typeNames();
    auto n = std::find_if(names.begin(), names.end(), [&](const auto& p) { return p.first == type; });
    if (n == names.end()) {
        Log::Warning(where + ": unknown type '" + type + "'; skipped");
        return false;
    }
    it.type = n->second;
    it.label = "event " + number + " (" + type + ")";
    // A field of the wrong kind skips the event with a line naming it.
    std::string wrong;
    // Gives null both for a missing field and for one of the wrong kind, but only the latter sets
    // `wrong`. The code below can therefore treat null as "not given". The pointers lead into `e`.
    auto field = [&](const char* key, bool (nlohmann::json::*kind)() const, const char* what) {
        auto f = e.find(key);
        if (f == e.end()) return static_cast<const nlohmann::json*>(nullptr);
        if (!((*f).*kind)() && wrong.empty()) wrong = std::string("field '") + key + "' must be " + what;
        return ((*f).*kind)() ? &*f : nullptr;
    };
    const auto* time = field("time", &nlohmann::json::is_number, "a number");
    const auto* frame = field("frame", &nlohmann::json::is_number_integer, "a whole number");
    const auto* space = field("space", &nlohmann::json::is_string, "\"screen\" or \"world\"");
    const auto* finger = field("finger", &nlohmann::json::is_number_integer, "a whole number");
    const auto* duration = field("duration", &nlohmann::json::is_number, "a number");
    const auto* points = field("points", &nlohmann::json::is_array, "a list of points");
    const auto* object = field("object", &nlohmann::json::is_string, "a name or a scene path");
    const auto* toObject = field("toObject", &nlohmann::json::is_string, "a name or a scene path");
    const auto* timeout = field("timeout", &nlohmann::json::is_number, "a number");
    const auto* times = field("times", &nlohmann::json::is_number_integer, "a whole number");
    const auto* until = field("until", &nlohmann::json::is_object, "a condition like a wait's");
    const auto* events = field("events", &nlohmann::json::is_array, "a list of events");
    Vector2 p;
    for (const char* key : {"position", "from", "to"})
        if (e.contains(key) && !readPoint(e[key], p) && wrong.empty())
            wrong = std::string("field '") + key + "' must be a point [x, y]";
    if (points)
        for (const auto& q : *points)
            if (!readPoint(q, p) && wrong.empty()) wrong = "field 'points' must be a list of points [x, y]";
    if (time && !(std::isfinite(time->get<double>()) && time->get<double>() >= 0) && wrong.empty())
        wrong = "field 'time' must be a number of seconds from 0";
    // Compared as long long before the later conversion to int, which would otherwise cut large
    // values down: 4294967297 would turn into frame 1.
    if (frame && (frame->get<long long>() < 0 || frame->get<long long>() > INT_MAX) && wrong.empty())
        wrong = "field 'frame' must be a frame count from 0";
    if (finger && (finger->get<long long>() < 0 || finger->get<long long>() > kMaxFinger) && wrong.empty())
        wrong = "field 'finger' must be from 0 to " + std::to_string(kMaxFinger);
    if (space && *space != "screen" && *space != "world" && wrong.empty())
        wrong = "field 'space' must be \"screen\" or \"world\"";
    if (timeout && !(std::isfinite(timeout->get<double>()) && timeout->get<double>() > 0) && wrong.empty())
        wrong = "field 'timeout' must be a number of seconds above 0";
    if (times && (times->get<long long>() < 1 || times->get<long long>() > INT_MAX) && wrong.empty())
        wrong = "field 'times' must be a count from 1";
    if (object && object->get<std::string>().empty() && wrong.empty())
        wrong = "field 'object' must not be empty";
    const bool pointer = it.type == Type::Tap || it.type == Type::Press || it.type == Type::Move ||
                         it.type == Type::Drag || it.type == Type::Release;
    if ((object || toObject) && !pointer && wrong.empty())
        wrong = "only tap, press, move, release and drag act on an object";
    if (toObject && it.type != Type::Drag && wrong.empty()) wrong = "only a drag goes to 'toObject'";
    if (it.type == Type::Wait && wrong.empty()) wrong = readCondition(e, it.condition);
    if (it.type == Type::Repeat && wrong.empty()) {
        if (!events)
            wrong = "a repeat needs its 'events'";
        else if (!times && !until)
            wrong = "a repeat needs 'times' or 'until'";
        else if (until)
            wrong = readCondition(*until, it.condition);
        // Gives readCondition's message a subject: "needs one of 'scene'..." becomes "'until'
        // needs one of 'scene'...". Messages that start with "field" or "a repeat needs" don't
        // match the prefix and stay as they are.
        if (!wrong.empty() && until && wrong.rfind("needs", 0) == 0) wrong = "'until' " + wrong;
    }
    if (!wrong.empty()) {
        Log::Error(where + ": " + wrong + "; skipped");
        return false;
    }
    // `time` wins when both are given. With neither, the event is due as soon as the blocking
    // event before it ends, or at once at the top of the script.
    if (time)
        it.time = time->get<double>();
    else if (frame)
        it.frame = frame->get<int>();
    else
        it.time = 0;
    it.world = space && *space == "world";
    if (finger) it.finger = finger->get<int>();
    if (duration) {
        double d = duration->get<double>();
        // A zero or negative duration becomes 0, which Apply treats as a jump to the end point.
        it.duration = std::isfinite(d) && d > 0 ? static_cast<float>(std::min(d, 1e6)) : 0.f;
    }
    if (timeout) it.timeout = std::min(timeout->get<double>(), 1e9);
    if (times) it.times = times->get<int>();
    if (object) it.object = object->get<std::string>();
    if (toObject) it.toObject = toObject->get<std::string>();
    // The order of these steps sets the order of a drag's path: from, position, points, to. With
    // from [0,0], points [[5,5]] and to [9,9] the path is (0,0), (5,5), (9,9).
    if (e.contains("position") && readPoint(e["position"], p)) it.points.push_back(p);
    if (points)
        for (const auto& q : *points)
            if (readPoint(q, p)) it.points.push_back(p);
    if (e.contains("from") && readPoint(e["from"], p)) it.points.insert(it.points.begin(), p);
    if (e.contains("to") && readPoint(e["to"], p)) it.points.push_back(p);
    // Release is left out because it can let go wherever the pointer is. For the others, Fire
    // takes the first point without checking, so an event with neither a point nor an object must
    // not get through.
    const bool positioned =
        it.type == Type::Tap || it.type == Type::Press || it.type == Type::Move || it.type == Type::Drag;
    if (positioned && it.points.empty() && it.object.empty()) {
        Log::Warning(where + ": no position; skipped");
        return false;
    }
    // The object supplies only the starting point, so the drag needs somewhere to go.
    if (it.type == Type::Drag && !it.object.empty() && it.points.empty() && it.toObject.empty()) {
        Log::Warning(where + ": a drag from an object needs 'points', 'to' or 'toObject'; skipped");
        return false;
    }
    if (it.type == Type::Key || it.type == Type::KeyDown || it.type == Type::KeyUp) {
        std::optional<KeyCode> k;
        if (e.contains("key") && e["key"].is_string())
            k = ParseEnum<KeyCode>(e["key"].get<std::string>(), true);
        else if (e.contains("key") && e["key"].is_number_integer() && e["key"].get<long long>() > 0 &&
                 e["key"].get<long long>() < kKeyCodeCount)
            k = static_cast<KeyCode>(e["key"].get<int>());
        if (!k) {
            Log::Warning(where + ": unknown key; skipped");
            return false;
        }
        it.key = static_cast<int>(*k);
    }
    // A bad event inside the body is skipped on its own and the repeat stays. A repeat whose body
    // ends up empty still counts one round per frame.
    if (it.type == Type::Repeat) {
        it.body = std::make_shared<InputScript::Sequence>();
        readList(*events, name, number + ".", it.body->items);
    }
    return true;
}

void readList(const nlohmann::json& list, const std::string& name, const std::string& prefix,
              std::vector<Item>& out) {
    int index = 0;
    for (const auto& e : list) {
        Item it;
        // The index grows for skipped events too, so labels match the position in the JSON list,
        // counted from 0: "event 4.1" is the second event inside the fifth.
        if (readItem(e, name, prefix + std::to_string(index++), it)) out.push_back(std::move(it));
    }
}

} // namespace

InputScript::InputScript() : m_root(std::make_unique<Sequence>()), m_log(std::make_shared<LogWatch>()) {
    // The sink holds only a weak reference, so a line that arrives while the script is being
    // destroyed finds either a living LogWatch or none.
    std::weak_ptr<LogWatch> watch = m_log;
    m_sink = Log::AddSink([watch](const LogEntry& line) {
        if (auto w = watch.lock()) w->Line(line.text);
    });
}

InputScript::~InputScript() {
    Log::RemoveSink(m_sink);
}

bool InputScript::Load(const std::filesystem::path& path) {
    // Set before anything can fail, so every message names the path. If reading or parsing fails,
    // the events loaded earlier stay in place.
    m_name = path.string();
    auto text = Files::ReadText(path);
    if (!text) {
        Log::Error("Input script '" + m_name + "' cannot be read");
        return false;
    }
    std::string why;
    auto j = formats::Json::Parse(*text, &why);
    if (!j) {
        Log::Error("Input script '" + m_name + "' is not valid JSON (" + why + ")");
        return false;
    }
    return FromJson(*j);
}

// Replaces all events and clears the failed state. Skipped events don't make it fail: a list with
// no usable event loads as an empty script, which counts as finished.
bool InputScript::FromJson(const nlohmann::json& root) {
    const nlohmann::json* list = &root;
    if (root.is_object() && root.contains("events")) list = &root["events"];
    if (!list->is_array()) {
        Log::Error("Input script '" + m_name + "': expected a list of events");
        return false;
    }
    m_root = std::make_unique<Sequence>();
    m_drags.clear();
    m_failed = false;
    readList(*list, m_name, "", m_root->items);
    // The base is zero on the clock, not the moment of loading, so events whose time has already
    // passed fire in the first Apply.
    m_root->Reset(0, 0);
    return true;
}

std::size_t InputScript::eventCount() const {
    return m_root->items.size();
}

bool InputScript::finished() const {
    return m_failed || (m_root->cursor >= m_root->items.size() &&
                        std::all_of(m_root->fired.begin(), m_root->fired.end(), [](bool f) { return f; }) &&
                        m_drags.empty());
}

void InputScript::Pointer(int finger, int phase, Vector2 screen) {
    // phase: 0 down, 1 move, 2 up
    if (finger >= 0) {
        Input::FeedTouch(finger,
                         phase == 0   ? TouchPhase::Began
                         : phase == 1 ? TouchPhase::Moved
                                      : TouchPhase::Ended,
                         screen);
        return;
    }
    // The position goes first so that the button change happens at the new point.
    Input::FeedMousePosition(screen);
    if (phase != 1) Input::FeedMouseButton(0, phase == 0);
}

// `screen` needs at least one point for tap, press, move and drag. readItem ensures it for plain
// events and ObjectPoints for object events.
void InputScript::Sequence::Fire(InputScript& s, const Item& e, std::vector<Vector2> screen) {
    switch (e.type) {
    case Type::Tap:
        s.Pointer(e.finger, 0, screen.front());
        s.Pointer(e.finger, 2, screen.front());
        break;
    case Type::Press:
        s.Pointer(e.finger, 0, screen.front());
        break;
    case Type::Move:
        s.Pointer(e.finger, 1, screen.front());
        break;
    case Type::Release:
        if (screen.empty()) {
            if (e.finger >= 0)
                Input::FeedTouch(e.finger, TouchPhase::Ended, Input::mousePosition());
            else
                Input::FeedMouseButton(0, false);
        } else {
            s.Pointer(e.finger, 2, screen.front());
        }
        break;
    // Only the press happens here. The moves and the final release come from Apply in later
    // frames, so the sequence goes on while the drag runs.
    case Type::Drag: {
        ActiveDrag d;
        d.points = std::move(screen);
        d.start = Time::unscaledTimeAsDouble();
        d.duration = e.duration;
        d.finger = e.finger;
        s.Pointer(d.finger, 0, d.points.front());
        s.m_drags.push_back(std::move(d));
        break;
    }
    case Type::Key:
        Input::FeedKey(static_cast<KeyCode>(e.key), true);
        Input::FeedKey(static_cast<KeyCode>(e.key), false);
        break;
    case Type::KeyDown:
        Input::FeedKey(static_cast<KeyCode>(e.key), true);
        break;
    case Type::KeyUp:
        Input::FeedKey(static_cast<KeyCode>(e.key), false);
        break;
    case Type::Pause:
        Application::NotifyPause(true);
        break;
    case Type::Resume:
        Application::NotifyPause(false);
        break;
    case Type::Focus:
        Application::NotifyFocus(true);
        break;
    case Type::Blur:
        Application::NotifyFocus(false);
        break;
    // Step handles these two itself and does not pass them to Fire.
    case Type::Wait:
    case Type::Repeat:
        break;
    }
}

bool InputScript::Sequence::Holds(InputScript& s, const Item& e) const {
    switch (e.condition.kind) {
    case Condition::Kind::Scene:
        return SceneManager::GetActiveScene().name() == e.condition.what;
    case Condition::Kind::Active:
        return GameObject::Find(e.condition.what) != nullptr;
    case Condition::Kind::Gone:
        return GameObject::Find(e.condition.what) == nullptr;
    case Condition::Kind::Log:
        // The key has to be the same Item address that Start gave to Watch.
        return s.m_log->Seen(&e);
    case Condition::Kind::None:
        break;
    }
    return false;
}

// Returns the full path in screen points, starting at the object. On failure it leaves the reason
// in `e.why`, which becomes the timeout message if the object never turns up.
std::optional<std::vector<Vector2>> InputScript::Sequence::ObjectPoints(Item& e) const {
    std::string why;
    auto from = objectPoint(e.object, why);
    if (!from) {
        e.why = "the object " + inQuotes(e.object) + " on the screen (last " + why + ")";
        return std::nullopt;
    }
    std::vector<Vector2> out{*from};
    // With a target object, the event's own "points" and "to" are not used.
    if (!e.toObject.empty()) {
        auto to = objectPoint(e.toObject, why);
        if (!to) {
            e.why = "the object " + inQuotes(e.toObject) + " on the screen (last " + why + ")";
            return std::nullopt;
        }
        out.push_back(*to);
    } else {
        // These points matter for a drag only; the other object events act on the first point, the
        // object's.
        for (Vector2 q : toScreen(e))
            out.push_back(q);
    }
    return out;
}

// Marks the whole script as failed, so later calls to Apply return at once until FromJson loads a
// script again.
void InputScript::Sequence::Fail(InputScript& s, const Item& e, double waited, const std::string& what) {
    Log::Error("Input script '" + s.m_name + "' " + e.label + " timed out after " + seconds(waited) +
               " s waiting for " + what);
    s.m_failed = true;
    s.m_drags.clear();
    Engine::RequestQuit();
}

void InputScript::Sequence::Start(InputScript& s, Item& e, double now, int frame) {
    started = true;
    startedAt = now;
    e.round = 0;
    e.why.clear();
    // Watching begins only now, so lines logged before the wait was reached, including during its
    // own "time" delay, don't count.
    if (e.condition.kind == Condition::Kind::Log) s.m_log->Watch(&e, e.condition.what);
    if (e.body) e.body->Reset(now, frame);
}

void InputScript::Sequence::Finish(InputScript& s, Item& e) {
    if (e.condition.kind == Condition::Kind::Log) s.m_log->Unwatch(&e);
    started = false;
}

// Loops so that several steps can pass in one frame: waits whose conditions already hold end one
// after another, and events at time 0 behind them fire at once. It returns as soon as something is
// still pending.
InputScript::Sequence::Status InputScript::Sequence::Step(InputScript& s, double now, int frame) {
    while (true) {
        // The timed events up to the next wait fire as they fall due, in file order.
        std::size_t end = cursor;
        while (end < items.size() && !items[end].blocking())
            ++end;
        bool all = true;
        for (std::size_t i = cursor; i < end; ++i) {
            if (fired[i]) continue;
            if (!Due(items[i], now, frame)) {
                all = false;
                // Goes on to the later events instead of stopping, so with times 2 and 1 the
                // second event fires first. File order decides only among events due in the same
                // frame.
                continue;
            }
            fired[i] = true;
            Fire(s, items[i], toScreen(items[i]));
        }
        // A blocking event isn't reached before every timed event ahead of it has fired, even if
        // its own time is earlier. Drags that are still moving don't hold it back.
        if (!all) return Status::Running;
        if (end == items.size()) {
            cursor = end;
            return Status::Done;
        }
        cursor = end;
        Item& w = items[end];
        if (!started) {
            if (!Due(w, now, frame)) return Status::Running;
            Start(s, w, now, frame);
        }
        // Zero in the frame where the wait starts. The branches below test for success before the
        // timeout, so a condition that comes true in the very frame the time runs out still
        // counts.
        const double waited = now - startedAt;
        bool done = false;
        if (w.type == Type::Wait) {
            done = Holds(s, w);
            if (!done && waited >= w.timeout) {
                Fail(s, w, waited, w.condition.Describe());
                return Status::Failed;
            }
        } else if (w.type == Type::Repeat) {
            // Tested before the body runs, so a repeat whose "until" already holds plays no round,
            // and one that comes true midway cuts the round short. The timeout covers all rounds
            // together; without "until" there is none for the repeat itself.
            if (w.condition.kind != Condition::Kind::None && Holds(s, w)) {
                done = true;
            } else if (w.condition.kind != Condition::Kind::None && waited >= w.timeout) {
                Fail(s, w, waited, w.condition.Describe());
                return Status::Failed;
            } else {
                const Status inner = w.body->Step(s, now, frame);
                // The inner Step has already logged the error and set the failed flag.
                if (inner == Status::Failed) return Status::Failed;
                if (inner == Status::Done) {
                    ++w.round;
                    // With times = 3 the count reaches 3 at the end of the third round and the
                    // repeat ends in that same frame. With -1 only the condition can end it.
                    if (w.times >= 0 && w.round >= w.times)
                        done = true;
                    else
                        w.body->Reset(now, frame); // the next round starts in the next frame
                }
            }
        } else if (auto points = ObjectPoints(w)) {
            Fire(s, w, std::move(*points));
            done = true;
        } else if (waited >= w.timeout) {
            Fail(s, w, waited, w.why);
            return Status::Failed;
        }
        if (!done) return Status::Running;
        Log::Debug("Input script '" + s.m_name + "' " + w.label + " done at " + seconds(now) + " s, frame " +
                   std::to_string(frame));
        Finish(s, w);
        fired[end] = true;
        cursor = end + 1;
        // Later events count from here: after a wait that ended at 12.3 s, an event with time 0.5
        // is due at 12.8 s.
        base = now;
        baseFrame = frame;
    }
}

void InputScript::Apply() {
    if (m_failed) return;
    const double now = Time::unscaledTimeAsDouble();
    const int frame = Time::frameCount();
    // Drags started in earlier frames move on (one started now begins with its press this frame).
    for (auto it = m_drags.begin(); it != m_drags.end();) {
        // Without clock progress the drag stays put; otherwise one with duration 0 would jump to
        // its end before any time had passed.
        if (it->start >= now) {
            ++it;
            continue;
        }
        // The share of the duration gone by: start 10, duration 0.5 and now 10.25 give 0.5.
        float f = it->duration > 0 ? static_cast<float>((now - it->start) / it->duration) : 1.f;
        Vector2 p = along(it->points, f);
        if (f >= 1) {
            // Moves to the end point before letting go, so the pointer has arrived there however
            // far the last frame skipped.
            Pointer(it->finger, 1, p);
            Pointer(it->finger, 2, p);
            it = m_drags.erase(it);
        } else {
            Pointer(it->finger, 1, p);
            ++it;
        }
    }
    // Has to follow the loop: Step can add to `m_drags`, which would invalidate the iterator.
    m_root->Step(*this, now, frame);
}

void InputScript::Play(std::shared_ptr<InputScript> script) {
    if (!script) return;
    // The captured pointer keeps the script alive as long as the source is registered.
    Input::AddSource([script] { script->Apply(); });
}

std::shared_ptr<InputScript> InputScript::Run(const std::filesystem::path& path) {
    auto sc = std::make_shared<InputScript>();
    if (!sc->Load(path)) return nullptr;
    Play(sc);
    return sc;
}

} // namespace engine
