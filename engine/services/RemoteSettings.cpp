/*
 * Holds one process-wide JSON object and answers typed reads from it, falling back to the caller's
 * default when a key is absent or its value has the wrong kind. Load and SetValues replace the
 * table, mark it loaded and then run the listeners, so a listener already reads the new values.
 * Nothing here takes a lock, so calls from several threads need outside ordering.
 */
#include "engine/services/RemoteSettings.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/formats/Files.h"
#include "engine/formats/Json.h"
#include "engine/platform/Paths.h"

#include <cmath>
#include <limits>

namespace engine::services {

namespace {
// Stays a JSON object at all times; Load and SetValues check the kind before they store anything.
nlohmann::json s_values = nlohmann::json::object();
bool s_loaded = false;
std::vector<std::pair<int, std::function<void()>>> s_listeners;
// Not set back by the reset, so an id kept from before it cannot match a newer listener.
int s_nextId = 1;
const bool s_reset = StaticReset::Register([] {
    s_values = nlohmann::json::object();
    s_loaded = false;
    s_listeners.clear();
});

// The pointer leads into s_values and is good only until the table is replaced.
const nlohmann::json* find(const std::string& key) {
    auto it = s_values.find(key);
    return it == s_values.end() ? nullptr : &*it;
}

void raiseUpdated() {
    // Iterating a copy lets a listener add or remove listeners while it runs. One removed during
    // the round is still called in that round, and one added waits for the next.
    auto copy = s_listeners;
    for (auto& [id, l] : copy) {
        try {
            l();
        } catch (const std::exception& e) {
            Log::Exception(e, "RemoteSettings updated:");
        }
    }
}
} // namespace

std::string RemoteSettings::filePath() {
    return (Paths::persistentDataPath() / "remote_settings.json").string();
}

bool RemoteSettings::Load() {
    (void)s_reset;
    bool read = false;
    if (auto text = Files::ReadText(filePath(), Files::kSettingsLimit)) {
        std::string error;
        auto j = formats::Json::Parse(*text, &error);
        if (j && j->is_object()) {
            s_values = std::move(*j);
            read = true;
        } else {
            Log::Warning("RemoteSettings: " + filePath() +
                         " is not a JSON object: " + (j ? "wrong kind" : error));
        }
    } else {
        s_values = nlohmann::json::object();
    }
    // Set even when the file was missing or malformed, so isLoaded tells that a load was tried,
    // while the return value tells whether it gave a table.
    s_loaded = true;
    raiseUpdated();
    return read;
}

bool RemoteSettings::ForceUpdate() {
    return Load();
}

void RemoteSettings::SetValues(const nlohmann::json& values) {
    // Anything but an object empties the table, unlike Load, which keeps the old values on a wrong
    // kind.
    s_values = values.is_object() ? values : nlohmann::json::object();
    s_loaded = true;
    raiseUpdated();
}

bool RemoteSettings::isLoaded() {
    return s_loaded;
}
bool RemoteSettings::HasKey(const std::string& key) {
    return find(key) != nullptr;
}

std::vector<std::string> RemoteSettings::GetKeys() {
    std::vector<std::string> keys;
    for (auto& [k, v] : s_values.items())
        keys.push_back(k);
    return keys;
}

bool RemoteSettings::GetBool(const std::string& key, bool def) {
    auto v = find(key);
    if (!v) return def;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number()) return v->get<double>() != 0.0;
    if (v->is_string()) {
        auto s = v->get<std::string>();
        if (s == "true" || s == "True") return true;
        if (s == "false" || s == "False") return false;
    }
    return def;
}

int RemoteSettings::GetInt(const std::string& key, int def) {
    auto v = find(key);
    if (!v || !v->is_number()) return def;
    double d = v->get<double>();
    // Checked as a double first, because casting an out-of-range value to int is undefined. So
    // 3000000000 gives def, while 2.9 passes and is cut to 2.
    if (!std::isfinite(d) || d > std::numeric_limits<int>::max() || d < std::numeric_limits<int>::min())
        return def;
    return v->is_number_integer() ? static_cast<int>(v->get<long long>()) : static_cast<int>(d);
}

float RemoteSettings::GetFloat(const std::string& key, float def) {
    auto v = find(key);
    return v && v->is_number() ? v->get<float>() : def;
}

std::string RemoteSettings::GetString(const std::string& key, const std::string& def) {
    auto v = find(key);
    return v && v->is_string() ? v->get<std::string>() : def;
}

int RemoteSettings::AddUpdatedListener(std::function<void()> listener) {
    int id = s_nextId++;
    s_listeners.emplace_back(id, std::move(listener));
    return id;
}

void RemoteSettings::RemoveUpdatedListener(int id) {
    std::erase_if(s_listeners, [id](auto& p) { return p.first == id; });
}

} // namespace engine::services
