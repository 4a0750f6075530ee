// Ad slots: the timer steps, load and failure reports, request marks, the tester toggle, reports from other
// threads and the last-shown record.
#include "WaterfallFixture.h"

#include "engine/platform/PlayerPrefs.h"

#include <cfloat>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using namespace waterfall_test;

// The tests act as the ad network: they call a slot's OnAd... reports by hand and then step
// frames, because a report changes the slot only when a later frame handles it.
class AdAgentTest : public WaterfallFixture {
protected:
    /// One interstitial entry of "Fake", requested once the test returns.
    AdAgent* OneRequested(const std::string& entries = R"([{"net":"Fake"}])") {
        // The index list names 0 and 1 so that the same text serves lists of one and of two
        // entries. With the default single entry, index 1 points at nothing and gives no slot.
        Build(R"({"providers":)" + entries + R"(,"Interstitial":[0,1]})");
        // After these two frames slot 0 exists and has been requested, so a test starts from a
        // slot that is Loading.
        Step(2);
        AdAgent* slot = SlotAt(AdType::Interstitial, 0);
        EXPECT_NE(slot, nullptr);
        return slot;
    }
};

// With the interval of 25 s the timeout falls after 25 / 4 = 6.25 s: the slot is still waiting at
// t0 + 6.2 and times out at t0 + 6.3. The timeout then starts a wait of a whole interval from the
// time passed in, so 24.9 s later nothing happens and 25.1 s later the slot is Idle again.
// CheckState takes the time as an argument, so no real frames have to pass.
TEST_F(AdAgentTest, TimerTimesOutAfterAQuarterIntervalAndWaitsAnIntervalMore) {
    AdAgent* slot = OneRequested();
    ASSERT_EQ(slot->currStatus, AdStatus::Loading);
    ASSERT_FLOAT_EQ(slot->request_interval, 25);
    const float t0 = slot->last_request_time_stamp;
    EXPECT_FLOAT_EQ(slot->status_time_stamp, t0 + 6.25f);
    // CheckState answers whether this call changed the state, so false here means the stamp has
    // not been reached yet.
    EXPECT_FALSE(slot->CheckState(t0 + 6.2f));
    EXPECT_TRUE(slot->CheckState(t0 + 6.3f));
    EXPECT_EQ(slot->currStatus, AdStatus::Timeout);
    EXPECT_EQ(slot->message, "Request timeout");
    EXPECT_FALSE(slot->CheckState(t0 + 6.3f + 24.9f));
    EXPECT_TRUE(slot->CheckState(t0 + 6.3f + 25.1f));
    EXPECT_EQ(slot->currStatus, AdStatus::Idle);
    EXPECT_EQ(slot->message, "");
    EXPECT_FALSE(slot->IsWaitingOperation());
}

TEST_F(AdAgentTest, LateLoadStillCachesAndASlowLoadRaisesTheInterval) {
    AdAgent* slot = OneRequested();
    Manager(AdType::Interstitial)->StopTimers(); // the test moves the slot itself
    // A time one second past the stamp forces the timeout without moving the engine clock, so the
    // request stamp still marks the real request and the response time below can be measured from
    // it.
    slot->CheckState(slot->status_time_stamp + 1);
    ASSERT_EQ(slot->currStatus, AdStatus::Timeout);
    const float t0 = slot->last_request_time_stamp;
    // Runs the clock to 40 s after the request, whatever the setup has already used: if 0.1 s has
    // gone, it steps 39.9 s.
    StepSeconds(40 - (engine::Time::time() - t0));
    slot->OnAdLoaded();
    EXPECT_EQ(slot->currStatus, AdStatus::Timeout); // posted
    Step();
    EXPECT_EQ(slot->currStatus, AdStatus::Idle);
    EXPECT_TRUE(slot->ad_ready);
    EXPECT_TRUE(slot->message.empty());
    EXPECT_FLOAT_EQ(slot->status_time_stamp, -1);
    // The answer took 40 s, longer than the interval of 25, so the interval rises to 40. Otherwise
    // the next request of an equally slow network would time out just as early.
    EXPECT_NEAR(slot->request_interval, 40, 0.05);
    EXPECT_EQ(slot->GetLastResponseTime(), 40);
    EXPECT_TRUE(Manager(AdType::Interstitial)->IsReady());
}

TEST_F(AdAgentTest, FailureDelaysTable) {
    struct Case {
        float delay;
        AdStatus state;
        float wait; // stamp - now; -1: none
    };
    // A delay of -1 makes the slot wait its own interval of 25 s, a positive delay is used as
    // given, and 0 means no error state at all: the slot is Idle at once with no stamp to wait
    // for.
    const Case cases[] = {{-1, AdStatus::Error, 25}, {5, AdStatus::Error, 5}, {0, AdStatus::Idle, -1}};
    for (const Case& c : cases) {
        AdAgent* slot = OneRequested();
        slot->OnAdFailedToLoad("No Fill", c.delay);
        Step();
        const float now = engine::Time::time();
        EXPECT_EQ(slot->currStatus, c.state) << c.delay;
        EXPECT_EQ(slot->message, "No Fill") << c.delay; // a zero delay keeps the text
        EXPECT_FALSE(slot->ad_ready);
        EXPECT_FLOAT_EQ(slot->last_request_time_stamp, 0);
        if (c.wait < 0)
            EXPECT_FLOAT_EQ(slot->status_time_stamp, -1);
        else
            EXPECT_NEAR(slot->status_time_stamp - now, c.wait, 0.05) << c.delay;
        // Restarts between rows, so that the next row begins with a new request and not with the
        // failed slot of this one.
        RestartWith(sourceAssets());
        Install();
    }
}

TEST_F(AdAgentTest, TesterToggleTable) {
    AdAgent* slot = OneRequested();
    slot->OnAdLoaded();
    Step();
    ASSERT_EQ(slot->currStatus, AdStatus::Idle);
    slot->ToggleIgnoreMode();
    EXPECT_EQ(slot->currStatus, AdStatus::Skiped);
    EXPECT_EQ(slot->message, "Ignored");
    // FLT_MAX is a time the clock does not reach, so waiting does not end the skip; the second
    // toggle does.
    EXPECT_FLOAT_EQ(slot->status_time_stamp, FLT_MAX);
    EXPECT_FALSE(Manager(AdType::Interstitial)->IsReady());
    slot->ToggleIgnoreMode();
    EXPECT_EQ(slot->currStatus, AdStatus::Idle);
    EXPECT_EQ(slot->message, "");
    EXPECT_TRUE(Manager(AdType::Interstitial)->IsReady()); // its loaded ad was kept

    // A Pending slot: Ignored (still counted as waiting on the timer) and back.
    std::shared_ptr<AdAgent> held = slot->shared_from_this();
    // From here the start state is written straight into the slot, which tests the toggle from
    // that state without having to drive the slot there.
    held->currStatus = AdStatus::Pending;
    held->ToggleIgnoreMode();
    EXPECT_EQ(held->currStatus, AdStatus::Ignored);
    EXPECT_TRUE(held->IsWaitingOperation());
    held->ToggleIgnoreMode();
    EXPECT_EQ(held->currStatus, AdStatus::Pending);
    EXPECT_FLOAT_EQ(held->status_time_stamp, -1);

    // Placeholders never toggle; neither do slots of a network that failed.
    held->currStatus = AdStatus::NotSupportedType;
    held->ToggleIgnoreMode();
    EXPECT_EQ(held->currStatus, AdStatus::NotSupportedType);
    // This refusal comes from the network's state and not from the slot's: the slot is Idle, a
    // state that toggled freely above, and the log names the state of the provider.
    MediationManager::FindProvider("Fake")->state = AdStatus::Timeout;
    held->currStatus = AdStatus::Idle;
    held->ToggleIgnoreMode();
    EXPECT_EQ(held->currStatus, AdStatus::Idle);
    EXPECT_TRUE(logged("Network right now Timeout"));
}

// Two slots of one network compete for its request mark. The first takes it, so the second is
// turned away with a message and stays in FirstStart. The modes differ in when the mark comes
// free: in mode 2 once the load is reported, in mode 3 only after the loaded ad has been shown and
// closed.
TEST_F(AdAgentTest, RequestMarksOfOneNetwork) {
    for (const int mode : {2, 3}) { // SingleRequest, SingleCache
        const std::string m = std::to_string(mode);
        OneRequested(R"([{"net":"Fake","label":"a","load_mode":)" + m +
                     R"(},{"net":"Fake","label":"b","load_mode":)" + m + "}]");
        AdAgent* first = SlotAt(AdType::Interstitial, 0);
        AdAgent* second = SlotAt(AdType::Interstitial, 1);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(first->currStatus, AdStatus::Loading);
        EXPECT_EQ(second->currStatus, AdStatus::FirstStart) << "refused without a state change";
        EXPECT_EQ(second->message, "Another is already processed");
        first->OnAdLoaded();
        Step();
        if (mode == 2) {
            EXPECT_TRUE(second->TryRequestAd()) << "SingleRequest releases the mark on a load";
        } else {
            // This has to be tried before the show below, while the first slot still holds an
            // unused ad.
            EXPECT_FALSE(second->TryRequestAd()) << "SingleCache keeps it until the ad is used";
            ASSERT_TRUE(Manager(AdType::Interstitial)->Show(""));
            first->OnAdClosed();
            Step(2);
            EXPECT_TRUE(second->TryRequestAd());
        }
        EXPECT_EQ(second->currStatus, AdStatus::Loading);
        // Mode 3 must not begin with a mark or a loaded ad left over from mode 2.
        RestartWith(sourceAssets());
        Install();
    }
}

// The thread is joined before the first check, so both reports have surely been made. That the
// slot still reads Loading shows they were queued and not run on the calling thread.
TEST_F(AdAgentTest, ReportsFromAnotherThreadWaitForTheNextFrame) {
    AdAgent* slot = OneRequested();
    std::thread([slot] {
        slot->OnAdLoaded();
        slot->OnAdShown();
    }).join();
    EXPECT_EQ(slot->currStatus, AdStatus::Loading);
    EXPECT_FALSE(slot->ad_ready);
    Step();
    EXPECT_EQ(slot->currStatus, AdStatus::Idle);
    EXPECT_TRUE(slot->ad_ready);
}

TEST_F(AdAgentTest, ShowRecordsTheSlotAtOnceAndACloseTakesTwoFrames) {
    // The label gives the slot the name "Fake_x", network and label joined by an underscore, which
    // the last-shown record uses below.
    AdAgent* slot = OneRequested(R"([{"net":"Fake","label":"x"}])");
    slot->OnAdLoaded();
    Step();
    std::vector<std::string> events;
    KWB::ADS::Core::AdsInterop::OnInterstitialClosed += [&] { events.push_back("closed"); };
    ASSERT_TRUE(KWB::ADS::Core::AdsInterop::ShowInterstitialAd());
    EXPECT_EQ(MediationManager().GetInfoLastActiveAd(AdType::Interstitial), "Fake_x");
    // Reads the preferences file itself with no frame stepped since the show, which proves the
    // record is already on disk and would survive the app being killed while the ad is open.
    std::ifstream in(engine::PlayerPrefs::file());
    std::stringstream saved;
    saved << in.rdbuf();
    EXPECT_NE(saved.str().find("lastadsinfoshowmediationInterstitial"), std::string::npos);
    // The first frame handles the slot's report and the second raises the closed event, so the
    // list is still empty in between.
    slot->OnAdClosed();
    Step();
    EXPECT_TRUE(events.empty());
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    EXPECT_FALSE(KWB::ADS::Core::AdsInterop::interstitial_shown());
}

TEST_F(AdAgentTest, InvalidCacheAtShowTimeErrorsForTenSeconds) {
    AdAgent* slot = OneRequested();
    slot->currStatus = AdStatus::Idle; // idle without a loaded ad
    // The answer is false at once, but the move to Error is seen after the next frame. Its wait is
    // 10 s here, not the 25 s interval of an ordinary failure.
    EXPECT_FALSE(slot->CheckValidCache());
    Step();
    EXPECT_EQ(slot->currStatus, AdStatus::Error);
    EXPECT_EQ(slot->message, "Invalid cache");
    EXPECT_NEAR(slot->status_time_stamp - engine::Time::time(), 10, 0.05);
}

} // namespace
