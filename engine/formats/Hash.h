#pragma once
// Message digests over OpenSSL EVP: MD5 and SHA-256, raw or as lower-case hex.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::formats {

class Hash {
public:
    /// MD5 of the bytes of `data` as 32 lower-case hex digits.
    static std::string Md5Hex(std::string_view data);
    /// SHA-256 of the bytes of `data` as 64 lower-case hex digits.
    static std::string Sha256Hex(std::string_view data);
    /// Raw 16-byte MD5 digest.
    static std::vector<std::uint8_t> Md5(std::string_view data);
    /// Raw 32-byte SHA-256 digest.
    static std::vector<std::uint8_t> Sha256(std::string_view data);
    /// Lower-case hex text of bytes.
    static std::string ToHex(const std::vector<std::uint8_t>& bytes);
};

} // namespace engine::formats
