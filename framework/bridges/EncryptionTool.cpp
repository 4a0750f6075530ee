/*
 * Turns texts and 4-byte numbers into Base64 of AES ciphertext and back, under one key held by the
 * object. Numbers take the text path: their four bytes are written as a Base64 text, and that text
 * is then encrypted, so an encrypted number carries two Base64 layers. Both constructors end in
 * the same key-length check, and an emptied key marks the object as disposed.
 */
#include "framework/bridges/EncryptionTool.h"

#include "engine/formats/Aes.h"
#include "engine/formats/Base64.h"
#include "framework/core/ArgumentException.h"
#include "framework/core/KWBServiceSettings.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace KWB::Utility {

namespace {
using engine::formats::Aes;
using engine::formats::Base64;

std::vector<std::uint8_t> Decode(const std::string& text) {
    auto bytes = Base64::Decode(text);
    if (!bytes) throw FormatException("The input is not a valid Base-64 string.");
    return *bytes;
}

// Lowest byte first, whatever the machine's byte order: 258 (0x102) gives the bytes 2, 1, 0, 0.
// Decode4 must keep the same order.
std::string Encode4(std::uint32_t bits) {
    std::array<char, 4> bytes{};
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return Base64::Encode(std::string_view(bytes.data(), bytes.size()));
}

std::uint32_t Decode4(const std::string& base64) {
    const auto bytes = Decode(base64);
    // Only a shorter input is refused; of a longer one the first four bytes count.
    if (bytes.size() < 4) throw ArgumentException("Fewer than 4 bytes to read a value from.", "sourceString");
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(bytes[static_cast<std::size_t>(i)]) << (8 * i);
    return bits;
}
} // namespace

EncryptionTool::EncryptionTool() : EncryptionTool(KWBServiceSettings::settings().encryption_key) {}

EncryptionTool::EncryptionTool(std::string key) : m_key(std::move(key)) {
    if (m_key.size() != 32) {
        // The destructor does not run for an object whose constructor throws, so the key is wiped
        // here.
        Dispose();
        throw CryptographicException("Specified key is not a valid size for this algorithm.");
    }
}

EncryptionTool::~EncryptionTool() {
    Dispose();
}

void EncryptionTool::Dispose() {
    // Wipes the key before the memory is given back.
    volatile char* p = m_key.data();
    // The volatile pointer keeps the compiler from dropping these writes as useless. A second call
    // finds a size of 0 and writes nothing, so the destructor may follow an explicit Dispose.
    for (std::size_t i = 0; i < m_key.size(); ++i)
        p[i] = 0;
    m_key.clear();
}

std::string EncryptionTool::EncryptString(const std::string& sourceString) const {
    if (m_key.empty()) throw CryptographicException("The encryption tool has been disposed.");
    auto cipher = Aes::EncryptEcb(sourceString, m_key);
    if (!cipher) throw CryptographicException("Encryption failed.");
    return Base64::Encode(*cipher);
}

std::string EncryptionTool::DecryptString(const std::string& sourceString) const {
    if (m_key.empty()) throw CryptographicException("The encryption tool has been disposed.");
    // Bad Base64 leaves as FormatException before the cipher runs; a wrong key mostly shows up as
    // bad padding below.
    auto plain = Aes::DecryptEcb(Decode(sourceString), m_key);
    if (!plain) throw CryptographicException("Padding is invalid and cannot be removed.");
    return std::string(plain->begin(), plain->end());
}

std::string EncryptionTool::EncryptInt(int value) const {
    return EncryptString(Encode4(static_cast<std::uint32_t>(value)));
}

std::string EncryptionTool::EncryptFloat(float value) const {
    // The bit pattern is kept, not a rounded text: 1.0f travels as 0x3F800000 and comes back
    // exactly.
    return EncryptString(Encode4(std::bit_cast<std::uint32_t>(value)));
}

int EncryptionTool::DecryptInt(const std::string& sourceString) const {
    return static_cast<int>(Decode4(DecryptString(sourceString)));
}

float EncryptionTool::DecryptFloat(const std::string& sourceString) const {
    return std::bit_cast<float>(Decode4(DecryptString(sourceString)));
}

} // namespace KWB::Utility
