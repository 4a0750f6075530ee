// Whole runs with the cross-promotion kit: the home-ads record from the built-in priority list, the list
// handed to the Android plugin stand-in, the promotion set from a local server and the home-ads box drawn.
#include "tests/support/LocalServer.h"
#include "tests/support/RunCommand.h"

#include "engine/render/Texture2D.h"
#include "framework/core/Texture2DUtils.h"
#include "framework/core/Utils.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kSigning = "RunPromo9";

// Each test runs the built program as a separate process and judges it by its output and the files
// it leaves. Runs within one test share the same data directory, so what the first run stores is
// there for the second.
class PromoRunTest : public ::testing::Test {
protected:
    fs::path root;

    void SetUp() override {
        // The process id and the test name together keep test processes running side by side out
        // of each other's directories.
        root = fs::temp_directory_path() / ("gorva-promo-run-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        // The inner directory must exist before Services() writes into it, since an ofstream
        // creates the file but no missing directories.
        fs::create_directories(root / "data/data");
    }
    void TearDown() override { fs::remove_all(root); }

    // A missing file reads as an empty string. Prefs() then throws from the JSON parser, which
    // fails the test, while a plain text search just finds nothing.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    nlohmann::json Prefs() const { return nlohmann::json::parse(Read(root / "data/data/prefs.json")); }
    std::string Run(const std::string& args) {
        // Paths are quoted for the shell but `args` goes in as it is, so it can hold several
        // options and a caller must quote its own paths. Joining stderr to stdout lets the tests
        // search all messages in one string.
        const std::string cmd = std::string("'") + GORVA_BINARY_DIR + "/app/gorva' --headless --assets '" +
                                GORVA_SOURCE_DIR + "/assets' --data-dir '" + (root / "data").string() + "' " +
                                args + " 2>&1";
        return testing_run::RunCommand(cmd);
    }
    void Services(const std::string& url) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a following Run() starts.
        std::ofstream(root / "data/data/services.json") << nlohmann::json{
            {"promo_server_url", url},
            {"allow_http", true},
            {"promo_set_signing", kSigning}}.dump();
    }
};

TEST_F(PromoRunTest, EditorRunBuildsTheHomeAdsRecordFromTheBuiltInList) {
    const std::string out = Run("--editor --seconds 3");
    const fs::path record = root / "data/cache/ChildrenAds/AdsData.json";
    // This has to stop the test, because parsing a record that isn't there would throw.
    ASSERT_TRUE(fs::exists(record)) << out;
    const auto j = nlohmann::json::parse(Read(record));
    EXPECT_EQ(j["alias"][0], "com.kwb.colors");
    EXPECT_EQ(Prefs()["ints"]["PromoVersion"], 17);
    EXPECT_EQ(out.find("unknown component type"), std::string::npos) << out;
}

TEST_F(PromoRunTest, AndroidRunHandsTheListToThePlugin) {
    const std::string out = Run("--platform android --seconds 3");
    EXPECT_TRUE(fs::exists(root / "data/data/LocalPriorityGames.json")) << out;
    const std::string events = Read(root / "data/data/analytics.jsonl");
    bool rating = false;
    std::istringstream lines(events);
    // Both words must stand on the same line, that is, in one event; a "Notification" in one event
    // and a "Rating" in another don't count.
    for (std::string line; std::getline(lines, line);)
        rating = rating || (line.find("\"Notification\"") != std::string::npos &&
                            line.find("\"Rating\"") != std::string::npos);
    EXPECT_TRUE(rating) << events;
}

TEST_F(PromoRunTest, ThePromotionSetComesFromTheServerOnlyWhenItParses) {
    testing_net::LocalServer server;
    bool garbage = false;
    int forbidden = 0;
    server.server().Get("/Scr/getpromosetjson.php", [&](const httplib::Request& q, httplib::Response& r) {
        // The request's hash must be the MD5 of bundle, platform, locale and key joined in this
        // order without separators: for "a", "b" and "c" that is "abc" followed by the key.
        const std::string hash =
            KWB::Utils::Md5Sum(q.get_param_value("bundle") + q.get_param_value("platform") +
                               q.get_param_value("locale") + kSigning);
        if (q.get_param_value("hash") != hash) {
            ++forbidden;
            r.status = 403;
            return;
        }
        // This reply still goes out with status 200, so only its body shows that it is no
        // promotion set.
        if (garbage) {
            r.set_content("Service temporarily unavailable", "text/plain");
            return;
        }
        r.set_content(nlohmann::json{{"promo_set",
                                      {{{"app_alias", "com.kwb.colors"},
                                        {"app_weight", 1},
                                        {"icon_url", server.url("/icon.png")}}}}}
                          .dump(),
                      "application/json");
    });
    server.server().Get("/icon.png", [](const httplib::Request&, httplib::Response& r) {
        auto bytes =
            KWB::Texture2DUtils::EncodeToPNG(*engine::Texture2D::Solid("icon", 8, 8, 250, 140, 40, 255));
        r.set_content(std::string(bytes.begin(), bytes.end()), "image/png");
    });

    // The garbage run comes first, while the directory is still empty; after a good run the stored
    // set would already be there.
    garbage = true;
    Services(server.url(""));
    Run("--seconds 60");
    EXPECT_FALSE(fs::exists(root / "data/data/KWBPromo/promo_data.json"));
    // The preference must be stored as an empty string, as an absent key would give null, which
    // doesn't equal "".
    EXPECT_EQ(Prefs()["strings"]["LastPromoUpd"], "");

    garbage = false;
    const std::string out = Run("--seconds 60");
    EXPECT_TRUE(fs::exists(root / "data/data/KWBPromo/promo_data.json")) << out;
    EXPECT_TRUE(fs::exists(root / "data/data/KWBPromo/com.kwb.colors.png")) << out;
    EXPECT_NE(Prefs()["strings"]["LastPromoUpd"], "");
    // The count covers both runs, so no request in either came with a wrong hash.
    EXPECT_EQ(forbidden, 0);
    EXPECT_EQ(out.find(kSigning), std::string::npos);
}

TEST_F(PromoRunTest, TheHomeAdsBoxDrawsTheChest) {
    const std::string shot = (root / "box.png").string();
    const std::string out = Run("--editor --scene HomeADSBox --seconds 2 --screenshot '" + shot + "'");
    EXPECT_NE(out.find("Scene \"HomeADSBox\" is now the active scene"), std::string::npos) << out;
    EXPECT_EQ(out.find("unknown component type"), std::string::npos) << out;
    // file_size throws on a missing file, so the test stops here if no screenshot was written.
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 20000u); // the chest over the sky, not a blank frame
}

} // namespace
