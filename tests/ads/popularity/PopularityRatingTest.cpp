// The popularity rating: the start-up hook in the editor and on Android (through a recording plugin), the
// download of the priority list from a local data server and its delay, and the initialization callbacks.
#include "ads/popularity/PopularityRating.h"
#include "ads/popularity/HomeChildrenAdsData.h"
#include "ads/popularity/PopularityRatingAndroid.h"

#include "tests/ads/promo/PromoFixture.h"

#include "engine/android/FakeJavaClass.h"
#include "engine/android/FakeJavaObject.h"
#include "engine/android/JavaBridge.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/core/ArgumentException.h"
#include "framework/core/Utils.h"

#include <atomic>

namespace {

using engine::android::FakeJavaClass;
using engine::android::FakeJavaObject;
using engine::android::JavaBridge;
using engine::android::Value;
using KWB::PopularNotify::HomeChildrenAdsData;
using KWB::PopularNotify::PopularityData;
using KWB::PopularNotify::PopularityRating;
using KWB::PopularNotify::PopularityRatingAndroid;
namespace fs = std::filesystem;

// The list the local server hands out. In it this app is first and marked as a children's game
// with 2 cards, positions 2 and 3 are promoted, and the 90-day delay lies above the 30 days the
// client accepts.
constexpr const char* kList =
    R"({"version":7,"delayUpdateDays":90,"rating":["com.kwb.gorva","com.kwb.colors","com.kwb.puzzles"],)"
    R"("isChildrens":[2,0,0],"adsAlias":[2,3],"adsContent":["",""]})";

// Plays both partners of the rating: the Java plugin, through a fake object that records its
// calls, and the data server. The fields below are what the two answer with, so a test steers a
// run by setting them before InitDefault.
class PopularityRatingTest : public promo_testing::ServerFixture {
protected:
    // Null until the code under test constructs the plugin, and replaced on each construction, so
    // its recorded calls belong to the latest one.
    std::shared_ptr<FakeJavaObject> plugin;
    // Read and written by the fake plugin. -1 is below the served version 7, so by default the
    // downloaded list counts as newer.
    int storedVersion = -1;
    int priorityList = 1;
    std::atomic<int> downloads{0};
    std::atomic<bool> garbage{false};

    void StartAndroid(bool withPlugin = true) {
        setPlatform(engine::RuntimePlatform::Android);
        // The restart comes after the platform is set and before the network state and plugin
        // class are put in, so both belong to the new run.
        RestartWith(sourceAssets());
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Leaves the class unregistered, which lets a test see how the rating manages without it.
        if (!withPlugin) return;
        auto cls = std::make_shared<FakeJavaClass>(PopularityRatingAndroid::kPluginClass);
        cls->ReturnsStatic("setSelectedLanguage", Value());
        cls->OnConstruct([this](const std::vector<Value>&) {
            plugin = std::make_shared<FakeJavaObject>(PopularityRatingAndroid::kPluginClass);
            // The lambda reads the field when called, so a test may still change storedVersion
            // after StartAndroid; priorityList works the same way.
            plugin->On("getStoredDataVersion",
                       [this](const std::vector<Value>&) { return Value(storedVersion); });
            plugin->On("setStoredDataVersion", [this](const std::vector<Value>& a) {
                storedVersion = a.at(0).as<std::int32_t>();
                return Value();
            });
            plugin->On("getPopularityDataPath", [](const std::vector<Value>&) {
                return Value((engine::Paths::persistentDataPath() / "plugin-list.json").string());
            });
            plugin->On("setPriorityList", [this](const std::vector<Value>&) { return Value(priorityList); });
            plugin->Returns("setInstalledApplication", Value(2));
            // Installed games come as one string with a line break between names. com.kwb.colors
            // is in the rating, so it must vanish from the cards; com.kwb.other is not.
            plugin->Returns("getInstalledList", Value(std::string("com.kwb.colors\ncom.kwb.other")));
            plugin->Returns("setPriorityPosition", Value(1));
            plugin->Returns("getLastPriorityPosition", Value(1));
            for (const char* m : {"loadPopularityData", "cancelNotify", "callCheckAllApplications",
                                  "buildNotification", "setNotificationStyle", "setBrandName"})
                plugin->Returns(m, Value());
            return plugin;
        });
        JavaBridge::RegisterClass(cls);
    }
    // Call after StartAndroid. The handler looks at garbage on each request, and its broken answer
    // is JSON that stops before the closing brace.
    void UseDataServer() {
        server.server().Get("/KWBData/AndroidPriorityGames.json", [this](const httplib::Request&,
                                                                         httplib::Response& r) {
            ++downloads;
            r.set_content(garbage ? std::string("{\"rating\":5") : std::string(kList), "application/json");
        });
        UseServices({{"data_server_url", server.url("")}, {"allow_http", true}});
    }
    // Method names in call order, without arguments. Needs a constructed plugin, so InitDefault
    // has to have run.
    std::vector<std::string> PluginCalls() const {
        std::vector<std::string> out;
        for (const auto& c : plugin->calls())
            out.push_back(c.method);
        return out;
    }
};

TEST_F(PopularityRatingTest, FindAliasInListGivesTheIndexOrNotInList) {
    const std::vector<std::string> list = {"a", "b", "a"};
    // The first match wins: a stands at 0 and 2, and the answer is 0.
    EXPECT_EQ(PopularityRating::FindAliasInList("a", list), 0);
    EXPECT_EQ(PopularityRating::FindAliasInList("b", list), 1);
    EXPECT_EQ(PopularityRating::FindAliasInList("c", list), PopularityRating::NOT_EXIST_IN_LIST);
    EXPECT_EQ(PopularityRating::FindAliasInList("a", {}), -5);
}

TEST_F(PopularityRatingTest, InTheEditorTheBuiltInListBuildsTheRecord) {
    setEditor(true);
    RestartWith(sourceAssets());
    // An empty callback is refused at once, at registration, and not later when the data is ready.
    EXPECT_THROW(PopularityRating::OnInitialize({}), KWB::ArgumentNullException);
    int early = 0;
    PopularityRating::OnInitialize(
        [&](std::shared_ptr<PopularityData> d, PopularityRating* r) { early += d && r ? 1 : 0; });
    // The record is already built when this returns, but the callback registered before it waits
    // for the next frame: early is 0 here and 1 after Step.
    PopularityRating::InitDefault();
    auto record = HomeChildrenAdsData::Load();
    ASSERT_TRUE(record);
    EXPECT_EQ((*record->alias)[0], "com.kwb.colors");
    EXPECT_TRUE(HomeChildrenAdsData::isChildrenGame());
    EXPECT_EQ(early, 0);
    Step();
    EXPECT_EQ(early, 1);
    EXPECT_TRUE(PopularityRating::dataReady());
    int late = 0;
    // Registered after the data is ready, so it runs inside the call, without a frame in between.
    PopularityRating::OnInitialize(
        [&](std::shared_ptr<PopularityData> d, PopularityRating*) { late += d ? 1 : 0; });
    EXPECT_EQ(late, 1); // at once, with the local copy
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PopularityRating::delayDaysCheckDataPref, 0), 1);
}

TEST_F(PopularityRatingTest, ANewerListIsStoredAndHandedToThePluginStepByStep) {
    StartAndroid();
    UseDataServer();
    PopularityRating::InitDefault();
    // The download and the hand-over take several frames, so the test steps until the rating
    // reports ready before looking at results.
    ASSERT_TRUE(StepUntil([&] { return PopularityRating::dataReady(); }));
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(storedVersion, 7);
    std::ifstream in(engine::Paths::persistentDataPath() / "plugin-list.json");
    // The plugin's file must hold the served text character for character, not a list written out
    // again from parsed data.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), kList);
    // The order matters as much as the set of calls. The version is asked before the file is
    // written, the new version is set before the plugin loads the list, and the notification is
    // built after its style and brand name are set.
    const std::vector<std::string> expected = {
        "getStoredDataVersion",     "getPopularityDataPath",   "setStoredDataVersion", "loadPopularityData",
        "setPriorityList",          "setInstalledApplication", "setPriorityPosition",  "cancelNotify",
        "callCheckAllApplications", "setNotificationStyle",    "setBrandName",         "buildNotification",
        "getInstalledList"};
    EXPECT_EQ(PluginCalls(), expected);
    // Installed games are left out of the cards; the delay is kept within 30 days.
    auto record = HomeChildrenAdsData::Load();
    ASSERT_TRUE(record);
    // Promoted position 2 is com.kwb.colors, which the plugin reports as installed, so position 3
    // moves up to the first card.
    EXPECT_EQ((*record->alias)[0], "com.kwb.puzzles");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PopularityRating::delayDaysCheckDataPref, 0), 30);
    // False means the check date has been stamped: a day has not passed since this download.
    EXPECT_FALSE(KWB::Utils::HasTimePassed(PopularityRating::dataNextCheckDatePref, 1, true));
}

TEST_F(PopularityRatingTest, TheListIsDownloadedOncePerDelay) {
    StartAndroid();
    UseDataServer();
    // Above the served 7, so the list is downloaded but not passed on to the plugin, while the
    // cards' record is still built from it.
    storedVersion = 100; // nothing newer: not stored again
    PopularityRating::InitDefault();
    ASSERT_TRUE(StepUntil([&] { return PopularityRating::dataReady(); }));
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(plugin->CallCount("loadPopularityData"), 0);
    EXPECT_TRUE(HomeChildrenAdsData::Load());
    // The next launch within the delay uses the local copy.
    const auto prefs = engine::PlayerPrefs::file();
    // Writes the preferences to disk first, so that the copy below holds the date of the check.
    engine::PlayerPrefs::Save();
    const fs::path keep = tempDir() / "prefs.json";
    fs::copy_file(prefs, keep, fs::copy_options::overwrite_existing);
    // Plays the next launch. The saved preferences go back after the restart and are then read
    // again; in any other order the new run would not see the date and would download once more.
    StartAndroid();
    fs::copy_file(keep, prefs, fs::copy_options::overwrite_existing);
    engine::PlayerPrefs::Reload();
    UseDataServer();
    PopularityRating::InitDefault();
    // A fixed number of frames, because a download that must not happen gives nothing to wait for.
    Step(30);
    EXPECT_EQ(downloads, 1);
}

TEST_F(PopularityRatingTest, AnUnreadableDownloadIsNotStampedAndTheLocalCopyServes) {
    StartAndroid();
    UseDataServer();
    garbage = true;
    // Keeps the plugin's copy out of play, so the test is just about the broken download.
    storedVersion = 100;
    PopularityRating::InitDefault();
    ASSERT_TRUE(StepUntil([&] { return PopularityRating::dataReady(); }));
    EXPECT_TRUE(logged("the downloaded list is unreadable"));
    // Still true, as before a first check: the failed attempt did not use up the delay, and a
    // later launch may try again.
    EXPECT_TRUE(KWB::Utils::HasTimePassed(PopularityRating::dataNextCheckDatePref, 1, true));
    // The broken list would have brought no version at all; 3 shows that the record was built from
    // the list inside the app.
    EXPECT_EQ(HomeChildrenAdsData::StorageVersion(), 3); // the built-in list
    auto record = HomeChildrenAdsData::Load();
    ASSERT_TRUE(record);
    EXPECT_EQ((*record->alias)[0], "com.kwb.puzzles"); // the installed game is left out
}

TEST_F(PopularityRatingTest, APluginWithoutAListCountsAsAGameMissingFromIt) {
    StartAndroid();
    // The plugin's answer to setPriorityList, in place of the usual 1. It says the plugin has no
    // list, and the steps checked below must then not be reached.
    priorityList = PopularityRating::NOT_FOUND_LIST;
    PopularityRating::InitDefault(); // no data server: the built-in list
    ASSERT_TRUE(StepUntil([&] { return PopularityRating::dataReady(); }));
    EXPECT_TRUE(logged("PopularityRating: Rating list not found."));
    EXPECT_EQ(plugin->CallCount("setInstalledApplication"), 0);
    EXPECT_EQ(plugin->CallCount("buildNotification"), 0);
    // The notification steps fall away, but the cards do not depend on them, so the record is
    // still there.
    EXPECT_TRUE(HomeChildrenAdsData::Load());
}

TEST_F(PopularityRatingTest, WithoutThePluginClassTheRatingActsAsTheBase) {
    // No class is registered, so creating the plugin object fails; the run must log this and still
    // become ready instead of stopping.
    StartAndroid(false);
    PopularityRating::InitDefault();
    ASSERT_TRUE(StepUntil([&] { return PopularityRating::dataReady(); }));
    EXPECT_TRUE(logged("PopularityData: rid.azazudodud.ozuzuzuzuza.Vizevovu class not found!"));
    EXPECT_TRUE(HomeChildrenAdsData::Load());
    // The built-in list serves directly; no local copy of it is written on this path.
    EXPECT_FALSE(fs::exists(engine::Paths::persistentDataPath() / "LocalPriorityGames.json"));
}

} // namespace
