/*
 * Checks the analytics logs, remote settings, quality levels, log listeners and device information
 * through their static interfaces. Since that state is static, the fixture resets it before and
 * after each test and points the data root at a temporary folder named after the process. The
 * analytics and settings tests go through real files there: one parses the JSON lines that were
 * written, the other writes a settings file and has it loaded. The log test depends on order:
 * messages from another thread reach listeners only once they are dispatched.
 */
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/formats/Files.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/LogMessageEvent.h"
#include "engine/platform/Paths.h"
#include "engine/platform/QualitySettings.h"
#include "engine/services/Analytics.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/services/RemoteSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <thread>

using namespace engine;
using namespace engine::services;
namespace fs = std::filesystem;

namespace {

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        StaticReset::ResetAll();
        root = fs::temp_directory_path() / ("gorva-services-" + std::to_string(::getpid()));
        // Clears what an earlier test of this process, or an older process with the same id, may
        // have left. A folder that does not exist is no error.
        fs::remove_all(root);
        Paths::SetDataRoot(root);
    }
    void TearDown() override {
        StaticReset::ResetAll();
        Paths::SetDataRoot({});
        fs::remove_all(root);
    }
    // The ordered JSON type keeps keys as written, which the parameter order check needs. A
    // missing file gives an empty list, caught by the size checks, and a malformed line throws and
    // fails the test.
    static std::vector<nlohmann::ordered_json> lines(const fs::path& p) {
        std::vector<nlohmann::ordered_json> out;
        std::ifstream in(p);
        for (std::string l; std::getline(in, l);)
            out.push_back(nlohmann::ordered_json::parse(l));
        return out;
    }
    fs::path root;
};

TEST_F(ServicesTest, AnalyticsEventsGoToJsonLinesAndMemory) {
    Analytics::LogEvent("KWB_AdEvent", {{"ad", "Interstitial"}, {"action", 3}, {"response", 0.5}});
    Analytics::SetCurrentScreen("MainMenu", "MenuScene");
    EngineAnalytics::CustomEvent("Promo", {{"MainMenu", "some.alias"}});
    EngineAnalytics::LimitUserTracking(true);
    EngineAnalytics::DeviceStatsEnabled(false);

    auto recs = Analytics::log().records();
    // Only the event and the screen change count here; the EngineAnalytics calls are kept in a log
    // of their own.
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0].name, "KWB_AdEvent");
    // std::get throws when the variant holds another type, so these lines check the stored type as
    // well as the value.
    EXPECT_EQ(std::get<std::string>(recs[0].parameters[0].value), "Interstitial"); // a text stays a text
    EXPECT_EQ(std::get<std::int32_t>(recs[0].parameters[1].value), 3);

    auto file = lines(root / "data" / "analytics.jsonl");
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(file[0]["name"], "KWB_AdEvent");
    EXPECT_EQ(file[0]["params"].begin().key(), "ad"); // parameter order kept
    EXPECT_EQ(file[0]["params"]["action"], 3);
    EXPECT_EQ(file[1]["kind"], "screen");
    EXPECT_EQ(file[1]["params"]["class"], "MenuScene");

    auto engineFile = lines(root / "data" / "engine_analytics.jsonl");
    // The custom event and the two changed switches each leave a line.
    ASSERT_EQ(engineFile.size(), 3u);
    EXPECT_EQ(engineFile[0]["params"]["MainMenu"], "some.alias");
    EXPECT_TRUE(EngineAnalytics::limitUserTracking());
    EXPECT_FALSE(EngineAnalytics::deviceStatsEnabled());
}

TEST_F(ServicesTest, RemoteSettingsTypedReadsAndUpdatedEvent) {
    int updates = 0;
    RemoteSettings::AddUpdatedListener([&] { ++updates; });
    // Before a load the caller's default is the answer.
    EXPECT_EQ(RemoteSettings::GetInt("refresh_banner", 30), 30);
    EXPECT_FALSE(RemoteSettings::Load()); // no file: defaults, still an update
    EXPECT_EQ(updates, 1);

    ASSERT_TRUE(
        Files::WriteText(RemoteSettings::filePath(),
                         R"({"use_ad_banner": true, "refresh_banner": 45, "delay_ad_intertitial": 12.5,
                                     "blacklist_ads": "A,B", "allow_ad_no_net": "false"})"));
    EXPECT_TRUE(RemoteSettings::ForceUpdate());
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(RemoteSettings::GetBool("use_ad_banner"));
    // The default is true, so a false answer shows that the text "false" was really read as a
    // boolean.
    EXPECT_FALSE(RemoteSettings::GetBool("allow_ad_no_net", true));
    EXPECT_EQ(RemoteSettings::GetInt("refresh_banner", 0), 45);
    // 12.5 loses its fraction when read as an integer, and the float read below still gets it
    // whole.
    EXPECT_EQ(RemoteSettings::GetInt("delay_ad_intertitial", 0), 12);
    EXPECT_FLOAT_EQ(RemoteSettings::GetFloat("delay_ad_intertitial", 0), 12.5f);
    EXPECT_EQ(RemoteSettings::GetString("blacklist_ads"), "A,B");
    EXPECT_EQ(RemoteSettings::GetString("refresh_banner", "d"), "d"); // wrong kind gives the default
    // Text that is no number gives the default too; it is not read as 0.
    EXPECT_EQ(RemoteSettings::GetInt("blacklist_ads", -1), -1);

    // A malformed file keeps the values read before.
    ASSERT_TRUE(Files::WriteText(RemoteSettings::filePath(), "{\"refresh_banner\": "));
    EXPECT_FALSE(RemoteSettings::Load());
    EXPECT_EQ(RemoteSettings::GetInt("refresh_banner", 0), 45);

    RemoteSettings::SetValues({{"analytics_ad_allowed", 1}});
    // The number 1 reads as true.
    EXPECT_TRUE(RemoteSettings::GetBool("analytics_ad_allowed"));
    // SetValues replaces the whole set, so a key from the loaded file is gone afterwards.
    EXPECT_FALSE(RemoteSettings::HasKey("refresh_banner"));
    // The four updates are the load without a file, the forced update, the malformed load and
    // SetValues; a failed load also tells the listeners.
    EXPECT_EQ(updates, 4);
}

TEST_F(ServicesTest, QualityLevelsAreNamedAndClamped) {
    QualitySettings::SetNames({"Low", "Medium", "High"});
    QualitySettings::SetQualityLevel(2, false);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_FALSE(QualitySettings::lastAppliedExpensiveChanges());
    // With three names the highest level is 2, so 9 is clamped to it.
    QualitySettings::SetQualityLevel(9);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetNames({"Only"});
    // A shorter list clamps the current level as well: with one name left, 2 becomes 0.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(QualitySettings::names(), std::vector<std::string>{"Only"});
}

TEST_F(ServicesTest, LogMessagesFromOtherThreadsWaitForDispatch) {
    std::vector<std::pair<std::string, LogType>> got;
    int id = LogMessageEvent::Add([&](const std::string& text, const std::string&, LogType type) {
        got.emplace_back(text, type);
        // Were this raised to listeners, the listener would call itself without end, and the
        // counts below would be too high.
        Log::Info("inside a listener"); // not raised again
    });
    Log::Warning("main warning");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], std::make_pair(std::string("main warning"), LogType::Warning));

    // The join ensures the message has been logged before the count is checked, so an unchanged
    // count means it is waiting and not merely late.
    std::thread([] { Log::Error("sdk error"); }).join();
    EXPECT_EQ(got.size(), 1u);
    // The listener runs inside this call on the test's own thread, so got needs no lock.
    LogMessageEvent::DispatchPending();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], std::make_pair(std::string("sdk error"), LogType::Error));

    LogMessageEvent::Remove(id);
    Log::Error("after removal");
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(ServicesTest, DeviceInformationIsPlausible) {
    EXPECT_GE(DeviceInfo::processorCount(), 1);
    EXPECT_GT(DeviceInfo::systemMemorySize(), 0);
    // rfind with position 0 can match only at the start, so this asks whether the name begins with
    // "Linux".
    EXPECT_EQ(DeviceInfo::operatingSystem().rfind("Linux", 0), 0u);
    EXPECT_FALSE(DeviceInfo::deviceModel().empty());
}

} // namespace
