#pragma once
// Tolerant readers of animation data files: a missing or mistyped key answers the default.
#include "engine/formats/Json.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace engine::animdata {

inline float Num(const nlohmann::json& j, const char* key, float def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : def;
}
inline std::string Str(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
inline bool Flag(const nlohmann::json& j, const char* key, bool def) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : def;
}
inline const nlohmann::json& List(const nlohmann::json& j, const char* key) {
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = j.find(key);
    return it != j.end() && it->is_array() ? *it : empty;
}
/// The file's JSON; a discarded value when it cannot be read or parsed (the caller reports it).
inline nlohmann::json ReadFile(const std::filesystem::path& file) {
    auto j = formats::Json::ReadFile(file);
    return j ? std::move(*j) : nlohmann::json(nlohmann::json::value_t::discarded);
}

} // namespace engine::animdata
