#pragma once
// Remote settings: typed reads with defaults over a key-value table. On desktop the table comes from
// "remote_settings.json" (one JSON object) in the data folder, or from a test's values. The updated
// listeners run after every load, whether or not a file was found.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine::services {

class RemoteSettings {
public:
    /// Reads the file and raises the updated listeners. A missing file gives an empty table; a
    /// malformed one logs a warning and keeps the previous values. Answers whether a table was read.
    static bool Load();
    /// Same as Load (the service's "fetch again").
    static bool ForceUpdate();
    /// Replaces the table with a test's values (a JSON object) and raises the updated listeners.
    static void SetValues(const nlohmann::json& values);

    /// Whether a load has happened.
    static bool isLoaded();
    /// Whether the table has a value under `key`.
    static bool HasKey(const std::string& key);
    /// Every key of the table.
    static std::vector<std::string> GetKeys();
    /// Booleans, numbers (non-zero) and the texts "true"/"false"; else `def`.
    static bool GetBool(const std::string& key, bool def = false);
    /// Integer or real numbers (truncated); else `def`.
    static int GetInt(const std::string& key, int def = 0);
    /// Numbers; else `def`.
    static float GetFloat(const std::string& key, float def = 0.0f);
    /// Texts; else `def`.
    static std::string GetString(const std::string& key, const std::string& def = "");

    /// Adds an updated listener; answers an id for RemoveUpdatedListener.
    static int AddUpdatedListener(std::function<void()> listener);
    /// Removes a listener added by AddUpdatedListener.
    static void RemoveUpdatedListener(int id);
    /// The file read by Load.
    static std::string filePath();
};

} // namespace engine::services
