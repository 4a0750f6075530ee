/*
 * MD5 and SHA-256 share one helper that takes the algorithm as a parameter, and the hex forms pass
 * its raw result through ToHex.
 */
#include "engine/formats/Hash.h"

#include <openssl/evp.h>

#include <memory>

namespace engine::formats {

namespace {
// Answers an empty vector when an OpenSSL step fails, so the hex forms then give an empty string.
std::vector<std::uint8_t> digest(const EVP_MD* md, std::string_view data) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Room for the largest digest OpenSSL has; len then cuts it to the real size.
    std::vector<std::uint8_t> out(EVP_MAX_MD_SIZE);
    unsigned int len = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), out.data(), &len) != 1)
        return {};
    out.resize(len);
    return out;
}
} // namespace

std::string Hash::ToHex(const std::vector<std::uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    s.reserve(bytes.size() * 2);
    for (auto b : bytes) {
        // High half first: 0x0A becomes "0a".
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

std::vector<std::uint8_t> Hash::Md5(std::string_view data) {
    return digest(EVP_md5(), data);
}
std::vector<std::uint8_t> Hash::Sha256(std::string_view data) {
    return digest(EVP_sha256(), data);
}
std::string Hash::Md5Hex(std::string_view data) {
    return ToHex(Md5(data));
}
std::string Hash::Sha256Hex(std::string_view data) {
    return ToHex(Sha256(data));
}

} // namespace engine::formats
