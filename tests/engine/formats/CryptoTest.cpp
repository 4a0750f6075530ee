/*
 * Checks hashes, AES in ECB mode and Base64 against known answers, then against sizes at block
 * edges and malformed input. Keys, plain texts and ciphertexts are written as hex: inputs are
 * turned into raw bytes first, and results are turned back into hex to be compared. What has been
 * encrypted or encoded is also put through the reverse call, so both directions have to agree. Bad
 * input is expected to give a result that tests false, not an exception.
 */
#include "engine/formats/Aes.h"
#include "engine/formats/Base64.h"
#include "engine/formats/Hash.h"

#include <gtest/gtest.h>

using namespace engine::formats;

namespace {
// Takes two digits at a time, so the text needs an even number of them: "ff" becomes the byte 255.
// Text that does not start as a hex number makes std::stoi throw.
std::string unhex(const std::string& h) {
    std::string out;
    for (std::size_t i = 0; i < h.size(); i += 2)
        out += static_cast<char>(std::stoi(h.substr(i, 2), nullptr, 16));
    return out;
}
std::string hexOf(const std::vector<std::uint8_t>& b) {
    return Hash::ToHex(b);
}
} // namespace

TEST(Hash, Md5AndSha256MatchPublishedVectors) {
    EXPECT_EQ(Hash::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hash::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hash::Md5Hex("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(Hash::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Hash::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Bytes, not C strings: an embedded NUL counts.
    EXPECT_NE(Hash::Md5Hex(std::string("a\0b", 3)), Hash::Md5Hex("a"));
}

TEST(Aes, EcbMatchesFipsAndNistVectors) {
    struct Case {
        const char *key, *plain, *cipher;
    } cases[] = {
        // FIPS-197 C.3
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
        // SP 800-38A F.1.5, first block
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "6bc1bee22e409f96e93d7e117393172a", "f3eed1bdb5d2a03c064b5a7e3db181f8"},
    };
    for (auto& c : cases) {
        auto out = Aes::EncryptEcb(unhex(c.plain), unhex(c.key));
        ASSERT_TRUE(out);
        ASSERT_EQ(out->size(), 32u); // a full block of padding follows a whole block
        // Compares the first 16 bytes, which are 32 hex digits. The second block holds encrypted
        // padding, which the published values do not include.
        EXPECT_EQ(hexOf(*out).substr(0, 32), c.cipher);
        auto back = Aes::DecryptEcb(*out, unhex(c.key));
        ASSERT_TRUE(back);
        EXPECT_EQ(std::string(back->begin(), back->end()), unhex(c.plain));
    }
}

TEST(Aes, PaddingAndBadInput) {
    std::string key(32, 'k');
    // Lengths on both sides of a block edge: 0, 1 and 15 bytes give 16, while 16 and 17 give 32.
    for (std::size_t n : {0u, 1u, 15u, 16u, 17u}) {
        auto c = Aes::EncryptEcb(std::string(n, 'p'), key);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->size(), (n / 16 + 1) * 16);
        auto p = Aes::DecryptEcb(*c, key);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->size(), n);
    }
    EXPECT_FALSE(Aes::EncryptEcb("x", "short key"));
    auto c = *Aes::EncryptEcb("secret text", key);
    EXPECT_FALSE(Aes::DecryptEcb(std::vector<std::uint8_t>(c.begin(), c.end() - 1), key)); // truncated
    // Padding makes even an empty text one block long, so no valid ciphertext is empty.
    EXPECT_FALSE(Aes::DecryptEcb({}, key));
    auto wrong = Aes::DecryptEcb(c, std::string(32, 'w'));
    // A wrong key nearly always breaks the padding, but by chance the garbage can end in bytes
    // that look valid. Either outcome passes, as long as the text does not come back.
    EXPECT_TRUE(!wrong || std::string(wrong->begin(), wrong->end()) != "secret text");
}

TEST(Base64, Rfc4648VectorsBothWays) {
    // Covers each remainder of the length by three: one byte left over gives two padding signs,
    // two give one, and none gives none.
    std::pair<const char*, const char*> cases[] = {{"", ""},
                                                   {"f", "Zg=="},
                                                   {"fo", "Zm8="},
                                                   {"foo", "Zm9v"},
                                                   {"foob", "Zm9vYg=="},
                                                   {"fooba", "Zm9vYmE="},
                                                   {"foobar", "Zm9vYmFy"}};
    for (auto& [plain, coded] : cases) {
        EXPECT_EQ(Base64::Encode(std::string_view(plain)), coded);
        auto back = Base64::Decode(coded);
        ASSERT_TRUE(back);
        EXPECT_EQ(std::string(back->begin(), back->end()), plain);
    }
    // All 256 byte values, so zero bytes and those above 127, negative where char is signed, have
    // to survive the round trip.
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    auto round = Base64::Decode(Base64::Encode(all));
    ASSERT_TRUE(round);
    EXPECT_EQ(std::string(round->begin(), round->end()), all);
    // A line break within the text is skipped, not refused.
    EXPECT_TRUE(Base64::Decode("Zm9v\nYmFy"));
}

TEST(Base64, RejectsMalformedText) {
    // In turn: missing padding, a foreign character, too much padding, text after the padding, a
    // sign in mid-group, nothing but padding, and a letter after the first sign.
    for (const char* bad : {"Zm9", "Zm9v!", "Z===", "Zg==Zg==", "Zm=v", "====", "Zg=a"})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}
