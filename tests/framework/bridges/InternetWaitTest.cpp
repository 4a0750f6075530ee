/*
 * Checks the wait that holds loading back until the network may be used, and the cover shown while
 * there is no network. A test sets the reachability, starts the wait as a coroutine and steps
 * frames; the wait follows the network, opens or closes a WarningPanel to match, and ends on WiFi,
 * on the player's consent to mobile data or when a caller's check says so. A change of network
 * therefore shows its effect only after a Step. NoInternetPlug is tested apart and works by the
 * second, not by the frame.
 */
#include "framework/bridges/NetworkReachabilityHandler.h"
#include "framework/bridges/NoInternetPlug.h"
#include "framework/bridges/WaitAllowInternet.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Reachability.h"
#include "engine/testing/EngineFixture.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/localization/Languages.h"
#include "framework/ui/WarningPanel.h"

namespace {

using engine::NetworkReachability;
using engine::Reachability;
using KWB::NetworkReachabilityHandler;
using KWB::WaitAllowInternet;
using KWB::WarningPanel;

class InternetWaitTest : public engine::testing::EngineFixture {
protected:
    bool ended = false;

    static WarningPanel* Panel(const std::shared_ptr<WaitAllowInternet>& wait) {
        return wait->dialogVisible() ? wait->panel.get() : nullptr;
    }
    static std::string Message(WarningPanel* p) { return p->warning_text->text(); }
    // Takes the pointer by value, so the coroutine keeps the wait alive for as long as it is
    // suspended. ended turns true only when the co_await returns.
    engine::Routine Waiting(std::shared_ptr<WaitAllowInternet> wait) {
        co_await wait;
        ended = true;
    }
    std::shared_ptr<WaitAllowInternet> StartWait(WaitAllowInternet::Check still = nullptr,
                                                 WaitAllowInternet::Check display = nullptr) {
        auto wait = NetworkReachabilityHandler::WaitAllowLoading(std::move(still), std::move(display));
        // Start runs the coroutine at once up to its first suspension. That is why the WiFi test
        // sees ended without a Step, while a wait that needs a panel has none until the next
        // frame.
        KWB::CoroutineHandler::Start(Waiting(wait));
        return wait;
    }
};

TEST_F(InternetWaitTest, OnWiFiTheWaitEndsAtOnceWithoutAPanel) {
    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    StartWait();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(InternetWaitTest, OnMobileDataAcceptOrCancelWithTheToggleOffEndsTheWait) {
    for (const bool accept : {true, false}) {
        // The setting is static and the first round leaves it false, so each round puts it back to
        // true, the value the toggle must show.
        WaitAllowInternet::isUseWiFiOnly = true;
        ended = false;
        Reachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
        auto wait = StartWait();
        EXPECT_EQ(Panel(wait), nullptr);
        Step();
        WarningPanel* p = Panel(wait);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Message(p), "Recommended to use WiFi only");
        EXPECT_EQ(p->toggle_text->text(), "Using WiFi only");
        EXPECT_TRUE(p->toggle->isOn());
        if (accept) {
            p->toggle->isOn(false);
            p->accept_button->onClick().Invoke();
        } else {
            // The toggle is still on here, yet the setting must be false afterwards: cancel alone
            // turns it off.
            p->cancel_button->onClick().Invoke();
        }
        EXPECT_TRUE(p->disposed);
        EXPECT_FALSE(NetworkReachabilityHandler::isUseWiFiOnly());
        // The click closes the panel at once; the wait gets one frame to end.
        Step();
        EXPECT_TRUE(ended) << accept;
    }
}

TEST_F(InternetWaitTest, AcceptKeepingWiFiOnlyShowsTheAdviceAgainInsteadOfStickingClosed) {
    Reachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
    auto wait = StartWait();
    Step();
    WarningPanel* first = Panel(wait);
    ASSERT_NE(first, nullptr);
    // The toggle is left on, so accepting changes nothing: the panel closes, WiFi only still
    // holds, and the next frame must open a new panel or the wait would hang with nothing to
    // click.
    first->accept_button->onClick().Invoke();
    EXPECT_TRUE(WaitAllowInternet::isUseWiFiOnly);
    EXPECT_FALSE(wait->dialogVisible());
    Step();
    EXPECT_FALSE(ended);
    WarningPanel* again = Panel(wait);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    EXPECT_EQ(Message(again), "Recommended to use WiFi only");
}

TEST_F(InternetWaitTest, WithoutNetworkTheWaitingPanelFollowsTheReachability) {
    Reachability::Set(NetworkReachability::NotReachable);
    auto wait = StartWait();
    Step();
    WarningPanel* waiting = Panel(wait);
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(Message(waiting), "Waiting for network connection");
    EXPECT_TRUE(waiting->endless_process_enabled);
    Step(3);
    EXPECT_EQ(Panel(wait), waiting);

    // Mobile data: the waiting panel closes, the advice comes a frame later.
    Reachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
    Step();
    EXPECT_TRUE(waiting->disposed);
    EXPECT_EQ(Panel(wait), nullptr);
    EXPECT_EQ(wait->currentReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    Step();
    WarningPanel* advice = Panel(wait);
    ASSERT_NE(advice, nullptr);
    EXPECT_EQ(Message(advice), "Recommended to use WiFi only");

    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    Step();
    EXPECT_TRUE(advice->disposed);
    EXPECT_TRUE(ended);
}

TEST_F(InternetWaitTest, TheCallersChecksEndTheWaitOrHideThePanel) {
    Reachability::Set(NetworkReachability::NotReachable);
    bool still = true, display = false;
    // The lambdas read the two locals by reference, so changing a local changes the answer in the
    // next frame. A false display only hides the panel while the wait goes on; a false still ends
    // the wait and closes the open panel.
    auto wait = StartWait([&] { return still; }, [&] { return display; });
    Step(3);
    EXPECT_FALSE(WarningPanel::IsShown());
    display = true;
    Step();
    WarningPanel* p = Panel(wait);
    ASSERT_NE(p, nullptr);
    still = false;
    Step();
    EXPECT_TRUE(p->disposed);
    EXPECT_TRUE(ended);
}

TEST_F(InternetWaitTest, TheWaitTextsFollowTheLanguage) {
    using KWB::Languages;
    struct Case {
        Languages::Language language;
        const char* wait;
        const char* advice;
        const char* toggle;
    };
    for (const Case c : {Case{Languages::Language::English, "Waiting for network connection",
                              "Recommended to use WiFi only", "Using WiFi only"},
                         Case{Languages::Language::Russian, "Ожидание сетевого подключения",
                              "Рекомендуется использовать только сеть WiFi", "Использовать WiFi сеть"}}) {
        Languages::SaveSetting(c.language); // the player's choice
        ASSERT_EQ(Languages::GetLanguage(), c.language);
        SCOPED_TRACE(Languages::GetLanguageName());
        EXPECT_EQ(NetworkReachabilityHandler::LangTextWaitNetworcConnection(), c.wait);
        ended = false;
        Reachability::Set(NetworkReachability::NotReachable);
        auto wait = StartWait();
        Step();
        ASSERT_NE(Panel(wait), nullptr);
        EXPECT_EQ(Message(Panel(wait)), c.wait);
        Reachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
        // One frame closes the waiting panel and the second opens the advice.
        Step(2);
        WarningPanel* advice = Panel(wait);
        ASSERT_NE(advice, nullptr);
        EXPECT_EQ(Message(advice), c.advice);
        EXPECT_EQ(advice->toggle_text->text(), c.toggle);
        // Ending by WiFi presses no button, so isUseWiFiOnly stays as it was and the next language
        // gets its advice too.
        Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
        Step();
        EXPECT_TRUE(ended);
    }
}

class NoInternetPlugTest : public engine::testing::EngineFixture {
protected:
    engine::GameObject* plugObject = nullptr;
    KWB::NoInternetPlug* Make(bool bundlesOnly) {
        auto* go = engine::GameObject::Create("Plug");
        // The object stays inactive while the fields are filled, so the component first runs with
        // plug and forAssetBundlesOnly already set.
        go->SetActive(false);
        plugObject = engine::GameObject::Create("Cover");
        plugObject->transform()->SetParent(go->transform());
        auto* p = go->AddComponent<KWB::NoInternetPlug>();
        p->plug = plugObject;
        p->forAssetBundlesOnly = bundlesOnly;
        go->SetActive(true);
        return p;
    }
};

TEST_F(NoInternetPlugTest, ThePlugFollowsTheNetworkOnceASecond) {
    Reachability::Set(NetworkReachability::NotReachable);
    KWB::NoInternetPlug* p = Make(false);
    EXPECT_TRUE(plugObject->activeSelf());
    EXPECT_TRUE(p->action());
    Reachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
    // The network is back, but 0.5 s is inside the one-second period, so the cover stays. Another
    // 0.6 s makes 1.1 s, past the next check, and it goes.
    StepSeconds(0.5);
    EXPECT_TRUE(plugObject->activeSelf());
    StepSeconds(0.6);
    EXPECT_FALSE(plugObject->activeSelf());

    p->gameObject()->SetActive(false);
    EXPECT_FALSE(p->action());
}

TEST_F(NoInternetPlugTest, ABundlesOnlyPlugNeverShowsWhileBundlesAreOff) {
    Reachability::Set(NetworkReachability::NotReachable);
    KWB::NoInternetPlug* p = Make(true);
    // The cover is created active, so the test hides it itself; two seconds then leave time for
    // checks that could bring it back.
    plugObject->SetActive(false);
    StepSeconds(2);
    EXPECT_FALSE(plugObject->activeSelf());
    EXPECT_FALSE(p->action());
}

} // namespace
