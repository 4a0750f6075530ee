/*
 * Runs the Android bridge against recording fakes of the Java classes, checking both the calls it
 * sends out and what it makes of the answers and callbacks that come in. The fixture registers the
 * fakes, and Build() starts the ads manager, which installs the bridge as AdsInterop::manager.
 * Outgoing calls are compared by method and argument on the fakes. Callbacks are invoked on a
 * separate Java thread and take effect only when the main thread steps a frame, so those tests
 * drain the thread first and step afterwards.
 */
#include "ads/mediation/android/CASBridge.h"

#include "ads/mediation/AdsManager.h"
#include "ads/mediation/AdsSettings.h"
#include "ads/mediation/NotImplementedException.h"
#include "ads/mediation/android/AndroidClasses.h"
#include "ads/mediation/android/MediationInfo.h"
#include "engine/android/FakeJavaClass.h"
#include "engine/android/JavaBridge.h"
#include "engine/android/JavaThread.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineFixture.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/core/NextFrameCall.h"

#include <functional>

namespace {

using engine::android::FakeJavaClass;
using engine::android::FakeJavaObject;
using engine::android::JavaBridge;
using engine::android::JavaCall;
using engine::android::JavaProxy;
using engine::android::Value;
using KWB::AdsManager;
using KWB::ADS::AdPosition;
using KWB::ADS::AdSize;
using KWB::ADS::AdsSettings;
using KWB::ADS::AdType;
using KWB::ADS::Android::AndroidClasses;
using KWB::ADS::Android::CASBridge;
using KWB::ADS::Core::AdsInterop;

// Keeps the order of the calls and any repeats, so comparing the result checks the sequence too,
// not just which methods were used.
std::vector<std::string> Methods(const std::vector<JavaCall>& calls) {
    std::vector<std::string> names;
    for (const auto& c : calls)
        names.push_back(c.method);
    return names;
}

// The SDK's classes as recording fakes, on an Android run.
class CASBridgeTest : public engine::testing::EngineFixture {
protected:
    // Handed out through the player class's currentActivity field; the same object must come back
    // as the first constructor argument of the bridge.
    std::shared_ptr<FakeJavaObject> activity = std::make_shared<FakeJavaObject>("android.app.Activity");
    std::shared_ptr<FakeJavaClass> player = std::make_shared<FakeJavaClass>(JavaBridge::kPlayerClass);
    std::shared_ptr<FakeJavaClass> settingsClass =
        std::make_shared<FakeJavaClass>(AndroidClasses::casSettings);
    std::shared_ptr<FakeJavaClass> bridgeClass = std::make_shared<FakeJavaClass>(AndroidClasses::casBridge);
    // The one object behind the bridge, on which its calls are recorded. A test may replace it
    // before the bridge is built.
    std::shared_ptr<FakeJavaObject> obj = std::make_shared<FakeJavaObject>(AndroidClasses::casBridge);
    std::vector<std::string> events;

    void SetUp() override {
        EngineFixture::SetUp();
        // Set before the restart, so that the engine comes up as an Android run.
        setPlatform(engine::RuntimePlatform::Android);
        RestartWith(sourceAssets());
        KWB::NextFrameCall::StaticAwake(); // the dispatcher exists before the SDK's thread posts
        player->StaticField("currentActivity", Value(activity));
        for (const char* m :
             {"setAnalyticsCollectionEnabled", "setLoadingMode", "setNativeDebug", "setTaggedForChildren",
              "setRefreshBannerDelay", "setConsent", "setMutedAdSounds", "setContentRating"})
            settingsClass->ReturnsStatic(m, Value());
        // The lambda captures the fixture and reads obj at construction time, so an object
        // assigned later is the one the next bridge gets.
        bridgeClass->OnConstruct([this](const std::vector<Value>&) { return obj; });
        // Calls without a result need an entry as well: an object that lacks them makes the start
        // throw, as AFailingJavaSideInstallsNoBackEnd shows.
        for (const char* m : {"show", "hideBanner", "enableAd", "setBannerPositionId", "refreshBannerView",
                              "addStatusChangedListener", "removeStatusChangedListener",
                              "toggleIgnoreModeFor", "setBannerSize"})
            obj->Returns(m, Value());
        // These answers are deliberately positive or non-empty. When a guarded call returns false
        // or an empty string, the answer must have come from the bridge itself and not from Java.
        obj->Returns("isAdReady", Value(true));
        obj->Returns("isEnabled", Value(true));
        obj->Returns("getLastActiveMediation", Value("AdMob"));
        for (const auto& c : {player, settingsClass, bridgeClass})
            JavaBridge::RegisterClass(c);
    }

    void TearDown() override {
        // The recorded calls hold the listener proxy, which holds the bridge object.
        obj->ClearCalls();
        EngineFixture::TearDown();
    }

    // Returns a reference to the bridge owned by AdsInterop::manager, so it is valid only while
    // that manager stays installed. Settings that affect the start must be changed before this
    // call.
    CASBridge& Build() {
        AdsManager::ForceInitialize();
        auto* bridge = dynamic_cast<CASBridge*>(AdsInterop::manager.get());
        EXPECT_NE(bridge, nullptr);
        return *bridge;
    }
};

TEST_F(CASBridgeTest, StartPushesTheSettingsThenMakesTheBridgeWithSixArgumentsAndConsentTwoSecondsLater) {
    CASBridge& bridge = Build();
    // The whole list is compared, which also proves that setConsent is not among the calls made
    // during the start.
    EXPECT_EQ(Methods(settingsClass->calls()),
              (std::vector<std::string>{"setAnalyticsCollectionEnabled", "setLoadingMode", "setNativeDebug",
                                        "setTaggedForChildren", "setRefreshBannerDelay"}));
    const auto pushed = settingsClass->calls();
    EXPECT_EQ(pushed[1].args[0], Value(2));    // Optimal
    EXPECT_EQ(pushed[3].args[0], Value(true)); // children_tagged 1
    EXPECT_EQ(pushed[4].args[0], Value(30));

    // The fake records a constructor call under the name "<init>".
    ASSERT_EQ(bridgeClass->CallCount("<init>"), 1);
    const auto args = bridgeClass->calls()[0].args;
    ASSERT_EQ(args.size(), 6u);
    EXPECT_EQ(args[0], Value(activity));
    EXPECT_TRUE(args[1].isNull());
    EXPECT_EQ(args[2], Value(15));
    EXPECT_EQ(args[3], Value(engine::Application::engineName()));
    EXPECT_EQ(args[4], Value(engine::Application::engineVersion()));
    EXPECT_EQ(args[5], Value(1));
    // The banner place is pushed at once; the listener is not registered yet.
    EXPECT_GE(obj->CallCount("setBannerPositionId") + obj->CallCount("refreshBannerView"), 1);
    // No status handler was added before the start, so there is nobody to listen for yet.
    EXPECT_FALSE(bridge.statusListenerEnabled);

    // 1.8 s and then 1.8 + 0.4 = 2.2 s lie on either side of the two-second delay.
    StepSeconds(1.8);
    EXPECT_EQ(settingsClass->CallCount("setConsent"), 0);
    StepSeconds(0.4);
    ASSERT_EQ(settingsClass->CallCount("setConsent"), 1);
    EXPECT_EQ(settingsClass->calls().back().args[0], Value(false)); // ask_consent 0: not given

    // Later changes reach the SDK through the listener instance.
    AdsSettings::SetNativeDebug(true);
    EXPECT_EQ(settingsClass->calls().back().method, "setNativeDebug");
    EXPECT_EQ(settingsClass->calls().back().args[0], Value(true));
}

TEST_F(CASBridgeTest, WaitingForConsentBuildsNothingUntilTheConsentIsSet) {
    // With 2 the start waits for the user's answer. It has to be set before ForceInitialize, which
    // decides whether to build a bridge.
    AdsSettings::settings()->ask_consent = 2;
    AdsManager::ForceInitialize();
    // Longer than the two-second consent delay, so a push left over from the start would show up
    // here.
    StepSeconds(3);
    EXPECT_EQ(AdsInterop::manager, nullptr);
    EXPECT_TRUE(bridgeClass->calls().empty());
    EXPECT_TRUE(settingsClass->calls().empty());

    AdsSettings::SetConsent(true);
    // SetConsent does not build the bridge within the call; the start follows in the next frames.
    EXPECT_EQ(AdsInterop::manager, nullptr);
    Step(2);
    ASSERT_NE(dynamic_cast<CASBridge*>(AdsInterop::manager.get()), nullptr);
    // Even a consent that is already known goes through the delay, which runs from the building of
    // the bridge and not from the start of the wait.
    EXPECT_EQ(settingsClass->CallCount("setConsent"), 0);
    StepSeconds(2.1);
    ASSERT_EQ(settingsClass->CallCount("setConsent"), 1);
    EXPECT_EQ(settingsClass->calls().back().args[0], Value(true));
}

TEST_F(CASBridgeTest, AFailingJavaSideInstallsNoBackEnd) {
    // Without the class the bridge cannot be constructed. The exception leaves ForceInitialize,
    // and no half-made manager may stay behind.
    JavaBridge::UnregisterClass(AndroidClasses::casBridge);
    EXPECT_THROW(AdsManager::ForceInitialize(), engine::android::JavaException);
    EXPECT_EQ(AdsInterop::manager, nullptr);

    // A bridge object without the banner calls fails after subscribing; the facade keeps no handler of it.
    JavaBridge::RegisterClass(bridgeClass);
    // This object answers no method at all, so the first call made on it throws.
    obj = std::make_shared<FakeJavaObject>(AndroidClasses::casBridge);
    EXPECT_THROW(AdsManager::ForceInitialize(), engine::android::JavaException);
    EXPECT_EQ(AdsInterop::manager, nullptr);
    // The failed bridge had already subscribed; a handler left here would call into an object that
    // was never installed.
    EXPECT_FALSE(AdsInterop::OnRefreshBannerAd);
}

TEST_F(CASBridgeTest, TypeGuardsAnswerWithoutACall) {
    CASBridge& bridge = Build();
    struct Case {
        const char* what;
        // The calls that return text or lists are negated in the table, so false means "refused"
        // for every entry.
        std::function<bool()> call; // the answer expected to be false or empty
    };
    const std::vector<Case> cases = {
        {"ShowAd(Native)", [&] { return bridge.ShowAd(AdType::Native); }},
        {"ShowAd(None)", [&] { return bridge.ShowAd(AdType::None); }},
        {"HideAd(Interstitial)", [&] { return bridge.HideAd(AdType::Interstitial); }},
        {"HideAd(Rewarded)", [&] { return bridge.HideAd(AdType::Rewarded); }},
        {"IsAdLoaded(None)", [&] { return bridge.IsAdLoaded(AdType::None); }},
        {"IsEnabled(None)", [&] { return bridge.IsEnabled(AdType::None); }},
        {"GetInfoLastActiveAd(None)", [&] { return !bridge.GetInfoLastActiveAd(AdType::None).empty(); }},
        {"GetAdMediationStatus(None)", [&] { return !bridge.GetAdMediationStatus(AdType::None).empty(); }},
        {"GetAdMediationOrder(None)", [&] { return !bridge.GetAdMediationOrder(AdType::None).empty(); }},
        {"SetMutedAdSounds",
         [&] {
             // There is no result to test, so the lambda supplies the false itself; what counts
             // for this entry is that no Java call is recorded.
             bridge.SetMutedAdSounds(true);
             return false;
         }},
    };
    for (const auto& c : cases) {
        // Cleared for each entry, so that a recorded call can be blamed on the entry that made it.
        obj->ClearCalls();
        EXPECT_FALSE(c.call()) << c.what;
        EXPECT_TRUE(obj->calls().empty()) << c.what;
    }

    // The accepted types follow, as a contrast: each of these four requests must reach Java
    // exactly once and in this order.
    obj->ClearCalls();
    EXPECT_TRUE(bridge.ShowAd(AdType::Small));
    EXPECT_TRUE(bridge.ShowAd(AdType::Interstitial));
    EXPECT_TRUE(bridge.ShowAd(AdType::Rewarded));
    EXPECT_TRUE(bridge.HideAd(AdType::Small));
    const auto calls = obj->calls();
    ASSERT_EQ(calls.size(), 4u);
    // Small, Interstitial and Rewarded travel as 0, 1 and 2. The banner passes null in place of a
    // callback, while the other two pass their own proxies.
    EXPECT_EQ(calls[0].args, (std::vector<Value>{Value(0), Value()}));
    EXPECT_EQ(calls[1].args, (std::vector<Value>{Value(1), Value(bridge.interstitialCallback)}));
    EXPECT_EQ(calls[2].args, (std::vector<Value>{Value(2), Value(bridge.rewardedCallback)}));
    EXPECT_EQ(calls[3].method, "hideBanner");
}

TEST_F(CASBridgeTest, ARefreshOfSizeZeroOnlyMovesTheBanner) {
    Build();
    obj->ClearCalls();
    // The event is raised directly, so only the handler the bridge subscribed is under test.
    // Top_Left is sent as 1 and Bottom_Right, below, as 5.
    AdsInterop::OnRefreshBannerAd(AdPosition::Top_Left, AdSize(0, 0));
    EXPECT_EQ(Methods(obj->calls()), std::vector<std::string>{"setBannerPositionId"});
    EXPECT_EQ(obj->calls()[0].args, std::vector<Value>{Value(1)});

    // With a real size the view is rebuilt, and place and size go together in a single call; a
    // separate position call would break the exact comparison.
    obj->ClearCalls();
    AdsInterop::OnRefreshBannerAd(AdPosition::Bottom_Right, AdSize(320, 50));
    ASSERT_EQ(Methods(obj->calls()), std::vector<std::string>{"refreshBannerView"});
    EXPECT_EQ(obj->calls()[0].args, (std::vector<Value>{Value(5), Value(320), Value(50)}));
}

TEST_F(CASBridgeTest, TheStatusListenerIsOnWhileTheStatusEventHasHandlers) {
    AdsManager::StatusHandler early = [](KWB::ADS::IAdStatus&) {};
    // Added before the bridge exists, so the bridge has to notice during its start that the event
    // already has a handler.
    AdsManager::AddOnStatusChanged(early);
    CASBridge& bridge = Build();
    EXPECT_TRUE(bridge.statusListenerEnabled);
    AdsManager::StatusHandler second = [](KWB::ADS::IAdStatus&) {};
    // Only the step between no handler and one touches Java. Going from one to two adds no
    // listener, and going back from two to one removes none.
    AdsManager::AddOnStatusChanged(second);
    EXPECT_EQ(obj->CallCount("addStatusChangedListener"), 1);
    AdsManager::RemoveOnStatusChanged(early);
    EXPECT_EQ(obj->CallCount("removeStatusChangedListener"), 0);
    AdsManager::RemoveOnStatusChanged(second);
    EXPECT_EQ(obj->CallCount("removeStatusChangedListener"), 1);
    EXPECT_FALSE(bridge.statusListenerEnabled);
    // After the event has been empty, a new handler registers again, with the same listener proxy
    // as before.
    AdsManager::AddOnStatusChanged(second);
    EXPECT_EQ(obj->CallCount("addStatusChangedListener"), 2);
    EXPECT_EQ(obj->calls().back().args[0], Value(bridge.statusListener));
}

TEST_F(CASBridgeTest, ProxiesPostTheManagerStepBeforeTheFacadeEventOnTheMainThread) {
    CASBridge& bridge = Build();
    // Lets the starting interstitial delay run out. More than one second left at the close can
    // then only mean that the close restarted it.
    StepSeconds(AdsSettings::GetInterstitialInterval() + 1);
    // The two actions belong to the game's ads manager and the events below to the facade;
    // recording both in one list shows which side hears first.
    ASSERT_TRUE(AdsManager::TryShowRewardedVideoAd([this] { events.push_back("success"); },
                                                   [this] { events.push_back("fail"); }));
    AdsInterop::OnRewardedCompleted += [this] { events.push_back("completed"); };
    AdsInterop::OnRewardedClosed += [this] {
        // The manager's close ran first: it restarted the interstitial delay.
        events.push_back(AdsManager::GetInterDelayLeft() > 1 ? "closed after reset" : "closed");
    };
    engine::android::JavaThread sdk("sdk");
    auto callback = bridge.rewardedCallback;
    // The callback is captured by value, so the posted job keeps the proxy alive on the other
    // thread.
    sdk.Post([callback] {
        callback->InvokeWith("onShown", Value());
        callback->InvokeWith("onComplete");
        callback->InvokeWith("onClosed");
    });
    sdk.Drain();
    // Java has made all three calls by now, yet nothing has happened: the proxies only queue work
    // for the next main-thread frame.
    EXPECT_TRUE(events.empty());
    Step(1);
    // A close after a completion must not report "fail", so the list holds three entries and no
    // more.
    EXPECT_EQ(events, (std::vector<std::string>{"success", "completed", "closed after reset"}));
}

TEST_F(CASBridgeTest, AFailedShowLogsTheSdkMessageAndClosesNextFrame) {
    CASBridge& bridge = Build();
    // A show that fails raises the same event as one that ends normally, so game code waiting for
    // the close goes on.
    AdsInterop::OnInterstitialClosed += [this] { events.push_back("interstitial closed"); };
    engine::android::JavaThread sdk("sdk");
    auto callback = bridge.interstitialCallback;
    sdk.Post([callback] { callback->InvokeWith("onShowFailed", "No Fill"); });
    sdk.Drain();
    Step(1);
    EXPECT_TRUE(logged("Interstitial show failed: No Fill"));
    EXPECT_EQ(events, std::vector<std::string>{"interstitial closed"});
}

TEST_F(CASBridgeTest, StatusRecordsAreRaisedWithTheBridgeAndMalformedOnesDropped) {
    CASBridge& bridge = Build();
    std::vector<std::string> seen;
    AdsManager::AddOnStatusChanged([&](KWB::ADS::IAdStatus& s) {
        seen.push_back(s.GetIdentifier() + ":" + std::string(engine::EnumName(s.status())) +
                       (s.IsReady() ? ":ready" : ""));
        // Works only if the record carries the bridge, which has to pass the toggle on to Java;
        // the calls are counted below.
        s.ToggleIgnoreMode();
    });
    engine::android::JavaThread sdk("sdk");
    auto listener = bridge.statusListener;
    // Four messages, two of them usable. The broken JSON is logged and the empty text dropped, and
    // neither stops the records that follow.
    sdk.Post([listener] {
        listener->InvokeWith("onAdStatusChanged", "{oops");
        listener->InvokeWith("onAdStatusChanged", "");
        listener->InvokeWith("onAdStatusChanged", R"({"type":1,"name":"AdMob","state":0,"ready":1})");
        listener->InvokeWith("onAdStatusChanged", R"({"name":"Vungle"})");
    });
    sdk.Drain();
    EXPECT_TRUE(seen.empty());
    Step(1);
    // The first good record has state 0, which is Idle, and the ready flag. The second gives only
    // a name, so its state becomes Pending and it is not ready.
    EXPECT_EQ(seen, (std::vector<std::string>{"AdMob:Idle:ready", "Vungle:Pending"}));
    EXPECT_EQ(obj->CallCount("toggleIgnoreModeFor"), 2);
    // The Vungle record had no type, which is read as 0 and sent back as such.
    const auto toggled = obj->calls().back().args;
    EXPECT_TRUE(toggled == (std::vector<Value>{Value(0), Value("Vungle")}));
    EXPECT_TRUE(logged("parse_error"));
}

TEST_F(CASBridgeTest, StatusAndOrderListsParseTheSdkAnswers) {
    CASBridge& bridge = Build();
    // The \n stands inside a raw string, so it is a JSON escape and becomes a real line break on
    // parsing. State 3 is Error; 99 matches no state and falls back to Pending.
    obj->Returns(
        "getMediationStatus",
        Value(R"({"infos":[{"type":2,"name":"A","state":3,"error":"x\ny"},{"name":"B","state":99}]})"));
    // The empty entry keeps its place with an empty identifier. Dropping it would shift "C" from
    // the third position to the second.
    obj->Returns("getMediationOrder", Value(R"({"infos":[{"name":"A"},{},{"name":"C"}]})"));
    auto status = bridge.GetAdMediationStatus(AdType::Rewarded);
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status[0]->GetError(), "x\ny");
    EXPECT_EQ(status[0]->status(), KWB::ADS::Core::AdStatus::Error);
    EXPECT_EQ(status[1]->status(), KWB::ADS::Core::AdStatus::Pending);
    auto order = bridge.GetAdMediationOrder(AdType::Rewarded);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[1]->identifier(), "");
    EXPECT_EQ(order[2]->network(), "C");
    // Entries read from the SDK describe its order but do not accept a loading mode; trying to set
    // one throws.
    EXPECT_THROW(order[0]->SetLoadingModeDefault(KWB::ADS::Mediation::LoadingNetMode::Unknown),
                 KWB::ADS::NotImplementedException);

    // An empty text, a missing list, text that is not JSON and a list of the wrong type all give
    // an empty result and no exception.
    for (const char* answer : {"", "{}", "not json", R"({"infos":5})"}) {
        obj->Returns("getMediationStatus", Value(answer));
        obj->Returns("getMediationOrder", Value(answer));
        EXPECT_TRUE(bridge.GetAdMediationStatus(AdType::Small).empty()) << answer;
        EXPECT_TRUE(bridge.GetAdMediationOrder(AdType::Small).empty()) << answer;
    }
}

} // namespace
