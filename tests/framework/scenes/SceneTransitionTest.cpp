/*
 * Runs whole scene changes through SceneLoaderBase against small scenes written to a temporary
 * folder. A test calls Start, requests a change, then steps frames until the loader is idle and
 * checks the active scene, the log and the reported progress. Offers, loadables and ad callbacks
 * are put in the way to hold, redirect or break a change, and other tests stop one halfway. The
 * loader's state is static, so Start has to come before any other call on it. The last two tests
 * cover text and identifier helpers and need no engine fixture.
 */
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/core/ArgumentException.h"
#include "framework/core/KeyListener.h"
#include "framework/core/SafeEvent.h"
#include "framework/core/ServiceFade.h"
#include "framework/scenes/LoadableAsyncOperation.h"
#include "framework/scenes/LoadableObject.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/SceneOfferBase.h"
#include "framework/scenes/TransitionHandler.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using KWB::OfferReply;
using KWB::SceneManagement::SceneLoaderBase;

class SceneTransitionTest : public engine::testing::EngineFixture {
protected:
    // A separate call instead of SetUp, so that each test can choose its settings before the
    // restart reads them. Everything written to the assets folder must be in place before
    // RestartWith, and A is loaded before the loader wakes, so each change in these tests starts
    // from A.
    void Start(const std::string& settings = R"({"scene_loader_debug": true, "first_scene_name": "B"})",
               bool withFadeCover = false) {
        makeAssets({"A", "B", "C"});
        if (withFadeCover) {
            // The temporary assets start without the real cover, so its file is copied from the
            // source assets for the test that looks at the fade.
            std::ifstream in(sourceAssets() / "Resources" / "FadeScreen.json");
            writeFile("assets/Resources/FadeScreen.json",
                      std::string(std::istreambuf_iterator<char>(in), {}));
        }
        for (const char* s : {"A", "B", "C"})
            writeFile(std::string("assets/scenes/") + s + ".json", R"({"objects":[{"name":"Thing"}]})");
        writeFile("assets/Resources/ProjectSettings.json", settings);
        RestartWith(tempDir() / "assets");
        engine::SceneManager::LoadFirstScene("A");
        SceneLoaderBase::StaticAwake(); // the ads subscription; no transition outside "InitScene"
    }
    std::string active() const { return engine::SceneManager::GetActiveScene().name(); }
    /// Steps until the loader is idle and the scene is active (at most `frames`).
    bool RunUntilIdle(int frames = 200) {
        // A frame is stepped before the first check, so set-up that a request leaves for the next
        // frame gets its chance to run. Just the loader's state ends the loop; callers compare the
        // active scene themselves. False means that the change was still running after the last
        // frame, which callers treat as fatal.
        for (int i = 0; i < frames; ++i) {
            Step();
            if (!SceneLoaderBase::IsLoadingLevel()) return true;
        }
        return false;
    }
};

// An offer with a fixed priority and answer that records when it is asked.
class RecordingOffer : public KWB::ISceneOffer {
public:
    // The log is borrowed and may be null; a vector passed in must outlive the offer. An empty
    // redirect means that the offer leaves the target alone and reports no scene of its own.
    RecordingOffer(int p, OfferReply r, std::vector<int>* log, std::string redirect = "")
        : m_p(p), m_r(r), m_log(log), m_redirect(std::move(redirect)) {}
    // Not empty and valid at every check, so the loader has no reason to drop the offer and the
    // answer of TryShow alone decides what happens.
    bool IsEmpty() override { return false; }
    bool IsValid() override { return true; }
    int priority() const override { return m_p; }
    OfferReply TryShow(const std::string&, const std::string&) override {
        if (m_log) m_log->push_back(m_p);
        // Setting the target is refused while no transition runs, but TryShow is called from
        // within one, so the redirect takes effect.
        if (!m_redirect.empty()) SceneLoaderBase::SetTargetScene(m_redirect);
        return m_r;
    }
    // A is the scene Start leaves active, so the offer applies to the first change of each test.
    std::optional<std::vector<std::string>> ScenesList() override { return std::vector<std::string>{"A"}; }
    std::optional<std::string> OfferScene() override {
        return m_redirect.empty() ? std::nullopt : std::optional(m_redirect);
    }

private:
    int m_p;
    OfferReply m_r;
    std::vector<int>* m_log;
    std::string m_redirect;
};

TEST_F(SceneTransitionTest, MainTransitionReachesTargetAndLogsItsSteps) {
    Start();
    auto h = SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(h);
    // Checked before any frame is stepped: the loader counts as busy from the request itself,
    // which is what lets it refuse a second request in the same frame.
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "B");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "B");
    EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "A");
    for (const char* line :
         {"SceneLoader ► Apply TransitionHandlerMain: B", "SceneLoader ► Prepare default transition",
          "SceneLoader ► Call Screen Obscured event", "SceneLoader ► Load target scene: B",
          "SceneLoader ► Complete TransitionHandlerMain: B"})
        EXPECT_TRUE(logged(line)) << line;
}

TEST_F(SceneTransitionTest, SecondTransitionIsRefusedAndAnswersTheRunningOne) {
    Start();
    auto first = SceneLoaderBase::SwitchToScene("B");
    auto second = SceneLoaderBase::SwitchToScene("C");
    // The refused call hands back the running transition instead of an empty handle, so a caller
    // that does not look closely still holds a usable one, though it leads to B and not to C.
    EXPECT_EQ(first, second);
    EXPECT_TRUE(logged("There is still a transition to the scene, so the next transition is impossible!"));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "B");
}

TEST_F(SceneTransitionTest, RefusedTargetsAndReusedHandlers) {
    Start();
    EXPECT_FALSE(SceneLoaderBase::SwitchToScene(""));
    EXPECT_FALSE(SceneLoaderBase::SwitchToScene("None"));
    // The empty name and the word None are refused alike, hence two messages, and the loader stays
    // idle after both.
    EXPECT_EQ(countLogged("Switch to Null scene is impossible!"), 2);
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    auto h = SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntilIdle());
    // The test still holds the finished handler, so it exists but is spent; each change needs a
    // new one.
    EXPECT_FALSE(SceneLoaderBase::ApplyTransition(h));
    EXPECT_TRUE(logged("The current transition is considered completed and cannot be reused."));
}

TEST_F(SceneTransitionTest, UnknownTargetFallsBackToTheFirstScene) {
    Start();
    // Nowhere is not among the scenes written by Start, whose default settings name B as the first
    // scene. The handler's own target is rewritten too, so later readers of it see where the
    // change really went.
    auto h = SceneLoaderBase::SwitchToScene("Nowhere");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "B");
    EXPECT_EQ(h->target_scene, "B");
}

TEST_F(SceneTransitionTest, TargetAndFirstSceneBothMissingEndsClearInTheCurrentScene) {
    // Neither Gone nor Nowhere exists, so there is no scene left to fall back to. The change must
    // still finish, because a loader that stayed busy would refuse the request for C below.
    Start(R"({"first_scene_name": "Gone"})");
    SceneLoaderBase::SwitchToScene("Nowhere");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "A");
    EXPECT_TRUE(logged("the transition ends in the current scene"));
    EXPECT_TRUE(SceneLoaderBase::SwitchToScene("C")); // the loader is free again
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "C");
}

TEST_F(SceneTransitionTest, OffersAreAskedFromTheHighestPriorityDown) {
    Start();
    std::vector<int> asked;
    // Added in mixed order, so the order 80, 50, 10, -300 can come just from sorting. Each offer
    // answers Skipped, which passes the question on to the next one down.
    for (int p : {10, 80, -300, 50})
        SceneLoaderBase::AddOffer(std::make_shared<RecordingOffer>(p, OfferReply::Skipped, &asked));
    SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(asked, (std::vector<int>{80, 50, 10, -300}));
    EXPECT_EQ(active(), "B");
}

TEST_F(SceneTransitionTest, ShownNoAdsRedirectsAndLeavesLowerOffersUnasked) {
    Start();
    std::vector<int> asked;
    // The answer ShownNoAds ends the round, so the log holds 50 and not -100. The redirect sends
    // the change to C, while B is remembered as the suspended scene.
    SceneLoaderBase::AddOffer(std::make_shared<RecordingOffer>(50, OfferReply::ShownNoAds, &asked, "C"));
    SceneLoaderBase::AddOffer(std::make_shared<RecordingOffer>(-100, OfferReply::Skipped, &asked));
    SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "C");
    EXPECT_EQ(asked, (std::vector<int>{50}));
    EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "B");
}

TEST_F(SceneTransitionTest, ShowWithAdsHoldsTheChangeUntilAnAdCloses) {
    Start();
    SceneLoaderBase::AddOffer(std::make_shared<RecordingOffer>(-300, OfferReply::ShowWithAds, nullptr));
    SceneLoaderBase::SwitchToScene("B");
    // 120 frames pass without an ad closing and the change must still be held with A active; the
    // wait has no short time limit that would let it through.
    Step(120);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(active(), "A");
    KWB::ADS::Core::AdsInterop::InterstitialClosed();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "B");
}

TEST_F(SceneTransitionTest, EscapeIsIgnoredWhileATransitionRunsAndDeliveredOnceAfterIt) {
    Start();
    std::vector<std::string> got;
    KWB::KeyListener::AddOnKeyPressed([&](engine::KeyCode) { got.push_back("first"); });
    KWB::KeyListener::AddOnKeyPressed([&](engine::KeyCode) { got.push_back("second"); });
    // One press takes two frames, key down and key up, and must reach each listener once; a
    // release counted as a press would show up as four entries instead of two at the end.
    auto press = [&] {
        engine::Input::FeedKey(engine::KeyCode::Escape, true);
        Step();
        engine::Input::FeedKey(engine::KeyCode::Escape, false);
        Step();
    };
    // An offer that waits for an ad keeps the transition running as long as needed.
    SceneLoaderBase::AddOffer(std::make_shared<RecordingOffer>(-300, OfferReply::ShowWithAds, nullptr));
    SceneLoaderBase::SwitchToScene("B");
    // Each press itself takes two frames, so the presses begin 0, 32 and 124 frames into the
    // change, covering its start, its middle and the long wait for the ad.
    for (int frames : {0, 30, 90}) {
        Step(frames);
        ASSERT_TRUE(SceneLoaderBase::IsLoadingLevel());
        press();
    }
    EXPECT_TRUE(got.empty());
    KWB::ADS::Core::AdsInterop::InterstitialClosed();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "B");
    EXPECT_TRUE(got.empty()); // presses during the transition are not delivered late
    press();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SceneTransitionTest, ViaEmptyReportsItsProgressValues) {
    Start();
    std::vector<float> values;
    SceneLoaderBase::OnLoadProgressChange().Add([&](float p) { values.push_back(p); });
    SceneLoaderBase::SwitchViaEmpty("B");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "B");
    // At least three values are needed so that the loop below, which skips the first and the last,
    // has something to look at.
    ASSERT_GE(values.size(), 3u);
    EXPECT_FLOAT_EQ(values.front(), 0.01f);
    EXPECT_FLOAT_EQ(values.back(), 1.f);
    // Once a value reaches 0.6 the flag stays set, so the two phases may not mix. An unload of 0.4
    // reports 0.2 and a load of 0.4 reports 0.8; a value of 0.55 would fail the first-phase limit,
    // and a drop from 0.8 back to 0.2 would fail the second.
    bool loading = false;
    for (std::size_t i = 1; i + 1 < values.size(); ++i) {
        if (values[i] >= 0.6f) loading = true;
        if (loading)
            EXPECT_GE(values[i], 0.6f) << i; // load phase: load x 0.5 + 0.6
        else
            EXPECT_LE(values[i], 0.5f) << i; // unload phase: unload x 0.5
    }
    // Without this a run that reported no load phase at all would pass the loop.
    EXPECT_TRUE(loading);
}

TEST_F(SceneTransitionTest, MainProgressStartsAtOneHundredthAndEndsAtOne) {
    Start();
    std::vector<float> values;
    SceneLoaderBase::OnLoadProgressChange().Add([&](float p) { values.push_back(p); });
    SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_GE(values.size(), 2u);
    EXPECT_FLOAT_EQ(values.front(), 0.01f);
    EXPECT_FLOAT_EQ(values.back(), 1.f);
    // After the opening 0.01 no report may fall below 0.1, so a listener does not see the bar
    // return to its start.
    for (std::size_t i = 1; i < values.size(); ++i)
        EXPECT_GE(values[i], 0.1f);
}

TEST_F(SceneTransitionTest, LoadableHoldsTheChangeUntilDone) {
    Start();
    bool ready = false;
    auto loadable = std::make_shared<KWB::LoadableObject::LoadableEnumerator>(
        engine::Yield(engine::WaitUntil([&] { return ready; })), "table");
    // Registered before the switch, since it is the next change that waits for it. The routine
    // watches the local flag by reference, so the test decides when it ends.
    loadable->LoadForNextScene();
    SceneLoaderBase::SwitchToScene("B");
    Step(90);
    EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(active(), "A");
    EXPECT_TRUE(logged("Load resources for scene: table"));
    ready = true;
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "B");
    EXPECT_TRUE(loadable->isDone());
    EXPECT_TRUE(logged("Load resources for scene done!"));
}

TEST_F(SceneTransitionTest, ThrowingLoadableRoutineIsLoggedAndTheChangeGoesOn) {
    Start();
    auto failing = []() -> engine::Routine {
        // Waiting a frame first makes the exception come out of a resumed routine, not out of the
        // call that creates it, so it is the code stepping the routine that has to catch it.
        co_await engine::NextFrame{};
        throw std::runtime_error("broken download");
    };
    auto loadable =
        std::make_shared<KWB::LoadableObject::LoadableEnumerator>(engine::Yield(failing()), "bad");
    loadable->LoadForNextScene();
    SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "B");
    EXPECT_TRUE(logged("broken download"));
}

TEST_F(SceneTransitionTest, SimulatedTransitionWithThrowingAdCallLogsAndGoesOn) {
    Start();
    int changed = 0;
    // The ad call throws, so no ad will ever report that it closed. The simulation must therefore
    // go on without that signal, and it still reports the screen change exactly once, with A left
    // active.
    SceneLoaderBase::SimulateTransition([&] { ++changed; },
                                        [] { throw std::runtime_error("no ad network"); });
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(active(), "A");
    EXPECT_TRUE(logged("no ad network"));
}

TEST_F(SceneTransitionTest, StopWhileIdleDoesNothingAndStopsARunningOne) {
    Start();
    // Called with nothing running; it must not disturb the change requested right after it.
    KWB::SceneManagement::TransitionHandler::Stop();
    // The offer waits for an ad that does not close in this test, so the change is sure to be
    // still running when it is stopped.
    SceneLoaderBase::AddOffer(std::make_shared<RecordingOffer>(0, OfferReply::ShowWithAds, nullptr));
    SceneLoaderBase::SwitchToScene("B");
    Step(5);
    KWB::SceneManagement::TransitionHandler::Stop();
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    Step(5);
    EXPECT_EQ(active(), "A");
}

TEST_F(SceneTransitionTest, StoppedSimulationHeldForAnAdDoesNotReportTheScreenChange) {
    Start();
    int changed = 0, ads = 0;
    SceneLoaderBase::SimulateTransition([&] { ++changed; }, [&] { ++ads; }, 0.f);
    Step(3);
    ASSERT_EQ(ads, 1);
    ASSERT_TRUE(SceneLoaderBase::IsLoadingLevel()); // held until an ad closes
    KWB::SceneManagement::TransitionHandler::Stop();
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    // The signal the simulation was waiting for arrives after the stop. A wait left subscribed
    // would resume here and raise the count, so zero shows that the stop also gave up the wait.
    KWB::ADS::Core::AdsInterop::InterstitialClosed();
    Step(3);
    EXPECT_EQ(changed, 0);
}

TEST_F(SceneTransitionTest, StopWhileTheScreenIsBeingCoveredLoadsNothing) {
    // The real cover is requested because this test interrupts its fade and reads its alpha at the
    // end.
    Start(R"({"scene_loader_debug": true, "first_scene_name": "B"})", true);
    int obscured = 0;
    SceneLoaderBase::OnScreenObscured() += KWB::SafeEvent<void()>::Handler([&] { ++obscured; });
    SceneLoaderBase::SwitchToScene("B", 1.0f);
    Step(3); // the cover fade is under way
    KWB::SceneManagement::TransitionHandler::Stop();
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    Step(60);
    EXPECT_EQ(active(), "A");
    EXPECT_EQ(obscured, 0);
    // The main transition test expects this kind of line under the same debug setting, so its
    // absence here, after 60 more frames, shows that loading never began.
    EXPECT_FALSE(logged("Load target scene: B"));
    EXPECT_TRUE(SceneLoaderBase::SwitchToScene("C", 0.f)); // the loader is free again
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "C");
    // Stopped in the frame of the request, before its set-up ran: the screen is never covered.
    SceneLoaderBase::SwitchToScene("A", 0.f);
    KWB::SceneManagement::TransitionHandler::Stop();
    Step(30);
    EXPECT_EQ(active(), "C");
    EXPECT_FLOAT_EQ(KWB::ServiceFade::agent()->fade_group()->alpha(), 0.f);
}

TEST_F(SceneTransitionTest, SetTargetOutsideATransitionIsAnError) {
    Start();
    SceneLoaderBase::SetTargetScene("C");
    EXPECT_TRUE(logged("You can set the target scene only when switching the scene transition."));
    // With no change running the target name answers the current scene, and the refused call has
    // not altered it.
    EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "A");
    // The lower-case name matches, so the comparison ignores case. IsSceneLoaded gives false for
    // the active scene, so the two questions are not interchangeable.
    EXPECT_TRUE(SceneLoaderBase::IsSceneActive("a"));
    EXPECT_FALSE(SceneLoaderBase::IsSceneLoaded("A"));
}

TEST_F(SceneTransitionTest, ThrowingProgressListenerIsLoggedAndLoadingGoesOn) {
    Start();
    // The listener throws at each report, not once, so every progress step of the change has to
    // survive it.
    SceneLoaderBase::OnLoadProgressChange().Add([](float) { throw std::runtime_error("listener broke"); });
    SceneLoaderBase::SwitchToScene("B");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "B");
    EXPECT_TRUE(logged("SceneLoader ► OnLoadProgressChange Error:"));
}

TEST(LoadableText, BytesToStringScalesBothByTheUnitOfTheTotal) {
    // A 64-bit type is needed: the last case multiplies up to 2 to the power of 42, which does not
    // fit in 32 bits.
    const std::int64_t Mi = 1024 * 1024;
    struct Case {
        std::int64_t cur, total;
        const char* text;
    } cases[] = {{Mi * 3 / 2, Mi * 13 / 4, "1.5/3.25 Mb"},
                 {10, Mi * 13 / 4, "0/3.25 Mb"},
                 {512, 1024, "0.5/1 Kb"},
                 {5, 0, "5/0 b"},
                 {5, -7, "5/-7 b"},
                 {1000, 1000, "1000/1000 b"},
                 {0, 4 * Mi * 1024 * 1024, "0/4096 Gb"}};
    for (const Case& c : cases)
        EXPECT_EQ(KWB::LoadableObject::BytesToString(c.cur, c.total), c.text);
}

TEST(LoadableText, AsyncOperationWrappersHaveUniqueIdentifiers) {
    auto op = std::make_shared<engine::AsyncOperation>();
    KWB::LoadableAsyncOperation a(op), b(op), none(nullptr);
    // Both wrappers share one operation, so an identifier taken from the operation itself would be
    // the same twice. A wrapper around null has an empty identifier and counts as done, so nothing
    // waits on it.
    EXPECT_NE(a.identifier(), b.identifier());
    EXPECT_FALSE(a.identifier().empty());
    EXPECT_TRUE(none.identifier().empty());
    EXPECT_TRUE(none.isDone());
    EXPECT_THROW(a.OnComplete(nullptr), KWB::ArgumentNullException);
}

} // namespace
