#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::formats {

class Base64 {
public:
    /// Encodes bytes with padding, no line breaks.
    static std::string Encode(std::string_view bytes);
    /// Encodes a byte vector.
    static std::string Encode(const std::vector<std::uint8_t>& bytes);
    /// Decodes padded Base64; ASCII whitespace is skipped. Answers nullopt on any other bad character,
    /// a wrong length or misplaced padding.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

} // namespace engine::formats
