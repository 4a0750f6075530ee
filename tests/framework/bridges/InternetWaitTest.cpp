#include "framework/bridges/NetworkReachabilityHandler.h"
#include "framework/bridges/NoInternetPlug.h"
#include "framework/bridges/WaitAllowInternet.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Reachability.h"
#include "engine/testing/EngineFixture.h"
#include "framework/core/CoroutineHandler.h"

namespace {

using engine::NetworkReachability;
using engine::Reachability;
using KWB::NetworkReachabilityHandler;
using KWB::WaitAllowInternet;
using KWB::WarningBoxStandIn;

class InternetWaitTest : public engine::testing::EngineFixture {
protected:
    std::vector<std::shared_ptr<WarningBoxStandIn>> boxes;
    bool ended = false;

    void SetUp() override {
        EngineFixture::SetUp();
        KWB::WarningBox::SetOpener([this](bool, bool) {
            boxes.push_back(std::make_shared<WarningBoxStandIn>());
            return boxes.back();
        });
    }
    engine::Routine Waiting(std::shared_ptr<WaitAllowInternet> wait) {
        co_await wait;
        ended = true;
    }
    std::shared_ptr<WaitAllowInternet> StartWait(WaitAllowInternet::Check still = nullptr,
                                                 WaitAllowInternet::Check display = nullptr) {
        auto wait = NetworkReachabilityHandler::WaitAllowLoading(std::move(still), std::move(display));
        KWB::CoroutineHandler::Start(Waiting(wait));
        return wait;
    }
};

TEST_F(InternetWaitTest, OnWiFiTheWaitEndsAtOnceWithoutABox) {
    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    StartWait();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(InternetWaitTest, OnMobileDataAcceptOrCancelWithTheToggleOffEndsTheWait) {
    for (const bool accept : {true, false}) {
        WaitAllowInternet::isUseWiFiOnly = true;
        boxes.clear();
        ended = false;
        Reachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
        auto wait = StartWait();
        EXPECT_TRUE(boxes.empty());
        Step();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]->message, "Recommended to use WiFi only");
        EXPECT_EQ(boxes[0]->toggleText, "Using WiFi only");
        EXPECT_TRUE(boxes[0]->toggleOn);
        EXPECT_TRUE(wait->dialogVisible());
        if (accept) {
            boxes[0]->Toggle(false);
            boxes[0]->Accept();
        } else {
            boxes[0]->Cancel();
        }
        EXPECT_FALSE(boxes[0]->isOpen());
        EXPECT_FALSE(NetworkReachabilityHandler::isUseWiFiOnly());
        Step();
        EXPECT_TRUE(ended) << accept;
    }
}

TEST_F(InternetWaitTest, AcceptKeepingWiFiOnlyShowsTheAdviceAgainInsteadOfStickingClosed) {
    Reachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
    auto wait = StartWait();
    Step();
    ASSERT_EQ(boxes.size(), 1u);
    boxes[0]->Accept();
    EXPECT_TRUE(WaitAllowInternet::isUseWiFiOnly);
    EXPECT_FALSE(wait->dialogVisible());
    Step();
    EXPECT_FALSE(ended);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[1]->isOpen());
}

TEST_F(InternetWaitTest, WithoutNetworkTheWaitingBoxFollowsTheReachability) {
    Reachability::Set(NetworkReachability::NotReachable);
    auto wait = StartWait();
    Step();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->message, "Waiting for network connection");
    EXPECT_TRUE(boxes[0]->endless);
    Step(3);
    EXPECT_EQ(boxes.size(), 1u);

    // Mobile data: the waiting box closes, the advice comes a frame later.
    Reachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
    Step();
    EXPECT_FALSE(boxes[0]->isOpen());
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(wait->currentReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    Step();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1]->message, "Recommended to use WiFi only");

    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    Step();
    EXPECT_FALSE(boxes[1]->isOpen());
    EXPECT_TRUE(ended);
}

TEST_F(InternetWaitTest, TheCallersChecksEndTheWaitOrHideTheBox) {
    Reachability::Set(NetworkReachability::NotReachable);
    bool still = true, display = false;
    auto wait = StartWait([&] { return still; }, [&] { return display; });
    Step(3);
    EXPECT_TRUE(boxes.empty());
    display = true;
    Step();
    ASSERT_EQ(boxes.size(), 1u);
    still = false;
    Step();
    EXPECT_FALSE(boxes[0]->isOpen());
    EXPECT_TRUE(ended);
}

TEST_F(InternetWaitTest, TheWaitTextsFollowTheLanguage) {
    EXPECT_EQ(NetworkReachabilityHandler::LangTextWaitNetworcConnection(), "Waiting for network connection");
}

class NoInternetPlugTest : public engine::testing::EngineFixture {
protected:
    engine::GameObject* plugObject = nullptr;
    KWB::NoInternetPlug* Make(bool bundlesOnly) {
        auto* go = engine::GameObject::Create("Plug");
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
    plugObject->SetActive(false);
    StepSeconds(2);
    EXPECT_FALSE(plugObject->activeSelf());
    EXPECT_FALSE(p->action());
}

} // namespace
