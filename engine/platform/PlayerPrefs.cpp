/*
 * Holds the preferences in one in-memory map that is filled from the JSON file on first access and
 * written back only by Save. Reads and writes go through load, which does its work once until
 * Reload or a static reset replaces the state. The setters and deletes mark the state dirty when
 * something changes, and Save does nothing without that mark. A damaged file is set aside before
 * anything may replace it; if that fails, keepFile blocks saving.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/formats/Files.h"
#include "engine/formats/Json.h"
#include "engine/platform/Paths.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <map>
#include <variant>

namespace engine {

namespace {
using Value = std::variant<int, float, std::string>;
struct State {
    bool loaded = false;
    bool dirty = false;
    bool keepFile = false; ///< an unreadable file that could not be kept aside: never written over
    // std::less<> lets find take a string_view without building a string. A key has one variant,
    // so it holds one type at a time.
    std::map<std::string, Value, std::less<>> values;
};
State g;
const bool g_reset = StaticReset::Register([] { g = State(); });

/// Keeps the unreadable file aside (moved, or copied when `copy`); false when it could not be.
bool keepAside(const std::filesystem::path& f, bool copy, std::string& aside, std::string& why) {
    auto to = Files::AsideName(f);
    std::error_code ec;
    if (copy)
        std::filesystem::copy_file(f, to, ec);
    else
        std::filesystem::rename(f, to, ec);
    aside = to.filename().string();
    why = ec.message();
    return !ec;
}

// With `copy` the file stays in place and its good values remain in use; otherwise it is moved
// away and the next save creates a new one.
void reportCorrupt(const std::filesystem::path& f, const std::string& what, bool copy) {
    std::string aside, why;
    if (keepAside(f, copy, aside, why)) {
        Log::Error("Preferences file " + f.string() + " " + what + "; kept as " + aside +
                   (copy ? "" : ", starting with defaults"));
        return;
    }
    // The file stays where it is and is not written over.
    g.keepFile = true;
    Log::Error("Preferences file " + f.string() + " " + what + " and could not be kept aside (" + why +
               "); it is left as it is and preferences are not saved this run");
}

void load() {
    (void)g_reset;
    if (g.loaded) return;
    // Set before reading, so a log listener that asks for a preference during the error reports
    // below does not start a second load.
    g.loaded = true;
    auto f = PlayerPrefs::file();
    std::error_code ec;
    if (!std::filesystem::exists(f, ec)) return;
    auto text = Files::ReadText(f, Files::kPlayerDataLimit);
    auto j = text ? formats::Json::Parse(*text) : std::nullopt;
    // A file that cannot be read, does not parse or is not an object at the top ends here, with no
    // values loaded.
    if (!j || !j->is_object()) return reportCorrupt(f, "is unreadable", false);
    auto section = [&j](const char* key) -> const nlohmann::json* {
        // contains has to come first: [] on a non-const object would insert a null entry for a
        // missing key.
        return j->contains(key) && (*j)[key].is_object() ? &(*j)[key] : nullptr;
    };
    std::vector<std::string> dropped;
    for (const char* key : {"ints", "floats", "strings"})
        if (j->contains(key) && !(*j)[key].is_object()) dropped.push_back(key);
    auto fitsInt = [](const nlohmann::json& v) {
        // Unsigned numbers are compared as unsigned, because 18446744073709551615 read as long
        // long would turn into -1 and pass. 2147483647 is kept and 2147483648 is dropped.
        if (v.is_number_unsigned()) return v.get<unsigned long long>() <= INT_MAX;
        return v.is_number_integer() && v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX;
    };
    if (auto* s = section("ints")) {
        for (auto& [k, v] : s->items()) {
            if (fitsInt(v))
                g.values[k] = v.get<int>();
            else
                dropped.push_back("ints." + k);
        }
    }
    if (auto* s = section("floats")) {
        for (auto& [k, v] : s->items()) {
            // Whole numbers are accepted too. A value such as 1e39 lies beyond FLT_MAX and is
            // dropped before the conversion to float.
            if (v.is_number() && std::abs(v.get<double>()) <= FLT_MAX)
                g.values[k] = v.get<float>();
            else
                dropped.push_back("floats." + k);
        }
    }
    // Read last, so a key that appears in several sections ends up with its string.
    if (auto* s = section("strings")) {
        for (auto& [k, v] : s->items()) {
            if (v.is_string())
                g.values[k] = v.get<std::string>();
            else
                dropped.push_back("strings." + k);
        }
    }
    if (dropped.empty()) return;
    std::string list;
    for (std::size_t i = 0; i < dropped.size() && i < 10; ++i)
        list += (i ? ", " : "") + dropped[i];
    // Twelve dropped entries give ten names followed by "and 2 more".
    if (dropped.size() > 10) list += " and " + std::to_string(dropped.size() - 10) + " more";
    reportCorrupt(f, "has entries of the wrong type (" + list + ", dropped)", true);
    g.dirty = true; // the next save writes the file without them
}

template <class T> void set(std::string_view key, T v) {
    load();
    auto it = g.values.find(key);
    // The same value of the same type leaves the state unmarked, so Save has nothing to write. An
    // int 1 over a float 1 differs in type and replaces it.
    if (it != g.values.end() && std::holds_alternative<T>(it->second) && std::get<T>(it->second) == v) return;
    g.values[std::string(key)] = std::move(v);
    g.dirty = true;
}

template <class T> const T* get(std::string_view key) {
    load();
    auto it = g.values.find(key);
    // Null stands both for a missing key and for a value of another type. The pointer leads into
    // the map, so callers copy the value before the map can change.
    return it == g.values.end() ? nullptr : std::get_if<T>(&it->second);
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
    // Clearing an empty store is no change, so it does not cause a write.
    if (!g.values.empty()) g.dirty = true;
    g.values.clear();
}

void PlayerPrefs::Save() {
    // Loading first means a file with dropped entries is rewritten even when nothing else has
    // touched the preferences.
    load();
    if (!g.dirty) return;
    if (g.keepFile) {
        Log::WarningOnce("prefs.keep", "Preferences are not saved: the unreadable " + file().string() +
                                           " is left untouched");
        return;
    }
    // The three sections are written even when empty.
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
    // The mark is cleared only after a successful write, so a later Save tries again.
    if (Files::WriteText(file(), j.dump(1)))
        g.dirty = false;
    else
        Log::Error("Cannot save preferences to " + file().string());
}

// Unsaved changes are lost. keepFile is cleared as well, so a file that blocked saving is examined
// again.
void PlayerPrefs::Reload() {
    g = State();
}

} // namespace engine
