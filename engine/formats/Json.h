#pragma once
// JSON over nlohmann/json: parsing that never throws, and records read over existing values
// (a missing field, or one of the wrong kind, keeps the value it had).
//
//   struct Entry { std::string name; int lvl = 3; };
//   void ReadJson(const nlohmann::json& j, Entry& e) { Json::Field(j, "name", e.name); Json::Field(j, "lvl",
//   e.lvl); } Entry e; std::string err; Json::ReadOver(text, e, &err);
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::formats {

class Json {
public:
    /// Arrays and objects nested deeper than this are refused (they would exhaust the stack later).
    static constexpr int kMaxDepth = 512;
    /// Parses text; answers nullopt and fills `error` (when given) on malformed input or nesting deeper
    /// than kMaxDepth.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string* error = nullptr);
    /// Reads and parses a file; nullopt with the reason in `error` (when given) when it cannot.
    static std::optional<nlohmann::json> ReadFile(const std::filesystem::path& file,
                                                  std::string* error = nullptr);

    /// Reads `j[key]` into `out` when present and of a fitting kind; otherwise `out` keeps its value.
    /// Answers whether a value was taken.
    template <class T> static bool Field(const nlohmann::json& j, std::string_view key, T& out) {
        if (!j.is_object()) return false;
        auto it = j.find(key);
        if (it == j.end() || !fits<T>(*it)) return false;
        try {
            if constexpr (IsVector<T>::value) {
                T items;
                for (const auto& e : *it) {
                    typename T::value_type v{};
                    if (!fits<typename T::value_type>(e)) return false;
                    readValue(e, v);
                    items.push_back(std::move(v));
                }
                out = std::move(items);
            } else {
                readValue(*it, out);
            }
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    /// Parses `text` and calls `ReadJson(const nlohmann::json&, T&)` (found by argument-dependent lookup)
    /// over the existing record. Malformed text or a non-object leaves the record unchanged and answers
    /// false.
    template <class T> static bool ReadOver(std::string_view text, T& record, std::string* error = nullptr) {
        auto j = Parse(text, error);
        if (!j) return false;
        if (!j->is_object()) {
            if (error) *error = "JSON: expected an object";
            return false;
        }
        try {
            ReadJson(*j, record);
            return true;
        } catch (const std::exception& e) {
            if (error) *error = std::string("JSON: ") + e.what();
            return false;
        }
    }

private:
    template <class T> struct IsVector : std::false_type {};
    template <class U, class A> struct IsVector<std::vector<U, A>> : std::true_type {};

    template <class T> static bool fits(const nlohmann::json& v) {
        if constexpr (std::is_same_v<T, bool>)
            return v.is_boolean();
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return v.is_number_integer() || v.is_boolean();
        else if constexpr (std::is_floating_point_v<T>)
            return v.is_number();
        else if constexpr (std::is_same_v<T, std::string>)
            return v.is_string();
        else if constexpr (std::is_same_v<T, nlohmann::json>)
            return true;
        else if constexpr (IsVector<T>::value)
            return v.is_array();
        else
            return v.is_object(); // a nested record with its own ReadJson
    }

    template <class T> static void readValue(const nlohmann::json& v, T& out) {
        if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T> ||
                      std::is_same_v<T, std::string> || std::is_same_v<T, nlohmann::json>)
            out = v.get<T>();
        else if constexpr (std::is_integral_v<T>)
            out = v.is_boolean() ? T(v.get<bool>()) : v.get<T>();
        else if constexpr (std::is_enum_v<T>)
            out = static_cast<T>(v.is_boolean() ? int(v.get<bool>()) : v.get<long long>());
        else
            ReadJson(v, out);
    }
};

} // namespace engine::formats
