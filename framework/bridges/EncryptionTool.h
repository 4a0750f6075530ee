#pragma once
// Texts and numbers to Base64 texts with AES-256 (ECB, PKCS#7) and back, with the key of the service
// settings' encryption_key (32 ASCII characters). Errors reach the caller as exceptions; the key never
// appears in a message.
#include <stdexcept>
#include <string>

namespace KWB::Utility {

/// A text that is not Base64.
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A cipher failure: a bad key, a malformed last block or a wrong key.
class CryptographicException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EncryptionTool {
public:
    /// Takes the key from the settings. @warning Throws CryptographicException when it is not 32 bytes.
    EncryptionTool();
    /// Uses `key` (32 bytes).
    explicit EncryptionTool(std::string key);
    ~EncryptionTool();
    EncryptionTool(const EncryptionTool&) = delete;
    EncryptionTool& operator=(const EncryptionTool&) = delete;

    std::string EncryptString(const std::string& sourceString) const;
    std::string DecryptString(const std::string& sourceString) const;
    std::string EncryptInt(int value) const;
    std::string EncryptFloat(float value) const;
    /// @warning Throws ArgumentException when fewer than 4 bytes were encrypted.
    int DecryptInt(const std::string& sourceString) const;
    float DecryptFloat(const std::string& sourceString) const;
    /// Forgets the key; later calls throw CryptographicException.
    void Dispose();

private:
    std::string m_key;
};

} // namespace KWB::Utility
