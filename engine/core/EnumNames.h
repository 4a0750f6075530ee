#pragma once
// Name <-> value tables for enums: declare once, beside the enum, with ENGINE_ENUM_NAMES(Type, {Type::A,
// "A"}, ...). Used by scene data, settings assets, parsing and log lines.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// ENGINE_ENUM_NAMES defines a table function found by argument-dependent lookup, so it can stand in the
// enum's own namespace (or at global scope for a global enum).
template <class E>
concept NamedEnum = requires(E* p) {
    EngineEnumTable(p);
};

template <NamedEnum E> const std::vector<std::pair<E, const char*>>& EnumTable() {
    return EngineEnumTable(static_cast<E*>(nullptr));
}

namespace detail {
inline bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}
} // namespace detail

/// The name of a value ("" when it has none).
template <NamedEnum E> std::string EnumName(E v) {
    for (auto& [val, name] : EnumTable<E>())
        if (val == v) return name;
    return std::to_string(static_cast<long long>(v));
}

/// Parses a name (optionally ignoring case) or a number.
template <NamedEnum E> std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
    for (auto& [val, name] : EnumTable<E>())
        if (ignoreCase ? detail::EqualsNoCase(name, text) : std::string_view(name) == text) return val;
    if (!text.empty() && (text[0] == '-' || (text[0] >= '0' && text[0] <= '9'))) {
        try {
            std::size_t used = 0;
            long long n = std::stoll(std::string(text), &used);
            if (used == text.size()) return static_cast<E>(n);
        } catch (...) {
        }
    }
    return std::nullopt;
}

template <NamedEnum E> std::vector<E> EnumValues() {
    std::vector<E> out;
    for (auto& [val, name] : EnumTable<E>())
        out.push_back(val);
    return out;
}

} // namespace engine

/// Declare in the enum's namespace: ENGINE_ENUM_NAMES(Ease, {Ease::Linear, "Linear"}, ...);
#define ENGINE_ENUM_NAMES(E, ...)                                                                            \
    [[maybe_unused]] inline const std::vector<std::pair<E, const char*>>& EngineEnumTable(E*) {              \
        static const std::vector<std::pair<E, const char*>> t = {__VA_ARGS__};                               \
        return t;                                                                                            \
    }
