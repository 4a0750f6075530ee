#include "app/standins/AndroidStandIns.h"
#include "engine/android/JavaBridge.h"
#include "engine/android/JavaProxy.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <mutex>
#include <thread>

using namespace engine::android;

namespace {

class Recorder : public JavaProxy {
public:
    explicit Recorder(std::string iface) : JavaProxy(std::move(iface)) {}
    Value Invoke(const std::string& method, const std::vector<Value>& args) override {
        std::lock_guard lock(mutex);
        calls.push_back(method + (args.empty() || args[0].isNull() ? "" : ":" + args[0].as<std::string>()));
        offMain = offMain || std::this_thread::get_id() != main;
        return Value();
    }
    std::vector<std::string> Calls() {
        std::lock_guard lock(mutex);
        return calls;
    }
    std::mutex mutex;
    std::vector<std::string> calls;
    std::thread::id main = std::this_thread::get_id();
    bool offMain = false;
};

class StandInsTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        app::RegisterAndroidStandIns({/*readyDelayMs=*/50, /*shownMs=*/5, /*closeMs=*/40});
    }
};

TEST_F(StandInsTest, PluginsAnswerTheCallsTheGameMakes) {
    EXPECT_EQ(JavaBridge::RequireClass("android.os.Build$VERSION")->GetStatic<int>("SDK_INT"), 33);
    EXPECT_TRUE(JavaBridge::RequireClass("com.dovevuzedu.utility.Utils")
                    ->CallStatic<std::vector<std::int32_t>>("filterInstalledApps", "a\nb\n")
                    .empty());
    JavaBridge::RequireClass("com.dovevuzedu.nativevibration.Vibration")
        ->CallStatic("Vibrate", std::int64_t{20});
    auto n = JavaBridge::RequireClass("com.dovevuzedu.notification.Notification");
    n->CallStatic("initNotificationToTime", "Title", "Msg", std::int64_t{1}, std::int64_t{0}, "info",
                  std::int8_t{1}, std::int8_t{1}, "", 0, "bg");
    EXPECT_NE(n->CallStatic<std::string>("getAllSavedNotificationsString").find("Title"), std::string::npos);
    auto pop = JavaBridge::NewObject("rid.azazudodud.ozuzuzuzuza.Vizevovu");
    EXPECT_EQ(pop->Call<int>("setPriorityList"), -10);
    pop->Call("loadPopularityData", "{}");
    EXPECT_EQ(pop->Call<int>("setPriorityList"), 0);
    EXPECT_TRUE(JavaBridge::RequireClass(JavaBridge::kPlayerClass)
                    ->GetStatic<std::shared_ptr<JavaObject>>("currentActivity"));
}

TEST_F(StandInsTest, TestAdsAnswerOnTheSdkThreadInTheFrameThatReachesTheirGameTime) {
    auto activity = JavaBridge::RequireClass(JavaBridge::kPlayerClass)
                        ->GetStatic<std::shared_ptr<JavaObject>>("currentActivity");
    auto bridge = JavaBridge::NewObject("com.cleversolutions.ads.platforms.CASBridge", activity, nullptr, 7,
                                        "Gorva Engine", "0.1.0", 1);
    auto status = std::make_shared<Recorder>("com.cleversolutions.ads.platforms.CASBridgeStatusListener");
    bridge->Call("addStatusChangedListener", status);
    // Wall-clock time alone brings nothing: only frames move the stand-in on.
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    EXPECT_FALSE(bridge->Call<bool>("isAdReady", 1));
    EXPECT_TRUE(status->Calls().empty());
    Step(3); // 47 ms
    EXPECT_FALSE(bridge->Call<bool>("isAdReady", 1));
    Step(1); // 62 ms
    EXPECT_EQ(status->Calls().size(), 3u);
    EXPECT_TRUE(bridge->Call<bool>("isAdReady", 1));
    auto order = nlohmann::json::parse(bridge->Call<std::string>("getMediationOrder", 1));
    EXPECT_EQ(order["infos"].size(), 1u);

    // A show answers on unscaled time, also while the game's time stands still.
    engine::Time::timeScale(0);
    auto rewarded = std::make_shared<Recorder>("com.cleversolutions.ads.AdCallback");
    bridge->Call("show", 2, rewarded);
    Step(1);
    EXPECT_EQ(rewarded->Calls(), (std::vector<std::string>{"onShown"}));
    Step(1);
    EXPECT_EQ(rewarded->Calls().size(), 1u);
    Step(1);
    EXPECT_EQ(rewarded->Calls(), (std::vector<std::string>{"onShown", "onComplete", "onClosed"}));
    EXPECT_TRUE(rewarded->offMain);
    EXPECT_FALSE(bridge->Call<bool>("isAdReady", 2)); // reloading after the show

    auto disabled = std::make_shared<Recorder>("com.cleversolutions.ads.AdCallback");
    bridge->Call("enableAd", 1, false);
    bridge->Call("show", 1, disabled);
    Step(1);
    EXPECT_EQ(disabled->Calls(), (std::vector<std::string>{"onShowFailed:No Fill"}));

    auto settings = JavaBridge::RequireClass("com.cleversolutions.ads.platforms.CASBridgeSettings");
    settings->CallStatic("setLoadingMode", 3);
    EXPECT_EQ(settings->CallStatic<std::shared_ptr<JavaObject>>("getLoadingMode")->Call<int>("ordinal"), 3);
    settings->CallStatic("setConsent", true);
    EXPECT_TRUE(settings->CallStatic<bool>("getConsent"));
    EXPECT_THROW(JavaBridge::NewObject("com.cleversolutions.ads.platforms.CASBridge", 1), JavaException);
}

} // namespace
