/*
 * Narrows the name to its digits by hand and lets from_chars do a strict conversion, with 0
 * standing for every failure.
 */
#include "game/toolkit/Extensions.h"

#include <charconv>
#include <limits>
#include <string>

int Extensions::GetNumberFromName(std::string_view name) {
    const auto open = name.find('(');
    std::string rest(open == std::string_view::npos ? name : name.substr(open + 1));
    std::erase(rest, ')');
    std::string_view s = rest;
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // from_chars would itself accept a minus, so without this test "--5" would be read as 5.
    if (s.empty() || s.front() == '+' || s.front() == '-') return 0;
    long long value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be consumed: "Star (3a)" gives 0, not 3.
    if (error != std::errc{} || end != s.data() + s.size()) return 0;
    if (negative) value = -value;
    // Checked after the sign is applied, so that the lowest int, whose magnitude does not fit an
    // int, is still accepted.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(value);
}

float Extensions::DoRandomValue(const engine::Component*, float min, float max) {
    return engine::Random::Range(min, max);
}
