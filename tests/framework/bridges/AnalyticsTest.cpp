/*
 * Sends events and scene changes through AnalyticsManager and checks what arrives at three kinds
 * of listener: the service log, the engine log and a plain callback. The logs are static, so a
 * test starts by emptying the ones it reads. An event passes the name check first and then goes to
 * the subscribed sinks, where the two logs convert or refuse its fields by their own rules. Events
 * raised during start-up are held for sinks that subscribe late, so the order of subscribing,
 * logging and stepping frames matters.
 */
#include "framework/bridges/AnalyticsEngineLog.h"
#include "framework/bridges/AnalyticsEvents.h"
#include "framework/bridges/AnalyticsManager.h"
#include "framework/bridges/AnalyticsServiceLog.h"

#include "engine/core/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/testing/EngineFixture.h"

#include <string>
#include <vector>

namespace {

using engine::services::Analytics;
using engine::services::AnalyticsRecord;
using engine::services::EngineAnalytics;
using KWB::AnalyticsManager;

/// The game's data on Android, with both analytics logs in memory and empty.
class AndroidAnalyticsFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The platform is chosen before the restart so that the game starts up as on Android. The
        // logs are emptied last, so whatever the restart records does not count in a test.
        setPlatform(engine::RuntimePlatform::Android);
        RestartWith(sourceAssets());
        Analytics::log().SetFileOutput(false);
        EngineAnalytics::log().SetFileOutput(false);
        Analytics::log().Clear();
        EngineAnalytics::log().Clear();
    }
};

class AnalyticsTest : public AndroidAnalyticsFixture {
protected:
    std::vector<std::string> hub; // what reached a sink: "name|fields"
    void SetUp() override {
        AndroidAnalyticsFixture::SetUp();
        KWB::AnalyticsLog::AnalyticsEngineLog::Subscrbe();
        KWB::AnalyticsLog::AnalyticsServiceLog::Subscribe();
        // This callback gets the manager's own fields, not a sink's converted copy, so hub and the
        // logs can differ for one event: a scene change is message:Intro_2 here and a parameter
        // named screen in the engine log.
        AnalyticsManager::AddOnLogEvent([this](const std::string& n, const AnalyticsManager::Fields* f) {
            hub.push_back(n + "|" + AnalyticsManager::ConvertFieldsToString(f));
        });
    }
    static std::vector<AnalyticsRecord> events() { return Analytics::log().records(); }
    static std::vector<AnalyticsRecord> custom() {
        std::vector<AnalyticsRecord> out;
        for (auto& r : EngineAnalytics::log().records())
            if (r.kind == "custom") out.push_back(r);
        return out;
    }
};

TEST_F(AnalyticsTest, NamesOfZeroAndFortyOneCharactersAreRefused) {
    const std::string error = "Analytics ► Invalid parameter name: Param names can be 1..40 characters long!";
    AnalyticsManager::Log("", "x");
    EXPECT_EQ(countLogged(error), 1);
    // The refusal is logged per call, so the count goes from 1 to 2. 40 characters is the longest
    // name that passes.
    AnalyticsManager::Log(std::string(41, 'a'), "x");
    EXPECT_EQ(countLogged(error), 2);
    EXPECT_TRUE(hub.empty());
    AnalyticsManager::Log(std::string(40, 'a'), "x");
    ASSERT_EQ(hub.size(), 1u);
    EXPECT_EQ(events().back().name, std::string(40, 'a'));
}

TEST_F(AnalyticsTest, MessageFieldOnlyForNonEmptyValuesAndStartReportNextFrame) {
    AnalyticsManager::Log("Fight_Meteor", "");
    AnalyticsManager::Log("Fight_Meteor", "Start level");
    AnalyticsManager::Log(KWB::AnalyticsEvents::LevelComplete, "score", 12);
    EXPECT_EQ(hub, (std::vector<std::string>{"Fight_Meteor|", "Fight_Meteor|message:Start level",
                                             "LevelComplete|score:12"}));
    // StartApplication is reported only once frames run, so it comes after the three events logged
    // above; with it the service log holds at least four records.
    Step(2);
    EXPECT_EQ(hub.back(), "StartApplication|");
    auto ev = events();
    ASSERT_GE(ev.size(), 4u);
    EXPECT_TRUE(ev[0].parameters.empty());
    ASSERT_EQ(ev[1].parameters.size(), 1u);
    EXPECT_EQ(std::get<std::string>(ev[1].parameters[0].value), "Start level");
    EXPECT_EQ(std::get<std::int32_t>(ev[2].parameters[0].value), 12);
}

TEST_F(AnalyticsTest, ScreenNamesCarryTheGameMode) {
    // The mode is read when the scene becomes active, so it is set first. Mode 2 gives Intro_2,
    // and mode 0 adds no suffix.
    AnalyticsManager::game_mode = 2;
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Intro"));
    AnalyticsManager::game_mode = 0;
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Hub"));
    EXPECT_EQ(hub, (std::vector<std::string>{"LogScreen|message:Intro_2", "LogScreen|message:Hub"}));
    // The service stores a scene change as one record of kind screen, hence exactly two records;
    // the engine log gets a custom LogScreen event for the same change.
    auto screens = Analytics::log().records();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0].kind, "screen");
    EXPECT_EQ(screens[0].name, "Intro_2");
    auto c = custom();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].name, "LogScreen");
    ASSERT_EQ(c[0].parameters.size(), 1u);
    EXPECT_EQ(c[0].parameters[0].name, "screen");
    EXPECT_EQ(std::get<std::string>(c[0].parameters[0].value), "Intro_2");
}

TEST_F(AnalyticsTest, LongTextIsTrimmedAndCutForTheServiceOnly) {
    // 154 characters: the service must trim to 150 first and then cut to 100. Cutting first would
    // leave two spaces and 98 letters, which the check below would catch.
    const std::string text = "  " + std::string(150, 'x') + "  ";
    AnalyticsManager::Fields f{{"long", text}, {"ratio", 0.5}, {"big", std::int64_t{1} << 40}};
    AnalyticsManager::Log("Detail", &f);
    EXPECT_TRUE(events().empty()); // the 64-bit value out of range drops the whole event
    EXPECT_TRUE(logged("Analytics service"));
    AnalyticsManager::Fields g{{"long", text}, {"none", std::monostate{}}, {"flag", true}};
    AnalyticsManager::Log("Detail", &g);
    auto ev = events();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(std::get<std::string>(ev[0].parameters[0].value), std::string(100, 'x'));
    EXPECT_EQ(std::get<std::int32_t>(ev[0].parameters[1].value), 0);
    EXPECT_EQ(std::get<std::string>(ev[0].parameters[2].value), "True");
    // The engine sink gets the text whole (and refuses the null value).
    auto c = custom();
    ASSERT_EQ(c.size(), 1u); // the first event (no null) reached it
    EXPECT_EQ(std::get<std::string>(c[0].parameters[0].value), text);
    EXPECT_TRUE(logged("Engine analytics"));
    EXPECT_TRUE(EngineAnalytics::limitUserTracking());
    EXPECT_FALSE(EngineAnalytics::deviceStatsEnabled());
}

class AnalyticsStartupTest : public AndroidAnalyticsFixture {
protected:
    /// The events (not the screens) named `name`.
    static int count(const std::vector<AnalyticsRecord>& records, const std::string& name) {
        // The comparison adds 1 or 0. Screens are left out because the scene in the test below has
        // the same name as its event.
        int n = 0;
        for (auto& r : records)
            n += r.kind != "screen" && r.name == name;
        return n;
    }
};

TEST_F(AnalyticsStartupTest, ASinkSubscribingDuringStartUpGetsTheEventsRaisedBeforeItOnce) {
    KWB::AnalyticsLog::AnalyticsEngineLog::Subscrbe();         // before the first scene
    AnalyticsManager::Log("PlayGround_Meteor", "Start level"); // a first scene's Awake
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("PlayGround_Meteor"));
    EXPECT_TRUE(Analytics::log().records().empty());
    KWB::AnalyticsLog::AnalyticsServiceLog::Subscribe(); // after the first scene
    // The late sink is handed both held records in the order they were raised: the event first,
    // then the screen.
    auto service = Analytics::log().records();
    ASSERT_EQ(service.size(), 2u);
    EXPECT_EQ(service[0].name, "PlayGround_Meteor");
    ASSERT_EQ(service[0].parameters.size(), 1u);
    EXPECT_EQ(std::get<std::string>(service[0].parameters[0].value), "Start level");
    EXPECT_EQ(service[1].kind, "screen");
    AnalyticsManager::Log("PlayGround_Meteor", "Finish level");
    Step(2);
    EXPECT_EQ(count(Analytics::log().records(), "StartApplication"), 1);
    // Start level and Finish level make two in both logs. Handing the held events to the service
    // must not send Start level to the engine sink again, which would make three.
    EXPECT_EQ(count(EngineAnalytics::log().records(), "PlayGround_Meteor"), 2) << "no event twice";
    EXPECT_EQ(count(Analytics::log().records(), "PlayGround_Meteor"), 2);
    // Start-up is over: a later subscriber gets only what comes after it.
    std::vector<std::string> late;
    AnalyticsManager::AddOnLogEvent(
        [&](const std::string& n, const AnalyticsManager::Fields*) { late.push_back(n); });
    EXPECT_TRUE(late.empty());
    AnalyticsManager::Log("Intro", "Start");
    EXPECT_EQ(late, std::vector<std::string>{"Intro"});
}

class AnalyticsDesktopTest : public engine::testing::EngineFixture {};

TEST_F(AnalyticsDesktopTest, NothingIsSentOnDesktop) {
    Analytics::log().SetFileOutput(false);
    Analytics::log().Clear();
    // Even a plain callback is not called, so the events stop in the manager and not in a sink.
    int calls = 0;
    AnalyticsManager::AddOnLogEvent([&](const std::string&, const AnalyticsManager::Fields*) { ++calls; });
    KWB::AnalyticsLog::AnalyticsServiceLog::Subscribe();
    AnalyticsManager::Log("Fight_Meteor", "Start level");
    Step(2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Analytics::log().records().empty());
}

} // namespace
