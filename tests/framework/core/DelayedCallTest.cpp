/*
 * Checks delayed and repeated calls, which run either as a plain next-frame call or as a coroutine
 * on a host object. The handler picks the way by comparing the delay with the current frame's
 * delta, so tests step a frame first where that delta matters. Scene-bound routines live on a host
 * that goes with its scene, while undestroyable ones outlast a scene change.
 */
#include "framework/core/DelayedCallHandler.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"
#include "framework/core/ArgumentException.h"

namespace {

class DelayedCallTest : public engine::testing::EngineFixture {
protected:
    // Builds two scenes of one object each, restarts the engine on those assets and enters A. The
    // files are written first so that the restarted engine finds them.
    void TwoScenes() {
        makeAssets({"A", "B"});
        writeFile("assets/scenes/A.json", R"({"objects":[{"name":"InA"}]})");
        writeFile("assets/scenes/B.json", R"({"objects":[{"name":"InB"}]})");
        RestartWith(tempDir() / "assets");
        engine::SceneManager::LoadFirstScene("A");
    }
};

TEST_F(DelayedCallTest, InvokeBelowOneFrameBecomesANextFrameCall) {
    Step(); // a frame has a delta now
    int calls = 0;
    // Half a delta is below one frame, so no routine starts: the returned handle is empty and the
    // call comes in the next frame.
    engine::Coroutine c = KWB::DelayedCallHandler::Invoke(
        nullptr, [&] { ++calls; }, engine::Time::deltaTime() / 2);
    EXPECT_FALSE(c);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, InvokeAtTimeScaleZeroStartsARoutineEvenForZero) {
    Step();
    engine::Time::timeScale(0);
    // The delta belongs to a frame, so one must run at scale 0 before it reads 0. Then 0 < 0 is
    // false and even a zero delay takes the coroutine way.
    Step(); // delta is 0 now
    int calls = 0;
    EXPECT_TRUE(KWB::DelayedCallHandler::Invoke(
        nullptr, [] {}, 0)); // not below a delta of 0
    engine::Coroutine c = KWB::DelayedCallHandler::Invoke(
        nullptr, [&] { ++calls; }, 0.01f);
    EXPECT_TRUE(c);
    Step(3);
    EXPECT_EQ(calls, 0); // game time stands still
    engine::Time::timeScale(1);
    Step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, ArgumentChecks) {
    EXPECT_THROW(KWB::DelayedCallHandler::Invoke(nullptr, nullptr, 1), KWB::ArgumentNullException);
    EXPECT_THROW(KWB::DelayedCallHandler::InvokeRepeating(nullptr, nullptr, 1), KWB::ArgumentNullException);
    for (float rate : {0.f, -1.f}) {
        try {
            KWB::DelayedCallHandler::InvokeRepeating(
                nullptr, [] {}, rate);
            // Reached only when nothing was thrown; without it an accepted rate would pass
            // unnoticed.
            ADD_FAILURE() << "rate " << rate << " accepted";
        } catch (const KWB::ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find("cannot be zero"), std::string::npos);
            EXPECT_EQ(e.ParamName(), "repeat_rate");
        }
    }
}

TEST_F(DelayedCallTest, RepeatingCallOneIntervalApartAndThrowingCallbackKeepsGoing) {
    int calls = 0;
    KWB::DelayedCallHandler::InvokeRepeating(
        nullptr,
        [&] {
            ++calls;
            throw std::runtime_error("tick");
        },
        0.25f, false, true);
    // The first call comes after one full interval, so 0.2 s gives none. By 1.2 s the calls at
    // 0.25, 0.5, 0.75 and 1.0 have run, and the next is due at 1.25.
    StepSeconds(0.2);
    EXPECT_EQ(calls, 0);
    StepSeconds(1.0);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(logged("CoroutineHandler runtime_error - tick"));
}

TEST_F(DelayedCallTest, SceneBoundRoutinesStopWithTheirSceneUndestroyableOnesGoOn) {
    TwoScenes();
    int bound = 0, kept = 0, realtime = 0;
    KWB::DelayedCallHandler::InvokeRepeating(
        nullptr, [&] { ++bound; }, 0.1f);
    // The two flags after the interval choose real time and survival of scene changes, in that
    // order.
    KWB::DelayedCallHandler::InvokeRepeating(
        nullptr, [&] { ++kept; }, 0.1f, false, true);
    KWB::DelayedCallHandler::InvokeRepeating(
        nullptr, [&] { ++realtime; }, 0.1f, true, false);
    StepSeconds(0.5);
    EXPECT_GT(bound, 0);
    EXPECT_GT(realtime, 0);
    ASSERT_NE(KWB::CoroutineHandler::sceneHost(), nullptr);
    engine::SceneManager::LoadScene("B");
    Step(2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "B");
    EXPECT_EQ(KWB::CoroutineHandler::sceneHost(), nullptr);
    // Taken after the switch, so calls made while B was loading do not count against the stopped
    // routines.
    int boundAt = bound, realAt = realtime, keptAt = kept;
    StepSeconds(0.5);
    EXPECT_EQ(bound, boundAt);
    EXPECT_EQ(realtime, realAt);
    EXPECT_GT(kept, keptAt);
    // A new scene-bound call makes a new host in the new scene.
    KWB::DelayedCallHandler::Invoke(
        nullptr, [&] { ++bound; }, 0.1f);
    StepSeconds(0.3);
    // Exactly one more: the new call is a single one, and the old 0.1 s repeater would have added
    // others in 0.3 s.
    EXPECT_EQ(bound, boundAt + 1);
}

TEST_F(DelayedCallTest, StopByHandleAndByRoutine) {
    int calls = 0;
    engine::Coroutine c = KWB::DelayedCallHandler::InvokeRepeating(
        nullptr, [&] { ++calls; }, 0.1f, false, true);
    // Adds 100 where the repeater adds 1, so a wrong total tells which of the two was not stopped.
    auto wait = KWB::CoroutineHandler::InstructionCallback(
        engine::WaitForSeconds(0.1f), [&] { calls += 100; }, true);
    KWB::CoroutineHandler::Start(wait, true);
    KWB::CoroutineHandler::Stop(c);
    KWB::CoroutineHandler::Stop(std::shared_ptr<engine::IEnumerator>(wait));
    // An empty handle, such as Invoke returns for a next-frame call, must be accepted.
    KWB::CoroutineHandler::Stop(engine::Coroutine{});
    StepSeconds(0.5);
    EXPECT_EQ(calls, 0);
}

TEST_F(DelayedCallTest, WaitRealtimeResetsItsClockBetweenRepeats) {
    int calls = 0;
    engine::Time::timeScale(0);
    KWB::DelayedCallHandler::InvokeRepeating(
        nullptr, [&] { ++calls; }, 0.25f, true, true);
    // Waits end at 0.25, 0.5, 0.75 and 1.0 s, with a little time to spare. If the clock were not
    // reset, every wait after the first would be over at once and the count would be far above 4.
    StepSeconds(1.01);
    EXPECT_EQ(calls, 4);
}

} // namespace
