// Network wrappers: a synchronous start, a late success after the time-out, starts in other states, a
// throwing start, and the discovery of provider classes in the configuration build.
#include "WaterfallFixture.h"

#include "ads/mediation/NetworkWrapper.h"

namespace {

using namespace waterfall_test;
using KWB::ADS::Core::NetworkWrapper;

class NetworkWrapperTest : public WaterfallFixture {
protected:
    const std::string order = R"({"providers":[{"net":"Fake"}],"Interstitial":[0]})";
    // Looked up by name on each call, so it gives the wrapper of the latest Build.
    std::shared_ptr<NetworkWrapper> Wrapper() { return MediationManager::FindProvider("Fake"); }
};

TEST_F(NetworkWrapperTest, SynchronousStartTellsTheManagersNextFrame) {
    Build(order);
    Step(); // the enabled manager's first walk starts the network
    EXPECT_EQ(Wrapper()->state, AdStatus::Idle);
    EXPECT_TRUE(logged("Initialization\t[Fake] successed "));
    // The network is ready, but the managers hear of it one frame later. Until then the mark in
    // requesting stands for the network and no slot exists.
    EXPECT_EQ(SlotAt(AdType::Interstitial, 0), nullptr);
    EXPECT_EQ(Manager(AdType::Interstitial)->requesting.count("Fake"), 1u) << "the starting network's mark";
    Step();
    EXPECT_EQ(Manager(AdType::Interstitial)->requesting.count("Fake"), 0u);
    EXPECT_EQ(StateAt(AdType::Interstitial, 0), AdStatus::Loading);
    // Longer than the five-second limit, so a time-out still running after the success would be
    // logged by now.
    StepSeconds(6);
    EXPECT_FALSE(logged("canceld by time out"));
}

TEST_F(NetworkWrapperTest, LateSuccessAfterTheTimeOutCountsAndTellsTheManagersAgain) {
    // Leaves the start open, so that the test can finish it by hand through the listener.
    provider->startAtOnce = false;
    Build(order);
    Step();
    EXPECT_EQ(Wrapper()->state, AdStatus::Loading);
    // 4.9 s and then 5.1 s lie on either side of the limit.
    StepSeconds(4.9);
    EXPECT_EQ(Wrapper()->state, AdStatus::Loading);
    StepSeconds(0.2);
    EXPECT_EQ(Wrapper()->state, AdStatus::Timeout);
    EXPECT_EQ(Wrapper()->error_message(), "canceld by time out");
    // The slot is made even though the network failed; it waits as Pending and carries the
    // wrapper's message.
    Step();
    ASSERT_NE(SlotAt(AdType::Interstitial, 0), nullptr);
    EXPECT_EQ(StateAt(AdType::Interstitial, 0), AdStatus::Pending);
    EXPECT_EQ(SlotAt(AdType::Interstitial, 0)->message, "canceld by time out");
    StepSeconds(1.9);
    provider->listener->OnInitialized(true, "late");
    EXPECT_EQ(Wrapper()->state, AdStatus::Idle);
    Step();
    EXPECT_EQ(StateAt(AdType::Interstitial, 0), AdStatus::Loading);
    // The waiting slot is used again: no second slot is made, and the provider is not started a
    // second time.
    EXPECT_EQ(provider->slots.size(), 1u);
    EXPECT_EQ(provider->starts, 1);
}

TEST_F(NetworkWrapperTest, InitOnlyFromPending) {
    // Any state but Pending means that a start is running or has ended, so Init must leave the
    // state alone and not call the provider.
    for (AdStatus s : {AdStatus::Loading, AdStatus::Idle, AdStatus::Timeout, AdStatus::InitFailed}) {
        auto w = std::make_shared<NetworkWrapper>(provider, KWB::ADS::Mediation::MediationInfo("Fake"));
        w->state = s;
        w->Init();
        EXPECT_EQ(w->state, s);
        EXPECT_EQ(provider->starts, 0);
    }
}

TEST_F(NetworkWrapperTest, ThrowingStartAndProvidersThatDoNotExist) {
    provider->throwOnStart = true;
    Build(R"({"providers":[{"net":"Fake"},{"net":"KWBTarget","label":"Endless"},{"net":"Fake2"}],)"
          R"("Interstitial":[0,1,2]})");
    // Two different failures: "Fake" has a provider whose start throws, while no provider class is
    // found for "KWBTarget". In both cases the wrapper's error text ends up on its slot.
    Step(2);
    EXPECT_EQ(Wrapper()->state, AdStatus::InitFailed);
    EXPECT_EQ(Wrapper()->error_message(), "start broke");
    EXPECT_TRUE(logged("Create [KWBTarget] provider class or method Create() are not found"));
    auto target = MediationManager::FindProvider("KWBTarget");
    EXPECT_EQ(target->error_message(), "mediation SDK not found");
    EXPECT_EQ(target->GetName(), "") << "a failed wrapper's lines carry no network name";
    EXPECT_EQ(StateAt(AdType::Interstitial, 1), AdStatus::Pending);
    EXPECT_EQ(SlotAt(AdType::Interstitial, 1)->message, "mediation SDK not found");
    EXPECT_EQ(SlotAt(AdType::Interstitial, 0)->message, "start broke");
}

TEST_F(NetworkWrapperTest, DiscoveryMatchesEntriesToDeclarations) {
    std::vector<KWB::ADS::Mediation::MediationInfo> filter{KWB::ADS::Mediation::MediationInfo("Dummy2"),
                                                           KWB::ADS::Mediation::MediationInfo("AdMob"),
                                                           KWB::ADS::Mediation::MediationInfo("Fake")};
    // Results are matched by position, so factories[i] and singleton[i] belong to filter[i]. An
    // empty factory means that no provider was found.
    std::vector<KWB::ADS::Mediation::AdsProviderNetAttribute::Factory> factories(3);
    std::vector<bool> singleton(3);
    KWB::ADS::AdsSettings::FindNetworkTypes(filter, factories, singleton);
    EXPECT_TRUE(factories[0]);
    EXPECT_FALSE(factories[1]);
    EXPECT_TRUE(factories[2]);
    // The factory hands back the fixture's own provider, which is how the tests can steer the
    // object the wrapper uses.
    EXPECT_EQ(factories[2](), provider);
    KWB::ADS::AdsSettings::FindNetworkTypes({}, factories, singleton);
    EXPECT_TRUE(logged("Find Providers skiped with empty arguments"));
}

} // namespace
