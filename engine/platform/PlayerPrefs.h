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
    /// Stores an int under `key` (replacing a value of any type).
    /// @warning Main thread only, as every PlayerPrefs call (no lock).
    static void SetInt(std::string_view key, int value);
    /// Stores a float under `key`.
    static void SetFloat(std::string_view key, float value);
    /// Stores a string under `key`.
    static void SetString(std::string_view key, std::string_view value);
    /// The int under `key`, or `defaultValue` when missing or of another type.
    static int GetInt(std::string_view key, int defaultValue = 0);
    /// The float under `key`, or `defaultValue`.
    static float GetFloat(std::string_view key, float defaultValue = 0);
    /// The string under `key`, or `defaultValue`.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    /// Whether a value is stored under `key`.
    static bool HasKey(std::string_view key);
    /// Removes the value under `key`.
    static void DeleteKey(std::string_view key);
    /// Removes every value.
    static void DeleteAll();
    /// Writes the file now when anything changed since the last save.
    static void Save();

    /// The file ("prefs.json" in the persistent data folder).
    static std::filesystem::path file();
    /// Forgets the values in memory; the next access reads the file again.
    static void Reload();
};

} // namespace engine
