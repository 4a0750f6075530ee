#include "engine/platform/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Paths.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <variant>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {
using Value = std::variant<int, float, std::string>;
struct State {
    bool loaded = false;
    bool dirty = false;
    std::map<std::string, Value, std::less<>> values;
};
State g;
const bool g_reset = StaticReset::Register([] { g = State(); });

void keepAside(const std::filesystem::path& f) {
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    auto aside = f;
    aside += ".corrupt-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(f, aside, ec);
    Log::Error("Preferences file " + f.string() + " is unreadable; kept as " + aside.filename().string() +
               ", starting with defaults");
}

void load() {
    (void)g_reset;
    if (g.loaded) return;
    g.loaded = true;
    auto f = PlayerPrefs::file();
    std::error_code ec;
    if (!std::filesystem::exists(f, ec)) return;
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        in.close();
        keepAside(f);
        return;
    }
    auto section = [&j](const char* key) -> const nlohmann::json* {
        return j.contains(key) && j[key].is_object() ? &j[key] : nullptr;
    };
    if (auto* s = section("ints"))
        for (auto& [k, v] : s->items())
            if (v.is_number_integer()) g.values[k] = v.get<int>();
    if (auto* s = section("floats"))
        for (auto& [k, v] : s->items())
            if (v.is_number()) g.values[k] = v.get<float>();
    if (auto* s = section("strings"))
        for (auto& [k, v] : s->items())
            if (v.is_string()) g.values[k] = v.get<std::string>();
}

template <class T> void set(std::string_view key, T v) {
    load();
    auto it = g.values.find(key);
    if (it != g.values.end() && std::holds_alternative<T>(it->second) && std::get<T>(it->second) == v) return;
    g.values[std::string(key)] = std::move(v);
    g.dirty = true;
}

template <class T> const T* get(std::string_view key) {
    load();
    auto it = g.values.find(key);
    return it == g.values.end() ? nullptr : std::get_if<T>(&it->second);
}

bool writeAtomically(const std::filesystem::path& f, const std::string& text) {
    auto tmp = f;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), f.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}
} // namespace

std::filesystem::path PlayerPrefs::file() {
    return Paths::persistentDataPath() / "prefs.json";
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    set(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    set(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

int PlayerPrefs::GetInt(std::string_view key, int d) {
    auto* v = get<int>(key);
    return v ? *v : d;
}
float PlayerPrefs::GetFloat(std::string_view key, float d) {
    auto* v = get<float>(key);
    return v ? *v : d;
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view d) {
    auto* v = get<std::string>(key);
    return v ? *v : std::string(d);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    load();
    return g.values.find(key) != g.values.end();
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    load();
    if (auto it = g.values.find(key); it != g.values.end()) {
        g.values.erase(it);
        g.dirty = true;
    }
}
void PlayerPrefs::DeleteAll() {
    load();
    if (!g.values.empty()) g.dirty = true;
    g.values.clear();
}

void PlayerPrefs::Save() {
    load();
    if (!g.dirty) return;
    nlohmann::json j = {{"ints", nlohmann::json::object()},
                        {"floats", nlohmann::json::object()},
                        {"strings", nlohmann::json::object()}};
    for (auto& [k, v] : g.values) {
        if (auto* i = std::get_if<int>(&v))
            j["ints"][k] = *i;
        else if (auto* f = std::get_if<float>(&v))
            j["floats"][k] = *f;
        else
            j["strings"][k] = std::get<std::string>(v);
    }
    if (writeAtomically(file(), j.dump(1)))
        g.dirty = false;
    else
        Log::Error("Cannot save preferences to " + file().string());
}

void PlayerPrefs::Reload() {
    g = State();
}

} // namespace engine
