/*
 * Both public calls forward to one helper, which takes an OpenSSL cipher context through init,
 * update and final, with a flag for the direction. A failed step comes back as nullopt, and the
 * unique_ptr frees the context on each way out.
 */
#include "engine/formats/Aes.h"

#include <openssl/evp.h>

#include <memory>

namespace engine::formats {

namespace {
std::optional<Aes::Bytes> run(bool encrypt, const unsigned char* in, std::size_t size, std::string_view key) {
    if (key.size() != 32) return std::nullopt;
    if (!encrypt && (size == 0 || size % 16 != 0)) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    auto k = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so 32 spare bytes are enough. Encrypting 16 bytes gives n1 = 16
    // from the update and n2 = 16, a whole block of padding, from the final call.
    Aes::Bytes out(size + 32);
    int n1 = 0, n2 = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n1, in, static_cast<int>(size)) != 1) return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + n1, &n2) != 1) return std::nullopt;
    out.resize(static_cast<std::size_t>(n1 + n2));
    return out;
}
} // namespace

std::optional<Aes::Bytes> Aes::EncryptEcb(std::string_view plain, std::string_view key) {
    return run(true, reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), key);
}

std::optional<Aes::Bytes> Aes::DecryptEcb(const Bytes& cipher, std::string_view key) {
    return run(false, cipher.data(), cipher.size(), key);
}

} // namespace engine::formats
