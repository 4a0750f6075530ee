#include "engine/input/InputScript.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/CameraHooks.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace engine {

namespace {

bool readPoint(const nlohmann::json& j, Vector2& out) {
    if (!j.is_array() || j.size() < 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Input script '" + m_name + "' cannot be read");
        return false;
    }
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        Log::Error("Input script '" + m_name + "' is not valid JSON");
        return false;
    }
    return FromJson(j);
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
        if (e.contains("time") && e["time"].is_number())
            it.time = e["time"].get<double>();
        else if (e.contains("frame") && e["frame"].is_number_integer())
            it.frame = e["frame"].get<int>();
        else
            it.time = 0;
        it.world = e.value("space", std::string("screen")) == "world";
        if (e.contains("finger") && e["finger"].is_number_integer()) it.finger = e["finger"].get<int>();
        it.duration = e.contains("duration") && e["duration"].is_number() ? e["duration"].get<float>() : 0.f;
        Vector2 p;
        if (e.contains("position") && readPoint(e["position"], p)) it.points.push_back(p);
        if (e.contains("points") && e["points"].is_array())
            for (const auto& q : e["points"])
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
            else if (e.contains("key") && e["key"].is_number_integer())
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
