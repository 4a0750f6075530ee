#pragma once
// Saved preferences: ints, floats and texts by key, kept in one JSON file in the persistent data folder.
// Save writes a temporary file, flushes it and renames it over the old one, so a crash never leaves half a
// file. An unreadable file is kept aside (".corrupt-<time>") with one log line, and the game starts on
// defaults.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Writes the file now when anything changed since the last save.
    static void Save();

    /// The file ("prefs.json" in the persistent data folder).
    static std::filesystem::path file();
    /// Forgets the values in memory; the next access reads the file again.
    static void Reload();
};

} // namespace engine
