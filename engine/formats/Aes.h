#pragma once
// AES-256 in ECB mode with PKCS#7 padding (OpenSSL EVP). ECB leaks equal blocks; it is kept only
// because saved data of that form must stay readable. Keys come from settings, never from source or logs.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::formats {

class Aes {
public:
    using Bytes = std::vector<std::uint8_t>;
    /// Encrypts with a 32-byte key; answers nullopt for a key of any other length.
    static std::optional<Bytes> EncryptEcb(std::string_view plain, std::string_view key);
    /// Decrypts and strips the padding; answers nullopt for a wrong key length, a length that is not a
    /// multiple of 16 or bad padding (a wrong key usually shows as bad padding).
    static std::optional<Bytes> DecryptEcb(const Bytes& cipher, std::string_view key);
};

} // namespace engine::formats
