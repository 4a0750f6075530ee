// Whole runs of the executable with the ads kit: the desktop waterfall with the test provider, the editor's
// test order, a run without service settings and a run against a local order server.
#include "tests/support/LocalServer.h"
#include "tests/support/RunCommand.h"

#include "engine/backend/sdl_base/ImageDecoder.h"
#include "framework/core/Utils.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The signing text for both ends of the order server test. It is written to services.json as
// ads_order_signing, it closes the text the server hashes, and the run's output is searched for
// it, because it must not be logged.
constexpr const char* kSigning = "RunSignText13";

// Every test works on its own copy of the assets, so it may rewrite settings, scenes and the
// project file without touching the source tree. The data folder root/data is not made here; it
// lasts through all runs of one test, so a test that runs the game several times has to clear it
// or use separate folders.
class AdsRunTest : public ::testing::Test {
protected:
    fs::path root;

    void SetUp() override {
        // The process id and the test name keep test processes running at the same time apart. The
        // removal below clears what an earlier process with the same id may have left.
        root = fs::temp_directory_path() / ("gorva-ads-run-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(fs::path(GORVA_SOURCE_DIR) / "assets", root / "assets", fs::copy_options::recursive);
        // The ads assets with their debug switch on, so the kit's lines are written.
        for (const char* asset : {"AdsSettings.json", "AdsSettingsAndroid.json", "AdsSettingsIOS.json"}) {
            auto file = root / "assets/Resources" / asset;
            nlohmann::json j = nlohmann::json::parse(Read(file));
            j["debugMode"] = true;
            // The unnamed stream is destroyed at the end of the statement, so the file is closed
            // and complete before the game starts. Read has already returned the old text by then,
            // so truncating the same file is no problem.
            std::ofstream(file) << j.dump(2);
        }
    }
    void TearDown() override { fs::remove_all(root); }

    // A file that cannot be opened gives an empty string. json::parse then throws, which fails the
    // test, while a search in the text just finds nothing.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The paths are put in single quotes for the shell, but args is added as it stands, so callers
    // quote their own paths. With 2>&1 the result holds both output streams.
    std::string Run(const std::string& args) {
        const std::string cmd = std::string("'") + GORVA_BINARY_DIR + "/app/gorva' --headless --assets '" +
                                (root / "assets").string() + "' --data-dir '" + (root / "data").string() +
                                "' " + args + " 2>&1";
        return testing_run::RunCommand(cmd);
    }
};

// Both --editor and --platform ios are given; the line must name Editor, so the editor's order
// wins over the platform's.
TEST_F(AdsRunTest, EditorRunUsesTheTestOrder) {
    const std::string out = Run("--editor --platform ios --seconds 4");
    EXPECT_NE(out.find("AdsRemoteSettings loaded for Editor with mode 0"), std::string::npos) << out;
}

TEST_F(AdsRunTest, DesktopWaterfallLoadsTheTestProvider) {
    const fs::path file = root / "assets/Resources/AdsSettings.json";
    nlohmann::json j = nlohmann::json::parse(Read(file));
    j["providers"].push_back({{"net", "KWBTarget"}, {"label", "Endless"}, {"settings", ""}});
    // The order mixes -1 and 99 with the usable positions 0 and 1. The run must still report two
    // interstitial providers and go on to load the test provider.
    j["Interstitial"] = {-1, 0, 99, 1};
    std::ofstream(file) << j.dump(2);
    const std::string out = Run("--seconds 6");
    for (const char* line :
         {"Initialization\t[Dummy] successed", "Interstitial\t[Dummy] Loaded. Response seconds",
          "Rewarded\t[Dummy] Loaded. Response seconds",
          "Create [KWBTarget] provider class or method Create() are not found",
          "Interstitial\tInit 2 providers"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
}

TEST_F(AdsRunTest, TheRemoteSettingsFileRulesTheDesktopWaterfall) {
    // One remote settings file, the options of its run, the texts that must all be in the output
    // and the texts of which none may be.
    struct Case {
        const char* remote;
        std::string args;
        std::vector<const char*> present, absent;
    };
    const std::string exit3s = " --script '" GORVA_SOURCE_DIR "/tests/play/scripts/city-exit-3s.json'";
    // In the first case the scene is left at 3 s. With the remote delay a little under 5 - 3 = 2 s
    // remain, logged as "wait 1."; with the asset's delay a little under 30 - 3 = 27 s would
    // remain, logged as "wait 26.". Finding the first text and not the second shows which delay
    // was used.
    for (const Case& c : {
             // Leaving the city at 3 s, with a 5 s delay instead of the asset's 30 s.
             Case{R"({"delay_ad_intertitial": 5})",
                  "--scene Playground_Flower --seconds 5" + exit3s,
                  {"It not time to show interstitial, wait 1.", "Scene \"Intro\" is now the active scene"},
                  {"wait 26."}},
             Case{R"({"use_ad_interstitial": false})",
                  "--seconds 3",
                  {"Small\tWill enabled", "Rewarded\tWill enabled", "Small\t[Dummy] Loaded"},
                  {"Interstitial\tWill enabled", "Interstitial\t[Dummy] Request"}},
             Case{R"({"blacklist_ads": "Dummy"})",
                  "--seconds 3",
                  {"Create [Dummy] in black list Remote Setting",
                   "Interstitial\tUpdate Stack status. Is filled: 0/0"},
                  {"[Dummy] Request"}},
         }) {
        SCOPED_TRACE(c.remote);
        // Whatever the case before saved is removed first, so only this case's remote file can
        // explain the output. The file belongs in the "data" folder inside the one given as
        // --data-dir.
        fs::remove_all(root / "data");
        fs::create_directories(root / "data/data");
        std::ofstream(root / "data/data/remote_settings.json") << c.remote;
        const std::string out = Run(c.args);
        for (const char* line : c.present)
            EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
        for (const char* line : c.absent)
            EXPECT_EQ(out.find(line), std::string::npos) << line << "\n" << out;
    }
}

TEST_F(AdsRunTest, LeavingACityWithoutAnAdGoesOnAfterTheInterstitialOffersAnswerOnEveryPlatform) {
    const fs::path settings = root / "assets/Resources/ProjectSettings.json";
    nlohmann::json j = nlohmann::json::parse(Read(settings));
    j["scene_loader_debug"] = true;
    std::ofstream(settings) << j.dump(1);
    // The empty text passes no --platform option at all, so the first round runs on the default
    // platform.
    for (const char* platform : {"", "--platform android", "--platform ios"}) {
        SCOPED_TRACE(platform);
        fs::remove_all(root / "data");
        const std::string out =
            Run(std::string(platform) + " --scene Playground_Flower --seconds 5 --script '" GORVA_SOURCE_DIR
                                        "/tests/play/scripts/city-exit-3s.json'");
        // Each search starts where the one before it matched, so a hit also proves the order:
        // answer, then offer, then the new scene. If an earlier text is missing, its npos makes
        // the later searches fail too, which is why the first two are asserted before the rest is
        // judged.
        const auto answer = out.find("It not time to show interstitial");
        const auto shown =
            out.find("SceneLoader ► Scene Offer Shown with Ads: InterstitialAdsOffer:", answer);
        const auto loaded = out.find("Scene \"Intro\" is now the active scene", shown);
        ASSERT_NE(answer, std::string::npos) << out;
        ASSERT_NE(shown, std::string::npos) << out;
        EXPECT_NE(out.find("Continue transition after check offers", shown), std::string::npos) << out;
        EXPECT_NE(loaded, std::string::npos) << out;
        EXPECT_EQ(out.find("no closed event"), std::string::npos) << out;
    }
}

// No services.json is written here, so there is no server to ask. The run must log that it skipped
// the remote order, still reach the main menu and leave no cached order behind.
TEST_F(AdsRunTest, WithoutServiceSettingsNoRequestIsMade) {
    const std::string out = Run("--platform ios --seconds 4 --log-level debug");
    EXPECT_NE(out.find("Load remote skipped: no order server is set"), std::string::npos) << out;
    EXPECT_EQ(out.find("Exception"), std::string::npos) << out;
    EXPECT_NE(out.find("Scene \"MainMenu\" is now the active scene"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(root / "data/cache/AdsRemoteOrder"));
}

TEST_F(AdsRunTest, OrderServerGivesANewVersion) {
    testing_net::LocalServer server;
    int requests = 0;
    // Requests are counted before the hash is checked, so a refused one counts as well and the
    // total of 1 below covers every call to this address.
    server.server().Get("/Scr/cas.php", [&](const httplib::Request& q, httplib::Response& r) {
        ++requests;
        // The expected hash is the MD5 of the id, "1" and the signing text joined:
        // "12345671RunSignText13". The id is the one written to IdentifierIOS.json below, so the
        // two must be changed together. Any other hash gets a 403 and no order, and the "loaded
        // new version" check then fails.
        if (q.get_param_value("hash") != KWB::Utils::Md5Sum("1234567" + std::string("1") + kSigning)) {
            r.status = 403;
            return;
        }
        r.set_content(R"({"providers":[{"net":"Dummy","label":"srv"}],"Interstitial":[0]})",
                      "application/json");
    });
    std::ofstream(root / "assets/Resources/IdentifierIOS.json")
        << R"({"bundle":"com.kwb.gorva","id":"1234567"})";
    fs::create_directories(root / "data/data");
    // Pairs that each start with a text make nlohmann build an object, not a list. The file has to
    // be in place before the run.
    std::ofstream(root / "data/data/services.json") << nlohmann::json{
        {"promo_server_url", server.url("")},
        {"allow_http", true},
        {"ads_order_signing", kSigning}}.dump();
    const std::string out = Run("--platform ios --seconds 120");
    EXPECT_NE(out.find("AdsRemoteSettings loaded new version"), std::string::npos) << out;
    // Exactly one request is accepted for the whole 120 seconds: the order must not be fetched
    // again within the run.
    EXPECT_EQ(requests, 1);
    EXPECT_NE(Read(root / "data/cache/AdsRemoteOrder").find("\"srv\""), std::string::npos);
    bool stamped = false;
    // The test does not depend on which file keeps the time stamp; it looks through the regular
    // files under data/data and stops reading once one holds the key.
    for (auto& e : fs::recursive_directory_iterator(root / "data/data"))
        stamped =
            stamped || (e.is_regular_file() && Read(e.path()).find("adsremotelasttime") != std::string::npos);
    EXPECT_TRUE(stamped);
    EXPECT_EQ(out.find(kSigning), std::string::npos);
}

TEST_F(AdsRunTest, RateMeSceneDrawsTheDialog) {
    const std::string shot = (root / "rateme.png").string();
    const std::string out = Run("--editor --scene RateMeScene --seconds 2 --screenshot '" + shot + "'");
    EXPECT_NE(out.find("Scene \"RateMeScene\" is now the active scene"), std::string::npos) << out;
    EXPECT_EQ(out.find("unknown component type"), std::string::npos) << out;
    // Asserted first because file_size throws when the file is missing.
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 20000u); // the panel, stars and buttons over the city
}

TEST_F(AdsRunTest, ClosingADirectlyOpenedRateMeSceneLeadsToTheFirstSceneWithItsBanner) {
    nlohmann::json project = nlohmann::json::parse(Read(root / "assets/project.json"));
    // The probe scene has to be listed in the project, named as the first scene and given a file
    // of its own. As its name is made up here, reaching it proves that closing the dialog follows
    // first_scene_name and no fixed name.
    project["scenes"].push_back("BannerProbe");
    std::ofstream(root / "assets/project.json") << project.dump(1);
    const fs::path settings = root / "assets/Resources/ProjectSettings.json";
    nlohmann::json j = nlohmann::json::parse(Read(settings));
    j["first_scene_name"] = "BannerProbe";
    std::ofstream(settings) << j.dump(1);
    std::ofstream(root / "assets/scenes/BannerProbe.json")
        << R"({"objects":[{"name":"Main Camera","tag":"MainCamera","components":[{"type":"Camera"}]}]})";
    const std::string out = Run("--editor --platform ios --scene RateMeScene --script '" GORVA_SOURCE_DIR
                                "/tests/play/scripts/rateme-close.json' --seconds 8");
    EXPECT_NE(out.find("Scene \"BannerProbe\" is now the active scene"), std::string::npos) << out;
    EXPECT_NE(out.find("Visible on Scene BannerProbe with position Bottom_Centered"), std::string::npos)
        << out;
    const nlohmann::json prefs = nlohmann::json::parse(Read(root / "data/data/prefs.json"));
    // dump() without an indent writes no space after a colon, so key and value can be searched as
    // one text, wherever in the file the key is stored.
    const std::string text = prefs.dump();
    EXPECT_NE(text.find("\"RateMeModule:closed\":1"), std::string::npos) << text;
    EXPECT_NE(text.find("\"lastadsinfoshowmediationSmall\":\"Dummy\""), std::string::npos) << text;
}

// The final fight shows the banner stand-in at the bottom; only a development run writes its labels on it.
TEST_F(AdsRunTest, TheBannerStandInIsLabelledOnlyInAnEditorRun) {
    // Both runs share the starting prefs, seed, script and frame count and differ only in their
    // folders and in --editor, so a difference in the picture comes from that option.
    for (const bool editor : {false, true}) {
        const fs::path data = root / (editor ? "editor" : "plain");
        fs::create_directories(data / "data");
        fs::copy_file(fs::path(GORVA_SOURCE_DIR) / "tests/play/prefs/full-row.json",
                      data / "data/prefs.json");
        const fs::path shot = data / "shot.png";
        // The command is built here because Run always uses root/data, while each of these runs
        // needs its own folder with prepared prefs.
        const std::string cmd = std::string("'") + GORVA_BINARY_DIR + "/app/gorva' --headless --assets '" +
                                (root / "assets").string() + "' --data-dir '" + data.string() +
                                "' --scene AllFight --seed 1 --script '" GORVA_SOURCE_DIR
                                "/tests/play/allfight-win.json' --frames 2560 --screenshot '" +
                                shot.string() + "'" + (editor ? " --editor" : "") + " 2>&1";
        const std::string out = testing_run::RunCommand(cmd);
        auto tex = engine::ImageDecoder::DecodeFile(shot, shot.filename().string());
        ASSERT_TRUE(tex) << out;
        // The pixel index below is worked out with a fixed row of 1280, so a picture of another
        // size must stop the test before it is read.
        ASSERT_EQ(tex->width(), 1280);
        ASSERT_EQ(tex->height(), 720);
        // The labels are light grey-blue over the box's darker blue and the road's yellow lines.
        const auto& px = tex->pixels();
        int box = 0, letters = 0;
        for (int y = 615; y < 715; ++y)
            for (int x = 300; x < 980; ++x) {
                // Four bytes per pixel, red first and blue third. The first pixel read, x 300 and
                // y 615, starts at (615 * 1280 + 300) * 4 = 3150000.
                const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * 1280 + x) * 4];
                // A pixel with red 85 and blue 135 counts as box; one with red 150 and blue 200
                // counts as a letter. Yellow has less blue than red and counts as neither.
                box += p[0] > 70 && p[0] < 100 && p[2] > 120 && p[2] < 150;
                letters += p[2] >= 160 && p[2] > p[0] + 10;
            }
        // The area searched is 680 by 100, or 68000 pixels, so the box must fill nearly a third of
        // it. The label limits lie far apart, 1000 against 50, so a few stray pixels do not decide
        // the result.
        EXPECT_GT(box, 20000) << editor << "\n" << out; // the stand-in is there in both runs
        if (editor)
            EXPECT_GT(letters, 1000);
        else
            EXPECT_LT(letters, 50);
    }
}

} // namespace
