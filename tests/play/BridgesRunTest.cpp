// Whole runs of the executable on Android against the stand-ins: the store read of the version check, the
// day's notification with its once-per-install marker, and the no-internet plug.
#include "tests/support/LocalServer.h"
#include "tests/support/RunCommand.h"

#include "engine/backend/sdl_base/ImageDecoder.h"
#include "engine/platform/Reachability.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each test starts with an empty data folder named after the process and the test, and the folder
// lasts until the test ends. Several runs within one test therefore share their saved prefs, and
// the tests on "once" depend on that. The assets are used straight from the source tree, so a test
// that changes them must work on a copy.
class BridgesRunTest : public ::testing::Test {
protected:
    fs::path data = fs::temp_directory_path() /
                    ("gorva-bridges-" + std::to_string(::getpid()) + "-" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    const std::string assets = std::string(GORVA_SOURCE_DIR) + "/tests/play/bridges-run";

    void SetUp() override {
        fs::remove_all(data);
        fs::create_directories(data / "data");
    }
    void TearDown() override { fs::remove_all(data); }

    /// Runs the game on Android for `seconds`; the output, with the exit status checked.
    std::string Run(const std::string& args, int seconds = 5) {
        // No --assets option is set here: a test that needs the small bridge scene passes it in
        // args, and the others run on the game's default data. args is not quoted, so paths in it
        // must bring their own quotes.
        const std::string cmd = std::string("'") + GORVA_BINARY_DIR +
                                "/app/gorva' --headless --platform android " +
                                "--log-level debug --seconds " + std::to_string(seconds) + " --data-dir '" +
                                data.string() + "' " + args + " 2>&1";
        return testing_run::RunCommand(cmd);
    }
    // Parsing is told not to throw. A missing or broken prefs file gives a discarded value that is
    // no object, and the result is then an empty object, so contains() and value() work on it and
    // show the key as absent.
    nlohmann::json Strings() const {
        std::ifstream in(data / "data/prefs.json");
        auto j = nlohmann::json::parse(in, nullptr, false);
        return j.is_object() && j.contains("strings") ? j["strings"] : nlohmann::json::object();
    }
    // The JSON is put together as text and the address is not escaped, so it must hold no quote or
    // backslash.
    void Services(const std::string& storeUrl) const {
        std::ofstream(data / "data/services.json")
            << R"({"allow_http": true, "store_page_url": ")" + storeUrl + "\"}";
    }
};

TEST_F(BridgesRunTest, TheStoreVersionIsReadOnceAndOnlyAPlainVersionIsKept) {
    if (engine::Reachability::internetReachability() == engine::NetworkReachability::NotReachable)
        GTEST_SKIP() << "no network interface is up";
    testing_net::LocalServer server;
    std::string page;
    // The page is captured by reference, so giving it a new text between two runs changes what the
    // same server answers.
    server.server().Get("/store/apps/details", [&page](const httplib::Request&, httplib::Response& res) {
        res.set_content(page, "text/html");
    });
    Services(server.url(""));
    page = "<div>x</div><div>>Current Version<</div><span><div><span>9.9.9</span></div></span>";
    Run("", 15); // the store answers in real time: frames to spare on a loaded machine
    auto s = Strings();
    EXPECT_EQ(s.value("requereVersionUpdateStr", ""), "9.9.9");
    EXPECT_TRUE(s.contains("dateFirstRequereUpdate"));
    EXPECT_TRUE(s.contains("dateVersLastCheck"));

    // A new day (the stamp gone), a stored "2.0" and a page whose version is 40 digits.
    {
        std::ifstream in(data / "data/prefs.json");
        auto j = nlohmann::json::parse(in);
        in.close();
        // Without this stamp the check counts as not yet done today and reads the store again. The
        // stored "2.0" is neither the first page's version nor the second's, so finding it
        // afterwards proves the new answer was refused and not just never written.
        j["strings"].erase("dateVersLastCheck");
        j["strings"]["requereVersionUpdateStr"] = "2.0";
        std::ofstream(data / "data/prefs.json") << j.dump();
    }
    page = "<div>x</div><div>>Current Version<</div><span>" + std::string(40, '7') + "</span>";
    Run("", 15);
    s = Strings();
    // Forty digits are no plain version, so the stored one stays. The day is stamped all the same,
    // because the store did answer; a store that cannot be reached stamps nothing, as the next
    // test shows.
    EXPECT_EQ(s.value("requereVersionUpdateStr", ""), "2.0");
    EXPECT_TRUE(s.contains("dateVersLastCheck"));
}

TEST_F(BridgesRunTest, AStoreWhereNothingListensIsLoggedAndStampsNothing) {
    if (engine::Reachability::internetReachability() == engine::NetworkReachability::NotReachable)
        GTEST_SKIP() << "no network interface is up";
    // Port 1 on the machine itself is expected to have no listener, so the request fails on
    // connecting and needs no outside network.
    Services("http://127.0.0.1:1");
    EXPECT_NE(Run("").find("Check version on market fail! Error:"), std::string::npos);
    EXPECT_FALSE(Strings().contains("dateVersLastCheck"));
}

TEST_F(BridgesRunTest, TheDaysNotificationIsScheduledOncePerInstall) {
    const std::string first = Run("--assets '" + assets + "'");
    EXPECT_NE(first.find("Notification stand-in: scheduled \"Gorva misses you\""), std::string::npos)
        << first;
    EXPECT_NE(first.find("Build NativeNotification: Gorva misses you | Come and play!"), std::string::npos);
    EXPECT_EQ(Strings().value("daily_notify", ""), "1");
    // The second run uses the same data folder and so finds the marker "daily_notify" saved by the
    // first. That marker alone must keep it from scheduling again.
    const std::string second = Run("--assets '" + assets + "'");
    EXPECT_EQ(second.find("Notification stand-in: scheduled"), std::string::npos) << second;
}

TEST_F(BridgesRunTest, WithoutTextsNothingIsScheduledAndNoMarkerSaved) {
    // The scene is changed below, so it is changed in a copy; the original is shared with the
    // other tests.
    fs::copy(assets, data / "assets", fs::copy_options::recursive);
    const fs::path scene = data / "assets/scenes/MainMenu.json";
    std::ifstream in(scene);
    auto j = nlohmann::json::parse(in);
    in.close();
    // Only the texts of the object named "Notify" are emptied, and they are expected in its first
    // component. If the scene puts another component first, this index has to follow.
    for (auto& o : j["objects"])
        if (o["name"] == "Notify") o["components"][0]["localizedText"] = nlohmann::json::array();
    std::ofstream(scene) << j.dump();
    const std::string out = Run("--assets '" + (data / "assets").string() + "'");
    EXPECT_NE(out.find("NotificationBuilder: localized text for not found."), std::string::npos) << out;
    EXPECT_FALSE(Strings().contains("daily_notify"));
}

TEST_F(BridgesRunTest, ThePlugCoversTheScreenOnlyOffline) {
    for (const bool offline : {true, false}) {
        const fs::path shot = data / (offline ? "offline.png" : "online.png");
        Run("--assets '" + assets + "' --screenshot '" + shot.string() + "'" + (offline ? " --offline" : ""),
            3);
        auto tex = engine::ImageDecoder::DecodeFile(shot, shot.filename().string());
        ASSERT_TRUE(tex);
        const auto& px = tex->pixels();
        // The byte position of the middle pixel. In a 1280 by 720 picture it is (360 * 1280 + 640)
        // * 4 = 1845760, with red at that byte and blue two bytes on. The bound is asserted before
        // either is read.
        const std::size_t centre =
            (static_cast<std::size_t>(tex->height() / 2 * tex->width() + tex->width() / 2)) * 4;
        ASSERT_LT(centre + 2, px.size());
        // The plug is red over the camera's blue.
        EXPECT_EQ(px[centre] > 200 && px[centre + 2] < 50, offline) << offline;
    }
}

} // namespace
