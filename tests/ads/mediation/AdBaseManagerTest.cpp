// The waterfall managers: level walks, the bottom walk of the fast modes, the timer after a level reduction,
// shows with and without a network, remote switches, rebuilds and the facade's closed events.
#include "WaterfallFixture.h"

#include "ads/mediation/InterstitialManager.h"
#include "engine/services/RemoteSettings.h"
#include "framework/bridges/AnalyticsManager.h"

namespace {

using namespace waterfall_test;
using KWB::ADS::Core::AdsInterop;

// Adds a three-entry order on two levels and a request counter, so a test can tell a slot that was
// never asked from one that was asked and changed state since.
class AdBaseManagerTest : public WaterfallFixture {
protected:
    // Level 2 holds one entry (a) and level 1 holds two (b, c). That shows both the step down to a
    // lower level and the limit of one request at a time within it.
    const std::string levels =
        R"({"providers":[{"net":"Fake","label":"a","lvl":2},{"net":"Fake","label":"b","lvl":1},)"
        R"({"net":"Fake","label":"c","lvl":1}],"Interstitial":[0,1,2]})";

    // A slot that does not exist counts as 0 requests, because dynamic_cast of a null pointer
    // gives null. A zero therefore does not prove that the slot is there.
    int Requests(int i) {
        auto* s = dynamic_cast<FakeSlot*>(SlotAt(AdType::Interstitial, i));
        return s ? s->requests : 0;
    }
};

// The walk starts on the highest level, 2, and a failure there lowers the target to 1. The request
// on the new level comes about a second later, and goes to b alone, since one loading slot fills
// the stack.
TEST_F(AdBaseManagerTest, LevelWalkAfterAFailure) {
    Build(levels);
    Step(2);
    auto m = Manager(AdType::Interstitial);
    EXPECT_EQ(m->target_level, 2);
    EXPECT_EQ(StateAt(AdType::Interstitial, 0), AdStatus::Loading);
    EXPECT_EQ(Requests(1) + Requests(2), 0) << "a stack of one on the top level";
    // The delay of -1 makes the slot wait its own interval in Error, which the end of this test
    // relies on.
    SlotAt(AdType::Interstitial, 0)->OnAdFailedToLoad("No Fill", -1);
    Step(2);
    EXPECT_EQ(m->target_level, 1);
    EXPECT_EQ(Requests(1), 0) << "the lower level waits a second";
    StepSeconds(1.1);
    EXPECT_EQ(StateAt(AdType::Interstitial, 1), AdStatus::Loading);
    EXPECT_EQ(Requests(2), 0);

    // The level retry left the interval timer free: the loading slot times out and the failed one recovers.
    StepSeconds(9);
    EXPECT_EQ(StateAt(AdType::Interstitial, 1), AdStatus::Timeout);
    // About 30 s have now passed since the failure (1.1 + 9 + 20), more than its 25 s wait. The
    // check only rules out Error, because the recovered slot may already have been requested
    // again.
    StepSeconds(20);
    EXPECT_NE(StateAt(AdType::Interstitial, 0), AdStatus::Error);
}

// A load on level 2 sets the target to 2 - 1 = 1, and about a second later it drops to 0. The
// lower slots are never requested on the way, because a ready ad counts toward the stack just as a
// loading one does.
TEST_F(AdBaseManagerTest, LevelWalkAfterALoadStopsAtTheReadySlot) {
    Build(levels);
    Step(2);
    auto m = Manager(AdType::Interstitial);
    SlotAt(AdType::Interstitial, 0)->OnAdLoaded();
    Step();
    EXPECT_EQ(m->target_level, 1) << "just below the loaded slot's level";
    Step();
    StepSeconds(1.1);
    EXPECT_EQ(m->target_level, 0);
    StepSeconds(3);
    EXPECT_EQ(Requests(1) + Requests(2), 0) << "the ready slot fills the stack";
    EXPECT_TRUE(m->IsReady());
}

// With loadingMode 1 and four equal entries, two are requested from the top (0 and 1) and one from
// the bottom (3), which leaves slot 2 alone. The interval is also shorter in this mode, 20 s
// instead of 25.
TEST_F(AdBaseManagerTest, FastModesAlsoWalkFromTheBottom) {
    Build(R"({"loadingMode":1,"providers":[{"net":"Fake","label":"a"},{"net":"Fake","label":"b"},)"
          R"({"net":"Fake","label":"c"},{"net":"Fake","label":"d"}],"Interstitial":[0,1,2,3]})");
    Step(3);
    EXPECT_EQ(StateAt(AdType::Interstitial, 0), AdStatus::Loading);
    EXPECT_EQ(StateAt(AdType::Interstitial, 1), AdStatus::Loading);
    EXPECT_NE(StateAt(AdType::Interstitial, 2), AdStatus::Loading);
    EXPECT_EQ(StateAt(AdType::Interstitial, 3), AdStatus::Loading);
    EXPECT_FLOAT_EQ(SlotAt(AdType::Interstitial, 0)->request_interval, 20);
}

TEST_F(AdBaseManagerTest, ShowTakesTheFirstValidSlotAndAThrowingOneErrs) {
    Build(R"({"providers":[{"net":"Fake","label":"a"},{"net":"Fake","label":"b"}],"Interstitial":[0,1]})");
    Step(2);
    auto* first = dynamic_cast<FakeSlot*>(SlotAt(AdType::Interstitial, 0));
    auto* second = dynamic_cast<FakeSlot*>(SlotAt(AdType::Interstitial, 1));
    first->throwOnShow = true;
    // Both slots must be ready before the show, or the fallback from the first to the second would
    // have nothing to fall back to.
    first->OnAdLoaded();
    second->OnAdLoaded();
    Step();
    // Show tries slot 0, catches its exception, puts it in Error for 120 s and goes on to slot 1,
    // so the caller still gets true.
    EXPECT_TRUE(Manager(AdType::Interstitial)->Show(""));
    EXPECT_EQ(Manager(AdType::Interstitial)->active_index, 1);
    EXPECT_EQ(first->currStatus, AdStatus::Error);
    EXPECT_EQ(first->message, "Show failed:show broke");
    EXPECT_NEAR(first->status_time_stamp - engine::Time::time(), 120, 0.05);
    EXPECT_TRUE(second->shown);
    // Slot 1 is on screen now, so the stack is left as it is until that ad ends.
    Manager(AdType::Interstitial)->UpdateStack();
    EXPECT_TRUE(logged("Update stack are skipped. Already shown right now."));
}

TEST_F(AdBaseManagerTest, OfflineShowsAreRefusedAndWalksRetry) {
    // The network goes down before the build, so that the very first walk already finds it
    // unreachable.
    engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    Build(R"({"providers":[{"net":"Fake"}],"Interstitial":[0]})");
    StepSeconds(2.5);
    EXPECT_EQ(SlotAt(AdType::Interstitial, 0), nullptr);
    EXPECT_FALSE(Manager(AdType::Interstitial)->Show(""));
    EXPECT_TRUE(logged("Show Failed. Network not reachable"));
    engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // No new build and no call is needed: the walk tries again by itself within about a second
    // once the network is back.
    StepSeconds(1.1);
    EXPECT_EQ(StateAt(AdType::Interstitial, 0), AdStatus::Loading);
}

TEST_F(AdBaseManagerTest, ClosedInterstitialRestartsTheDelayBeforeTheEvent) {
    KWB::ADS::AdsSettings::SetInterstitialInterval(30);
    Build(R"({"interstitial_delay":30,"providers":[{"net":"Fake"}],"Interstitial":[0]})");
    Step(2);
    SlotAt(AdType::Interstitial, 0)->OnAdLoaded();
    Step();
    // Without this the 30 s delay since the start would refuse the show below.
    KWB::AdsManager::SetInterDelayDone();
    // If the event never came, the value would stay -1 and fail the check for more than 29.
    float leftAtEvent = -1;
    // Reads the remaining delay from inside the event. More than 29 of 30 s left means the delay
    // was restarted before the handlers ran, so a handler that asks for another interstitial is
    // already held back.
    AdsInterop::OnInterstitialClosed += [&] { leftAtEvent = KWB::AdsManager::GetInterDelayLeft(); };
    ASSERT_TRUE(KWB::AdsManager::ShowInterstitial(false));
    SlotAt(AdType::Interstitial, 0)->OnAdClosed();
    Step(2);
    EXPECT_GT(leftAtEvent, 29);
    EXPECT_EQ(Manager(AdType::Interstitial)->active_index, -1);
}

// An ad on screen may end with a failure report instead of a close. The manager must then release
// its active slot (index -1) and still raise the closed event, or callers waiting for that event
// would hang.
TEST_F(AdBaseManagerTest, ShownSlotFailingInsteadOfClosingEndsTheAd) {
    Build(R"({"providers":[{"net":"Fake"}],"Interstitial":[0],"Rewarded":[0]})");
    Step(2);
    std::vector<std::string> events;
    AdsInterop::OnInterstitialClosed += [&] { events.push_back("interstitial closed"); };
    AdsInterop::OnRewardedClosed += [&] { events.push_back("rewarded closed"); };
    for (AdType t : {AdType::Interstitial, AdType::Rewarded}) {
        SlotAt(t, 0)->OnAdLoaded();
        Step();
        ASSERT_TRUE(AdsInterop::ShowAd(t));
        SlotAt(t, 0)->OnAdFailedToLoad("broken", -1);
        Step();
        EXPECT_EQ(Manager(t)->active_index, -1);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial closed", "rewarded closed"}));
    // The rewarded interval is longer than the interstitial one: 37.5 s, or 1.5 times 25.
    EXPECT_FLOAT_EQ(SlotAt(AdType::Rewarded, 0)->request_interval, 37.5f);
}

TEST_F(AdBaseManagerTest, RemoteSwitchKeepsRewardedOff) {
    engine::services::RemoteSettings::SetValues({{"use_ad_rewarded", false}});
    // Gives the remote values time to take effect before the managers are built.
    StepSeconds(1);
    Build(R"({"providers":[{"net":"Fake"}],"Interstitial":[0],"Rewarded":[0]})");
    Step(3);
    // A newly made MediationManager sees the managers built before it, so they are shared state
    // and not owned by one object.
    MediationManager back;
    EXPECT_FALSE(back.IsEnabled(AdType::Rewarded));
    EXPECT_FALSE(back.IsAdLoaded(AdType::Rewarded));
    EXPECT_TRUE(back.IsEnabled(AdType::Interstitial));
    EXPECT_EQ(SlotAt(AdType::Rewarded, 0), nullptr) << "a disabled manager never walks";
    // The remote switch outranks the local one: turning the type on in code leaves it disabled.
    back.SetEnabled(AdType::Rewarded, true);
    EXPECT_FALSE(back.IsEnabled(AdType::Rewarded));
}

TEST_F(AdBaseManagerTest, SecondBuildKeepsLoadedSlotsAndSkipsBadIndexes) {
    Build(R"({"providers":[{"net":"Fake","label":"a"}],"Interstitial":[0]})");
    Step(2);
    // Holds the slot across the second build, so the pointer compared below surely still belongs
    // to the same live object.
    std::shared_ptr<AdAgent> loaded = SlotAt(AdType::Interstitial, 0)->shared_from_this();
    loaded->OnAdLoaded();
    Step();
    // Of the indexes -1, 0, 99 and 1, the first and third lie outside the two-entry list and are
    // dropped, which leaves two slots. Entry "a" has moved from index 0 to 1, so its loaded slot
    // has to be found again by what it is and not by its place, and its index is updated.
    Build(
        R"({"providers":[{"net":"Fake","label":"new"},{"net":"Fake","label":"a"}],"Interstitial":[-1,0,99,1]})");
    MediationManager back;
    EXPECT_EQ(Manager(AdType::Interstitial)->status.size(), 2u);
    EXPECT_EQ(SlotAt(AdType::Interstitial, 1), loaded.get());
    EXPECT_EQ(loaded->index, 1);
    EXPECT_TRUE(back.IsAdLoaded(AdType::Interstitial)) << "ready at once in the new manager";
    EXPECT_EQ(back.GetAdMediationOrder(AdType::Interstitial).size(), 2u);
    EXPECT_EQ(back.GetAdMediationStatus(AdType::Interstitial)[1].get(), loaded.get());
    EXPECT_TRUE(back.GetAdMediationStatus(AdType::Native).empty());
    EXPECT_EQ(provider->starts, 1) << "the wrapper of a network still listed is kept";
}

class AdBaseManagerAnalyticsTest : public AdBaseManagerTest {
protected:
    std::vector<std::string> events;
    void SetUp() override {
        // Calls the engine fixture's SetUp directly, past the waterfall's own. The platform has to
        // be Android before the restart and the Install that follow.
        engine::testing::EngineFixture::SetUp();
        setPlatform(engine::RuntimePlatform::Android); // analytics leave the desktop silent
        RestartWith(sourceAssets());
        Install();
        KWB::AnalyticsManager::AddOnLogEvent(
            [this](const std::string& n, const KWB::AnalyticsManager::Fields* f) {
                if (n == "KWB_AdEvent") events.push_back(KWB::AnalyticsManager::ConvertFieldsToString(f));
            });
    }
};

// A show of any network and a show of a named one fail differently: the first is silent, the
// second logs and sends ShowFailed without an adapter, since no slot was chosen. It fails although
// another network has an ad ready.
TEST_F(AdBaseManagerAnalyticsTest, NamedShowsAndNoFill) {
    Build(R"({"providers":[{"net":"Fake","label":"a"},{"net":"Fake2"}],"Interstitial":[0,1]})");
    Step(2);
    MediationManager back;
    EXPECT_FALSE(back.ShowAd(AdType::Interstitial, ""));
    EXPECT_TRUE(events.empty()) << "a show of any network that finds nothing sends nothing";
    SlotAt(AdType::Interstitial, 0)->OnAdLoaded();
    Step();
    EXPECT_FALSE(back.ShowAd(AdType::Interstitial, "Fake2"));
    EXPECT_TRUE(logged("Show Fake2 Failed. No Fill"));
    // The show asks for the network "Fake", while the events name the slot that served it,
    // "Fake_a".
    EXPECT_TRUE(back.ShowAd(AdType::Interstitial, "Fake"));
    SlotAt(AdType::Interstitial, 0)->OnAdShown();
    SlotAt(AdType::Interstitial, 0)->OnAdClicked();
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"ad:Interstitial;action:ShowFailed",
                                                "ad:Interstitial;action:TryShow;adapter:Fake_a",
                                                "ad:Interstitial;action:Shown;adapter:Fake_a",
                                                "ad:Interstitial;action:Click;adapter:Fake_a"}));
}

} // namespace
