#include "engine/input/InputScript.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/formats/Files.h"
#include "engine/formats/Json.h"
#include "engine/input/CameraHooks.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

// Coordinates beyond this are clamped (they stay far off any screen or world and fit a float).
constexpr double kMaxCoordinate = 1e7;
// Finger ids of scripted touches.
constexpr int kMaxFinger = 63;

bool readPoint(const nlohmann::json& j, Vector2& out) {
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return false;
    auto coord = [](const nlohmann::json& v) {
        double d = v.get<double>();
        return static_cast<float>(std::isfinite(d) ? std::clamp(d, -kMaxCoordinate, kMaxCoordinate) : 0.0);
    };
    out = {coord(j[0]), coord(j[1])};
    return true;
}

Vector2 along(const std::vector<Vector2>& pts, float f) {
    if (pts.size() == 1 || f <= 0) return pts.front();
    if (f >= 1) return pts.back();
    float total = 0;
    for (std::size_t i = 1; i < pts.size(); ++i)
        total += Vector2::Distance(pts[i - 1], pts[i]);
    if (!(total > 0)) return pts.back();
    float want = total * f;
    for (std::size_t i = 1; i < pts.size(); ++i) {
        float seg = Vector2::Distance(pts[i - 1], pts[i]);
        if (want <= seg && seg > 0) return Vector2::Lerp(pts[i - 1], pts[i], want / seg);
        want -= seg;
    }
    return pts.back();
}

} // namespace

bool InputScript::Load(const std::filesystem::path& path) {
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

bool InputScript::FromJson(const nlohmann::json& root) {
    const nlohmann::json* list = &root;
    if (root.is_object() && root.contains("events")) list = &root["events"];
    if (!list->is_array()) {
        Log::Error("Input script '" + m_name + "': expected a list of events");
        return false;
    }
    static const std::vector<std::pair<std::string, Type>> names = {
        {"tap", Type::Tap},     {"press", Type::Press},   {"release", Type::Release}, {"move", Type::Move},
        {"drag", Type::Drag},   {"key", Type::Key},       {"keyDown", Type::KeyDown}, {"keyUp", Type::KeyUp},
        {"pause", Type::Pause}, {"resume", Type::Resume}, {"focus", Type::Focus},     {"blur", Type::Blur}};
    m_events.clear();
    m_next = 0;
    m_drags.clear();
    int index = 0;
    for (const auto& e : *list) {
        const std::string where = "Input script '" + m_name + "' event " + std::to_string(index++);
        if (!e.is_object() || !e.contains("type") || !e["type"].is_string()) {
            Log::Warning(where + ": no type; skipped");
            continue;
        }
        Item it;
        const std::string type = e["type"].get<std::string>();
        auto n = std::find_if(names.begin(), names.end(), [&](const auto& p) { return p.first == type; });
        if (n == names.end()) {
            Log::Warning(where + ": unknown type '" + type + "'; skipped");
            continue;
        }
        it.type = n->second;
        // A field of the wrong kind skips the event with a line naming it.
        std::string wrong;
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
        Vector2 p;
        for (const char* key : {"position", "from", "to"})
            if (e.contains(key) && !readPoint(e[key], p) && wrong.empty())
                wrong = std::string("field '") + key + "' must be a point [x, y]";
        if (points)
            for (const auto& q : *points)
                if (!readPoint(q, p) && wrong.empty())
                    wrong = "field 'points' must be a list of points [x, y]";
        if (time && !(std::isfinite(time->get<double>()) && time->get<double>() >= 0) && wrong.empty())
            wrong = "field 'time' must be a number of seconds from 0";
        if (frame && (frame->get<long long>() < 0 || frame->get<long long>() > INT_MAX) && wrong.empty())
            wrong = "field 'frame' must be a frame count from 0";
        if (finger && (finger->get<long long>() < 0 || finger->get<long long>() > kMaxFinger) &&
            wrong.empty())
            wrong = "field 'finger' must be from 0 to " + std::to_string(kMaxFinger);
        if (space && *space != "screen" && *space != "world" && wrong.empty())
            wrong = "field 'space' must be \"screen\" or \"world\"";
        if (!wrong.empty()) {
            Log::Error(where + ": " + wrong + "; skipped");
            continue;
        }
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
            it.duration = std::isfinite(d) && d > 0 ? static_cast<float>(std::min(d, 1e6)) : 0.f;
        }
        if (e.contains("position") && readPoint(e["position"], p)) it.points.push_back(p);
        if (points)
            for (const auto& q : *points)
                if (readPoint(q, p)) it.points.push_back(p);
        if (e.contains("from") && readPoint(e["from"], p)) it.points.insert(it.points.begin(), p);
        if (e.contains("to") && readPoint(e["to"], p)) it.points.push_back(p);
        const bool pointer =
            it.type == Type::Tap || it.type == Type::Press || it.type == Type::Move || it.type == Type::Drag;
        if (pointer && it.points.empty()) {
            Log::Warning(where + ": no position; skipped");
            continue;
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
                continue;
            }
            it.key = static_cast<int>(*k);
        }
        m_events.push_back(std::move(it));
    }
    m_fired.assign(m_events.size(), false);
    return true;
}

bool InputScript::finished() const {
    return m_next >= m_events.size() && m_drags.empty();
}

std::vector<Vector2> InputScript::ToScreen(const Item& e) const {
    if (!e.world) return e.points;
    if (!CameraHooks::WorldToScreen2D)
        Log::WarningOnce("InputScript.world",
                         "Input script: no camera to convert world positions; used as screen");
    std::vector<Vector2> out;
    for (Vector2 p : e.points)
        out.push_back(CameraHooks::WorldToScreen(p));
    return out;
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
    Input::FeedMousePosition(screen);
    if (phase != 1) Input::FeedMouseButton(0, phase == 0);
}

void InputScript::Fire(const Item& e) {
    switch (e.type) {
    case Type::Tap: {
        Vector2 p = ToScreen(e).front();
        Pointer(e.finger, 0, p);
        Pointer(e.finger, 2, p);
        break;
    }
    case Type::Press:
        Pointer(e.finger, 0, ToScreen(e).front());
        break;
    case Type::Move:
        Pointer(e.finger, 1, ToScreen(e).front());
        break;
    case Type::Release:
        if (e.points.empty()) {
            if (e.finger >= 0)
                Input::FeedTouch(e.finger, TouchPhase::Ended, Input::mousePosition());
            else
                Input::FeedMouseButton(0, false);
        } else {
            Pointer(e.finger, 2, ToScreen(e).front());
        }
        break;
    case Type::Drag: {
        ActiveDrag d;
        d.points = ToScreen(e);
        d.start = Time::unscaledTimeAsDouble();
        d.duration = e.duration;
        d.finger = e.finger;
        Pointer(d.finger, 0, d.points.front());
        m_drags.push_back(std::move(d));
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
    }
}

void InputScript::Apply() {
    const double now = Time::unscaledTimeAsDouble();
    const int frame = Time::frameCount();
    // Drags started in earlier frames move on (one started now begins with its press this frame).
    for (auto it = m_drags.begin(); it != m_drags.end();) {
        if (it->start >= now) {
            ++it;
            continue;
        }
        float f = it->duration > 0 ? static_cast<float>((now - it->start) / it->duration) : 1.f;
        Vector2 p = along(it->points, f);
        if (f >= 1) {
            Pointer(it->finger, 1, p);
            Pointer(it->finger, 2, p);
            it = m_drags.erase(it);
        } else {
            Pointer(it->finger, 1, p);
            ++it;
        }
    }
    // Due events fire in file order.
    for (std::size_t i = 0; i < m_events.size(); ++i) {
        if (m_fired[i]) continue;
        const Item& e = m_events[i];
        const bool due = e.frame >= 0 ? frame >= e.frame : now + 1e-9 >= e.time;
        if (!due) continue;
        m_fired[i] = true;
        ++m_next;
        Fire(e);
    }
}

void InputScript::Play(std::shared_ptr<InputScript> script) {
    if (!script) return;
    Input::AddSource([script] { script->Apply(); });
}

std::shared_ptr<InputScript> InputScript::Run(const std::filesystem::path& path) {
    auto sc = std::make_shared<InputScript>();
    if (!sc->Load(path)) return nullptr;
    Play(sc);
    return sc;
}

} // namespace engine
