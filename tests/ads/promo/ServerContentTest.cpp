// The checks on addresses, store aliases and pictures that the maker's servers send.
#include "ads/promo/ServerContent.h"

#include "tests/ads/promo/PromoFixture.h"

namespace {

using KWB::ADS::ServerContent;

class ServerContentTest : public promo_testing::ServerFixture {};

TEST_F(ServerContentTest, AddressesGetARealSchemeCheck) {
    const std::pair<const char*, const char*> cases[] = {
        {"cdn.example.org/a.png", "https://cdn.example.org/a.png"},
        {"https://cdn.example.org/a.png", "https://cdn.example.org/a.png"},
        {"http://cdn.example.org/a.png", "http://cdn.example.org/a.png"}, // kept; fetching decides
        {"HTTPS://cdn.example.org/a.png", "HTTPS://cdn.example.org/a.png"},
        {"  cdn.example.org/a.png\n", "https://cdn.example.org/a.png"},
        {"cdn.example.org:8443/a.png", "https://cdn.example.org:8443/a.png"},
        {"httpx://cdn.example.org/a.png", ""},
        {"ftp://cdn.example.org/a.png", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"data:image/png;base64,AAAA", ""},
        {"/local/a.png", ""},
        {"https://", ""},
        {"", ""},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(ServerContent::NormalizeUrl(in), out) << in;
}

TEST_F(ServerContentTest, LoggedAddressesLoseTheirQueryAndStayShort) {
    const std::pair<std::string, std::string> cases[] = {
        {"https://a.example/set.php?bundle=x&hash=secret", "https://a.example/set.php"},
        {"https://a.example/set.php#frag?x", "https://a.example/set.php"},
        {"https://user:pass@a.example/x", "https://a.example/x"},
        {"https://a.example/p@th", "https://a.example/p@th"}, // an '@' past the host is the path's
        {"https://a.example/a\nb\x7f", "https://a.example/a?b?"},
        {"a.example/x?q=1", "a.example/x"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ServerContent::WithoutQuery(in), out) << in;

    const std::string longPath = "https://a.example/" + std::string(1 << 20, 'p') + "?q=1";
    const std::string cut = ServerContent::WithoutQuery(longPath);
    EXPECT_EQ(cut.size(), ServerContent::kLogAddressLength);
    EXPECT_TRUE(cut.starts_with("https://a.example/ppp"));
    EXPECT_TRUE(cut.ends_with("..."));
    // A cut never splits a UTF-8 sequence.
    std::string accents = "https://a.example/";
    while (accents.size() < 300)
        accents += "\xc3\xa9";
    const std::string shown = ServerContent::WithoutQuery(accents);
    ASSERT_TRUE(shown.ends_with("..."));
    EXPECT_EQ(static_cast<unsigned char>(shown[shown.size() - 4]), 0xa9) << shown;
}

TEST_F(ServerContentTest, PlainHttpIsFetchedOnlyWhenTheSettingsAllowIt) {
    EXPECT_TRUE(ServerContent::IsFetchable("https://a.example/x.png"));
    EXPECT_FALSE(ServerContent::IsFetchable("http://a.example/x.png"));
    EXPECT_FALSE(ServerContent::IsFetchable("https:///x.png"));
    EXPECT_FALSE(ServerContent::IsFetchable("a.example/x.png"));
    EXPECT_EQ(ServerContent::Get("http://a.example/x.png", "Test"), nullptr);
    EXPECT_TRUE(logged("Test: address refused (https only): http://a.example/x.png"));
    UseServices({{"allow_http", true}});
    EXPECT_TRUE(ServerContent::IsFetchable("http://a.example/x.png"));
}

TEST_F(ServerContentTest, OnlyStoreIdsGoIntoStoreLinks) {
    for (const char* ok : {"com.kwb.colors", "org.a_b.c9", "1234567890"})
        EXPECT_TRUE(ServerContent::IsStoreAlias(ok)) << ok;
    for (const char* bad : {"", "colors", "com..kwb", ".com.kwb", "com.kwb.", "com.9kwb", "com.kwb&x=1",
                            "com.kwb/../x", "com.kwb colors", "https://evil.example", "12a"})
        EXPECT_FALSE(ServerContent::IsStoreAlias(bad)) << bad;
}

TEST_F(ServerContentTest, PicturesAreMeasuredBeforeTheyAreDecoded) {
    auto bytes = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    int w = 0, h = 0;
    ASSERT_TRUE(ServerContent::PictureSize(bytes(Png(7, 5)), w, h));
    EXPECT_EQ(std::pair(w, h), std::pair(7, 5));
    ASSERT_TRUE(ServerContent::PictureSize(bytes(HugePngHeader()), w, h));
    EXPECT_EQ(w, 3000);
    const std::string gif = std::string("GIF89a") + '\x10' + '\x00' + '\x20' + '\x00';
    ASSERT_TRUE(ServerContent::PictureSize(bytes(gif), w, h));
    EXPECT_EQ(std::pair(w, h), std::pair(16, 32));
    const std::string jpeg =
        std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x01\x00\x02\x00", 17);
    ASSERT_TRUE(ServerContent::PictureSize(bytes(jpeg), w, h));
    EXPECT_EQ(std::pair(w, h), std::pair(512, 256));
    EXPECT_FALSE(ServerContent::PictureSize(bytes("<svg width='10'/>"), w, h));

    std::string error;
    EXPECT_TRUE(ServerContent::DecodePicture(bytes(Png(2048, 16)), error)) << error;
    EXPECT_FALSE(ServerContent::DecodePicture(bytes(HugePngHeader()), error));
    EXPECT_EQ(error, "picture too large (3000 x 4)");
    EXPECT_FALSE(ServerContent::DecodePicture(bytes(CorruptPng()), error));
    EXPECT_FALSE(error.empty());
}

} // namespace
