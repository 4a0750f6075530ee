/*
 * Checks notification scheduling from the scene component down to the Java call, with a fake Java
 * class recording the calls. NotificationBuilder chooses a text and a target time,
 * NativeNotifications::Builder takes them ready-made, and both end in calls to the same plugin
 * class. StartOn has to run first in a test, because it sets the platform, restarts the game,
 * fixes the clock and registers the fake. A repeating notification leaves a marker in PlayerPrefs
 * and is scheduled once; a single one leaves none.
 */
#include "framework/bridges/NativeNotifications.h"
#include "framework/bridges/NotificationBuilder.h"

#include "engine/android/FakeJavaClass.h"
#include "engine/android/JavaBridge.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"
#include "framework/core/WallClock.h"

namespace {

using engine::SystemLanguage;
using engine::android::FakeJavaClass;
using engine::android::JavaBridge;
using engine::android::Value;
using KWB::NativeNotifications;
using KWB::NotificationBuilder;
using KWB::WallClock;

// 2026-03-10 17:30:00 UTC in ticks.
constexpr std::int64_t kNowUtc = WallClock::kUnixEpochTicks + 1773163800LL * WallClock::kTicksPerSecond;
// 10,000 ticks make a millisecond, so this is 1773163800000, in the unit the plugin is given.
constexpr std::int64_t kNowMs = (kNowUtc - WallClock::kUnixEpochTicks) / 10000;

class NotificationsTest : public engine::testing::EngineFixture {
protected:
    std::shared_ptr<FakeJavaClass> plugin =
        std::make_shared<FakeJavaClass>(NativeNotifications::kPluginClass);

    void StartOn(engine::RuntimePlatform platform, std::int64_t zoneSeconds = 3 * 3600) {
        setPlatform(platform);
        RestartWith(sourceAssets());
        // The clock stands still: it returns kNowUtc however many frames run, so target times can
        // be compared exactly.
        WallClock::SetNow([] { return kNowUtc; });
        WallClock::SetZone([zoneSeconds](std::int64_t) { return zoneSeconds; });
        // The fake needs an answer for a method before a call to it succeeds; the failing-call
        // test relies on this and registers one with no answers.
        plugin->ReturnsStatic("setNotifyChannelName", Value());
        plugin->ReturnsStatic("initNotificationToTime", Value());
        plugin->ReturnsStatic("getLastIntentContent", Value("NotificationPushAds"));
        JavaBridge::RegisterClass(plugin);
    }

    NotificationBuilder* MakeBuilder(std::vector<NotificationBuilder::LocalizedNotify> texts,
                                     std::int64_t repeat, bool awake = false) {
        auto* go = engine::GameObject::Create("Notify");
        // Inactive until the fields are set, so with awakeBuild the component finds its texts and
        // times ready when it wakes.
        go->SetActive(false);
        auto* nb = go->AddComponent<NotificationBuilder>();
        nb->awakeBuild = awake;
        nb->prefsIndicatorName = "daily_notify";
        // Minutes after local midnight: 600 is 10:00.
        nb->info.targetTime = 600;
        nb->info.repeatRate = repeat;
        nb->localizedText = std::move(texts);
        go->SetActive(true);
        return nb;
    }
};

TEST_F(NotificationsTest, BuilderSendsTheTenArgumentsInOrderAndTheChannelFirst) {
    StartOn(engine::RuntimePlatform::Android);
    NativeNotifications::Builder b("Title", "Text");
    b.DelaySeconds(60).OpenIntent("NotificationPushAds").StyleType(2).Background("bg");
    EXPECT_EQ(b.targetTime, kNowMs + 60000);
    b.channelName = "games";
    b.repeatRate = 5;
    b.sound = false;
    EXPECT_TRUE(b.Build());
    auto calls = plugin->calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "setNotifyChannelName");
    EXPECT_EQ(calls[0].args[0].as<std::string>(), "games");
    EXPECT_EQ(calls[1].method, "initNotificationToTime");
    // The list is positional: ten plain arguments, with the target in milliseconds third and the
    // repeat fourth. sound = false travels as an 8-bit 0, not as a bool.
    const std::vector<Value> expected{Value(std::string("Title")),
                                      Value(std::string("Text")),
                                      Value(kNowMs + 60000),
                                      Value(std::int64_t{5}),
                                      Value(std::string("NotificationPushAds")),
                                      Value(std::int8_t{0}),
                                      Value(std::int8_t{1}),
                                      Value(std::string("")),
                                      Value(std::int32_t{2}),
                                      Value(std::string("bg"))};
    EXPECT_EQ(calls[1].args, expected);
    EXPECT_TRUE(logged("Build NativeNotification: Title | Text\nTarget: "));
    EXPECT_EQ(NativeNotifications::GetLaunchIntent(), "NotificationPushAds");
}

TEST_F(NotificationsTest, BuildWithoutTargetIsRefusedAndCallsNothing) {
    StartOn(engine::RuntimePlatform::Android);
    // Without DelaySeconds there is no target, and Build must stop before its first call, so not
    // even the channel name is sent.
    EXPECT_FALSE(NativeNotifications::Builder("T", "M").Build());
    EXPECT_TRUE(logged("NativeNotifications: Unable to build a notification without target time."));
    EXPECT_TRUE(plugin->calls().empty());
}

TEST_F(NotificationsTest, OffAndroidTheLaunchIntentIsEmptyAndThePluginUntouched) {
    StartOn(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(NativeNotifications::GetLaunchIntent(), "");
    EXPECT_FALSE(NativeNotifications::valid_class);
    EXPECT_TRUE(plugin->calls().empty());
}

TEST_F(NotificationsTest, AFailingCallTurnsTheBridgeOffForTheRun) {
    StartOn(engine::RuntimePlatform::Android);
    // Replaces the plugin under the same class name by one without answers, so the call fails and
    // clears valid_class. Registering the working plugin again does not help: GetLaunchIntent then
    // returns an empty text without calling it.
    JavaBridge::RegisterClass(std::make_shared<FakeJavaClass>(NativeNotifications::kPluginClass));
    EXPECT_FALSE(NativeNotifications::CallNative("initNotificationToTime"));
    EXPECT_TRUE(logged("NativeNotifications: com.dovevuzedu.notification.Notification class not found!\n"));
    EXPECT_FALSE(NativeNotifications::valid_class);
    JavaBridge::RegisterClass(plugin);
    EXPECT_EQ(NativeNotifications::GetLaunchIntent(), "");
    EXPECT_TRUE(plugin->calls().empty());
}

TEST_F(NotificationsTest, SelectTextPrefersTheLanguageThenEnglishThenTheFirst) {
    StartOn(engine::RuntimePlatform::Android);
    const NotificationBuilder::LocalizedNotify ru{SystemLanguage::Russian, "ru", "ru"};
    const NotificationBuilder::LocalizedNotify en{SystemLanguage::English, "en", "en"};
    // French is in neither list, so English wins if present and otherwise the first text. The pair
    // en, ru with Russian shows that an exact match beats both English and the first place.
    struct Case {
        std::vector<NotificationBuilder::LocalizedNotify> texts;
        SystemLanguage lang;
        const char* title; // null: none
    } cases[] = {{{ru, en}, SystemLanguage::French, "en"},
                 {{ru}, SystemLanguage::French, "ru"},
                 {{en, ru}, SystemLanguage::Russian, "ru"},
                 {{}, SystemLanguage::English, nullptr}};
    for (const Case& c : cases) {
        NotificationBuilder* nb = MakeBuilder(c.texts, 0);
        const auto* t = nb->SelectText(c.lang);
        if (!c.title)
            EXPECT_EQ(t, nullptr);
        else
            EXPECT_EQ(t ? t->title : "none", c.title);
    }
}

TEST_F(NotificationsTest, SchedulesForTenTomorrowLocalThreeSecondsAfterCreationOncePerInstall) {
    StartOn(engine::RuntimePlatform::Android);
    engine::Application::systemLanguage(SystemLanguage::English);
    NotificationBuilder* nb =
        MakeBuilder({{SystemLanguage::English, "Come back", "Play again"}}, 86400000, true);
    // 2.9 s is just short of the three-second delay and 3.1 s just past it, which pins the delay
    // between the two.
    StepSeconds(2.9);
    EXPECT_EQ(plugin->CallCount("initNotificationToTime"), 0);
    StepSeconds(0.2);
    ASSERT_EQ(plugin->CallCount("initNotificationToTime"), 1);
    // Local now is 20:30 of 2026-03-10 (UTC+3): the target is 10:00 local of 2026-03-11, 07:00 UTC.
    const std::int64_t expected = (1773163800LL - 17 * 3600 - 1800 + 86400 + 7 * 3600) * 1000;
    EXPECT_EQ(plugin->calls().back().args[2].as<std::int64_t>(), expected);
    EXPECT_EQ(plugin->calls().back().args[0].as<std::string>(), "Come back");
    EXPECT_EQ(engine::PlayerPrefs::GetString("daily_notify"), "1");
    // The scene's minutes stay for a later build; the marker stops it.
    EXPECT_EQ(nb->info.targetTime, 600);
    nb->Build();
    EXPECT_EQ(plugin->CallCount("initNotificationToTime"), 1);
}

TEST_F(NotificationsTest, NoTextOrAFailedCallLeavesNoMarker) {
    StartOn(engine::RuntimePlatform::Android);
    // A non-zero repeat is what would write the marker, so its absence here comes from the failure
    // and not from the rule for single notifications.
    MakeBuilder({}, 86400000)->Build();
    EXPECT_TRUE(logged("NotificationBuilder: localized text for not found."));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("daily_notify"));

    JavaBridge::UnregisterClass(NativeNotifications::kPluginClass);
    MakeBuilder({{SystemLanguage::English, "t", "m"}}, 86400000)->Build();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("daily_notify"));
}

TEST_F(NotificationsTest, ASingleNotificationIsScheduledEachTimeAndOffAndroidNever) {
    StartOn(engine::RuntimePlatform::Android);
    // Repeat 0 means a single notification: no marker is written, so two builds give two calls.
    NotificationBuilder* nb = MakeBuilder({{SystemLanguage::English, "t", "m"}}, 0);
    nb->Build();
    nb->Build();
    EXPECT_EQ(plugin->CallCount("initNotificationToTime"), 2);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("daily_notify"));

    StartOn(engine::RuntimePlatform::LinuxPlayer);
    // The two Android calls are still recorded in the same fake, so they are cleared before the
    // check that nothing is sent.
    plugin->ClearCalls();
    MakeBuilder({{SystemLanguage::English, "t", "m"}}, 0, true);
    // Past the three seconds after which an awake builder on Android would have sent.
    StepSeconds(4);
    EXPECT_TRUE(plugin->calls().empty());
}

} // namespace
