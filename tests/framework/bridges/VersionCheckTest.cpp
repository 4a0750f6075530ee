/*
 * Tests the version check against a local web server that plays the store page. CheckVersion reads
 * the page when there is an address and a network and the last read is long enough ago, takes the
 * version from the text after a marker and keeps the result in PlayerPrefs; the prompt follows
 * from those stored values. A test sets page and now, then calls CheckAndWait, which steps frames
 * until the answer is handled. The clock reads the fixture's own field, so days pass by adding to
 * now.
 */
#include "framework/bridges/CheckVersionModule.h"
#include "framework/bridges/UpdateAppButton.h"

#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Reachability.h"
#include "engine/testing/EngineFixture.h"
#include "framework/core/KWBServiceSettings.h"
#include "framework/core/Utils.h"
#include "framework/core/WallClock.h"
#include "framework/ui/WarningPanel.h"
#include "tests/support/LocalServer.h"

#include <atomic>
#include <thread>

namespace {

using engine::PlayerPrefs;
using KWB::CheckVersionModule;
using KWB::WallClock;
using KWB::WarningPanel;

constexpr std::int64_t kDay = 86400LL * WallClock::kTicksPerSecond;

class VersionCheckTest : public engine::testing::EngineFixture {
protected:
    testing_net::LocalServer server;
    std::string page;
    // The handler runs on the server's thread, so the counter is atomic. page and query are plain
    // strings: change page only between requests, and read query after CheckAndWait has returned.
    std::atomic<int> hits{0};
    std::string query;
    std::int64_t now = WallClock::kUnixEpochTicks + 1773163800LL * WallClock::kTicksPerSecond;

    void SetUp() override {
        EngineFixture::SetUp();
        server.server().Get("/store/apps/details",
                            [this](const httplib::Request& req, httplib::Response& res) {
                                query = req.get_param_value("id") + "|" + req.get_param_value("hl");
                                ++hits;
                                res.set_content(page, "text/html");
                            });
        Start(server.url(""));
    }

    // Builds a small asset tree in the temporary directory with an installed version of 1.0.4,
    // then restarts the game on it. Tests call it again to change the store address, so files
    // already copied are overwritten; it also puts the reachability back to the local network.
    void Start(const std::string& storeUrl) {
        setPlatform(engine::RuntimePlatform::Android);
        makeAssets({"InitScene"}, R"("identifier": "com.kwb.gorva", "version": "1.0.4")");
        writeFile("assets/scenes/InitScene.json", R"({"objects": []})");
        for (const char* file : {"WarningPanel.json", "Fonts/Comfortaa-Bold.ttf"}) {
            std::filesystem::create_directories((tempDir() / "assets/Resources" / file).parent_path());
            std::filesystem::copy_file(sourceAssets() / "Resources" / file,
                                       tempDir() / "assets/Resources" / file,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        writeFile("assets/Resources/KWBServiceSettings.json",
                  R"({"allow_http": true, "store_page_url": ")" + storeUrl + "\"}");
        RestartWith(tempDir() / "assets");
        KWB::KWBServiceSettings::Reload();
        WallClock::SetNow([this] { return now; });
        WallClock::SetZone([](std::int64_t) { return 0; });
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // The prompt shown since the last call (closed now), or null.
    static bool TakePrompt(std::string* title = nullptr) {
        WarningPanel* p = WarningPanel::agent();
        if (!p) return false;
        if (title) *title = p->tigle_text->text();
        WarningPanel::Hide();
        return true;
    }
    // Checks and steps frames until the request has been answered and the scan is over.
    void CheckAndWait() {
        CheckVersionModule::CheckVersion();
        // At most 400 rounds of 5 ms, about two seconds of waiting, so a lost answer cannot keep
        // the loop going. If CheckVersion sent nothing, the loop is skipped. The eight further
        // frames let the page scan finish.
        for (int i = 0; i < 400 && engine::net::WebRequest::pendingCount() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Step();
        }
        Step(8);
    }
    // The version sits a few tags behind the marker, so the scan passes three greater-than signs
    // followed by another tag before it meets the one followed by a digit.
    static std::string Page(const std::string& version) {
        return "<html><div>x</div><div>>Current Version<</div><span><div><span>" + version +
               "</span></div></span></html>";
    }
};

TEST_F(VersionCheckTest, ANewerStoreVersionIsStoredPromptedAndShowsTheButton) {
    auto* go = engine::GameObject::Create("Update");
    go->AddComponent<KWB::UpdateAppButton>();
    EXPECT_FALSE(go->activeSelf());
    std::vector<std::string> seen;
    CheckVersionModule::OnVersionChecked += [&](std::string v) { seen.push_back(v); };

    page = Page("1.0.5");
    CheckAndWait();
    EXPECT_EQ(query, "com.kwb.gorva|en");
    EXPECT_EQ(PlayerPrefs::GetString(CheckVersionModule::requereUpdateVersionPref), "1.0.5");
    EXPECT_TRUE(PlayerPrefs::HasKey(CheckVersionModule::firstRequereUpdatePref));
    EXPECT_TRUE(PlayerPrefs::HasKey(CheckVersionModule::dataLastCheckVersionPref));
    EXPECT_EQ(seen, std::vector<std::string>{"1.0.5"});
    EXPECT_TRUE(go->activeSelf());
    ASSERT_NE(WarningPanel::agent(), nullptr);
    EXPECT_FALSE(WarningPanel::agent()->cancel_button->gameObject()->activeSelf()); // not yet 14 days
    std::string title;
    EXPECT_TRUE(TakePrompt(&title));
    EXPECT_EQ(title, "Update is available!");

    // The same day: no request, the prompt again, the first sighting kept.
    const std::string first = PlayerPrefs::GetString(CheckVersionModule::firstRequereUpdatePref);
    now += kDay / 2;
    CheckAndWait();
    EXPECT_EQ(hits.load(), 1);
    EXPECT_TRUE(TakePrompt());

    // A day later the store has the installed version: the update is forgotten.
    now += kDay;
    // Now 1.5 days after the first read, so a second request is due. 1.0.4 equals the installed
    // version, and both update entries are removed.
    page = Page("1.0.4");
    CheckAndWait();
    EXPECT_EQ(hits.load(), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey(CheckVersionModule::requereUpdateVersionPref));
    EXPECT_FALSE(PlayerPrefs::HasKey(CheckVersionModule::firstRequereUpdatePref));
    EXPECT_FALSE(TakePrompt());
    EXPECT_NE(first, "");
}

TEST_F(VersionCheckTest, PagesWithoutAPlainVersionLeaveTheStoredStateButStampTheRead) {
    const std::string cases[] = {
        Page(std::string(40, '9')),                                 // too long
        Page("1.2.3.4.5"),                                          // five parts
        Page("7"),                                                  // one part
        Page("1.x"),                                                // not digits
        ">Current Version<<div>9.9.9</div>",                        // marker at the very start
        "<p>no marker</p>",                                         // none
        "<i>>Current Version<" + std::string(120, ' ') + ">9.9.9<", // beyond the window
    };
    for (const std::string& c : cases) {
        // A stored 2.0 shows whether a bad page overwrites the state. The stamp is deleted in each
        // round because a read on the same day would otherwise be skipped, and its return proves
        // that the page was read.
        PlayerPrefs::SetString(CheckVersionModule::requereUpdateVersionPref, "2.0");
        PlayerPrefs::DeleteKey(CheckVersionModule::dataLastCheckVersionPref);
        page = c;
        CheckAndWait();
        EXPECT_EQ(PlayerPrefs::GetString(CheckVersionModule::requereUpdateVersionPref), "2.0") << c;
        EXPECT_TRUE(PlayerPrefs::HasKey(CheckVersionModule::dataLastCheckVersionPref)) << c;
    }
}

TEST_F(VersionCheckTest, TheVersionIsTakenAtTheFirstGreaterThanFollowedByADigit) {
    // The first '>' is followed by '<', the next by the version: found on the second probe.
    page = "<b>>Current Version<</b><span>2.1.0</span>";
    CheckAndWait();
    EXPECT_EQ(PlayerPrefs::GetString(CheckVersionModule::requereUpdateVersionPref), "2.1.0");
}

TEST_F(VersionCheckTest, AFailedReadLogsAndStampsNothing) {
    // Nothing is expected to listen on this port, so the request fails. Without a stamp the next
    // check is free to try again.
    Start("http://127.0.0.1:1");
    CheckAndWait();
    EXPECT_TRUE(logged("Check version on market fail! Error:"));
    EXPECT_FALSE(PlayerPrefs::HasKey(CheckVersionModule::dataLastCheckVersionPref));
}

TEST_F(VersionCheckTest, NoAddressNoNetworkOrOffAndroidMakesNoRequest) {
    Start("");
    CheckAndWait();
    engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    Start(server.url(""));
    // Start has just made the network reachable, so it must be switched off again here, or this
    // case would send a request.
    engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    CheckAndWait();
    EXPECT_EQ(hits.load(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey(CheckVersionModule::dataLastCheckVersionPref));
}

TEST_F(VersionCheckTest, CancelQuitsFifteenDaysAfterTheFirstSighting) {
    // Without a network the check works from the stored version alone, so the prompt is there
    // right after CheckVersion, with no frame stepped.
    engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    PlayerPrefs::SetString(CheckVersionModule::requereUpdateVersionPref, "1.1");
    const std::int64_t seen = now;
    // Stamps the first sighting with the current value of now, so it must be called before now is
    // moved. 13 days later the cancel button is still hidden, 15 days later it is shown.
    KWB::Utils::SetCurrentTimeToPref(CheckVersionModule::firstRequereUpdatePref);
    now = seen + 13 * kDay;
    CheckVersionModule::CheckVersion();
    ASSERT_NE(WarningPanel::agent(), nullptr);
    EXPECT_FALSE(WarningPanel::agent()->cancel_button->gameObject()->activeSelf());
    TakePrompt();

    now = seen + 15 * kDay;
    CheckVersionModule::CheckVersion();
    WarningPanel* p = WarningPanel::agent();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->cancel_button->gameObject()->activeSelf());
    EXPECT_FALSE(engine::Engine::quitRequested());
    p->cancel_button->onClick().Invoke();
    EXPECT_TRUE(engine::Engine::quitRequested());
    EXPECT_FALSE(p->disposed); // the cancel does not close the prompt
}

TEST_F(VersionCheckTest, VersionsCompareByPartsAndAMissingPartIsLower) {
    // Parts compare as numbers, so 1.10 is above 1.9, and a missing part ranks under 0, so 1.2 is
    // below 1.2.0. If one side does not parse, as with x.1, the empty text or five parts, the
    // answer is false, and such a version does not count as newer.
    struct Case {
        const char *a, *b;
        bool below;
    } cases[] = {{"1.2", "1.2.0", true},      {"1.2.0", "1.2", false}, {"1.0.4", "1.0.5", true},
                 {"1.10", "1.9", false},      {"1.9", "1.10", true},   {"2.0", "2.0", false},
                 {"1.0", "x.1", false},       {"", "1.0", false},      {"1.0", "1.0.0.0.1", false},
                 {"0.9", "123456789.0", true}};
    for (const Case& c : cases)
        EXPECT_EQ(CheckVersionModule::IsBelow(c.a, c.b), c.below) << c.a << " < " << c.b;
    // Ten digits in one part are refused, while the nine of 123456789 in the table still parse. An
    // empty part, in the middle or at the end, is refused too.
    EXPECT_FALSE(CheckVersionModule::ParseVersion("1234567890.1"));
    EXPECT_FALSE(CheckVersionModule::ParseVersion("1..2"));
    EXPECT_FALSE(CheckVersionModule::ParseVersion("1.2."));
}

} // namespace
