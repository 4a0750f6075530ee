/*
 * Checks the service settings, which start from an asset and are overlaid by services.json in the
 * persistent data folder. Each test writes that file, reloads and reads the merged result. A
 * malformed file changes nothing, and signing values must stay out of the log. The last test
 * covers which server addresses are usable.
 */
#include "framework/core/KWBServiceSettings.h"

#include "engine/platform/Paths.h"
#include "engine/testing/EngineFixture.h"

#include <fstream>

namespace {

using KWB::KWBServiceSettings;

class KWBServiceSettingsTest : public engine::testing::EngineFixture {
protected:
    void Services(const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Reload reads it.
        std::ofstream(engine::Paths::persistentDataPath() / "services.json") << text;
        KWBServiceSettings::Reload();
    }
};

TEST_F(KWBServiceSettingsTest, ServicesFileOverridesTheAssetFieldByField) {
    EXPECT_EQ(KWBServiceSettings::settings().promo_server_url, "");
    EXPECT_FALSE(KWBServiceSettings::settings().allow_http);
    // A copy, since the settings are reloaded below and the old value is needed for comparison.
    const std::string code = KWBServiceSettings::settings().service_access_code;
    EXPECT_EQ(code.find(':'), 10u); // "salt:" + hash
    Services(R"({"promo_server_url": "https://promo.test", "home_ads_signing": "Seven77"})");
    EXPECT_EQ(KWBServiceSettings::settings().promo_server_url, "https://promo.test");
    EXPECT_EQ(KWBServiceSettings::settings().home_ads_signing, "Seven77");
    EXPECT_EQ(KWBServiceSettings::settings().service_access_code, code);
    for (const auto& line : logLines())
        EXPECT_EQ(line.text.find("Seven77"), std::string::npos);
}

TEST_F(KWBServiceSettingsTest, MalformedFileKeepsTheAssetWithOneLine) {
    // The last text is valid JSON with one field of the wrong type. The whole file is refused, so
    // its well-formed signing value is not taken either.
    for (const char* text :
         {"{ nope", "[1, 2]", R"({"allow_http": "yes", "ads_order_signing": "Secret13"})"}) {
        clearLog();
        Services(text);
        EXPECT_FALSE(KWBServiceSettings::settings().allow_http) << text;
        EXPECT_EQ(KWBServiceSettings::settings().ads_order_signing, "") << text;
        EXPECT_EQ(countLogged("services.json is malformed"), 1) << text;
        for (const auto& line : logLines())
            EXPECT_EQ(line.text.find("Secret13"), std::string::npos);
    }
}

TEST_F(KWBServiceSettingsTest, BaseAddressesAreHttpsUnlessAllowed) {
    const std::pair<const char*, bool> strict[] = {
        {"https://promo.test", true}, {"http://127.0.0.1:8080", false}, {"", false},
        {"https://", false},          {"httpx://promo.test", false},    {"ftp://promo.test", false},
    };
    for (auto [url, ok] : strict)
        EXPECT_EQ(KWBServiceSettings::IsUsableBaseUrl(url), ok) << url;
    Services(R"({"allow_http": true})");
    EXPECT_TRUE(KWBServiceSettings::IsUsableBaseUrl("http://127.0.0.1:8080"));
    // The permission admits plain http only, not other schemes that begin with it.
    EXPECT_FALSE(KWBServiceSettings::IsUsableBaseUrl("httpx://promo.test"));
}

} // namespace
