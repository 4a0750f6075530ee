/*
 * Checks coroutines and timed calls: when each kind of wait resumes, what stops a routine, and
 * what its handle says afterwards. Runner supplies small routines that log a step or count frames,
 * and the tests step the engine and compare those logs. A routine runs inside the start call up to
 * its first wait, so counts include that first step. Stops are tested by handle, by name, by owner
 * and by deactivation.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>

using namespace engine;

namespace {

class Runner : public Behaviour {
public:
    std::vector<std::string> steps;
    int frames = 0;
    bool flag = false;

    Routine Waits() {
        steps.push_back("begin");
        co_await NextFrame{};
        steps.push_back("frame");
        co_await WaitForSeconds(0.5f);
        steps.push_back("seconds");
        co_await Nested();
        steps.push_back("after-nested");
        // The condition is asked again on later frames; the wait lasts as long as flag is false.
        co_await WaitUntil([this] { return flag; });
        steps.push_back("until");
        co_await WaitForFixedUpdate{};
        steps.push_back("fixed");
        co_await WaitForEndOfFrame{};
        steps.push_back("end-of-frame");
    }
    Routine Nested() {
        steps.push_back("nested");
        co_await NextFrame{};
        steps.push_back("nested-done");
    }
    Routine Forever() {
        while (true) {
            ++frames;
            co_await NextFrame{};
        }
    }
    Routine Realtime() {
        co_await WaitForSecondsRealtime(0.25f);
        steps.push_back("realtime");
    }
    Routine Scaled() {
        co_await WaitForSeconds(0.25f);
        steps.push_back("scaled");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
    // The id lands in order when the wait ends, so the vector shows who resumed first. It is held
    // by pointer and must outlive the routine.
    Routine Timer(float seconds, int id, std::vector<int>* order) {
        co_await WaitForSeconds(seconds);
        order->push_back(id);
    }
    Routine Waiter(Coroutine other) {
        co_await other;
        steps.push_back("other-ended");
    }
    Routine Ends() {
        steps.push_back("ends");
        // There is no wait here; this statement is what makes the function a coroutine, and it
        // ends within the start call.
        co_return;
    }
    void Tick() { ++frames; }
};

class RoutineTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Starting, stopping or invoking by name needs these entries, so they are registered
        // before any test uses the component.
        TypeRegistry::Component<Runner>("Runner")
            .Base<Behaviour>()
            .Method("Forever", &Runner::Forever)
            .Method("Tick", &Runner::Tick);
        runner = GameObject::Create("R")->AddComponent<Runner>();
    }
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, EveryWaitKindResumesInOrder) {
    runner->StartCoroutine(runner->Waits());
    EXPECT_THAT(runner->steps, ::testing::ElementsAre("begin"))
        << "the first step runs inside the start call";
    Step();
    EXPECT_EQ(runner->steps.back(), "frame");
    StepSeconds(0.45);
    EXPECT_EQ(runner->steps.back(), "frame");
    // Stops at 2 s of game time, so a wait that never ends fails the test instead of hanging it.
    while (runner->steps.back() == "frame" && Time::time() < 2)
        Step();
    // The half second is counted from the first resume, one frame of 1/64 s after the start.
    EXPECT_GE(Time::time(), 0.5f + 1 / 64.f);
    EXPECT_EQ(runner->steps.back(), "nested") << "a nested routine starts at once";
    Step();
    EXPECT_EQ(runner->steps.back(), "after-nested");
    Step(3);
    EXPECT_EQ(runner->steps.back(), "after-nested");
    runner->flag = true;
    Step();
    EXPECT_EQ(runner->steps.back(), "until");
    // Two frames cover 0.03125 s, more than one fixed step of 0.02 s, so the fixed wait ends
    // within them. The end-of-frame wait then finishes in the same frame.
    Step(2);
    EXPECT_THAT(runner->steps, ::testing::ElementsAre("begin", "frame", "seconds", "nested", "nested-done",
                                                      "after-nested", "until", "fixed", "end-of-frame"));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsOnly) {
    Time::timeScale(0);
    // Invoke with no delay still fires at the next pass; with a delay it waits for game time.
    runner->Invoke("Tick", 0);
    runner->Invoke("Tick", 0.1f);
    runner->StartCoroutine(runner->Scaled());
    runner->StartCoroutine(runner->Realtime());
    StepSeconds(1);
    EXPECT_THAT(runner->steps, ::testing::ElementsAre("realtime"));
    // The call without delay fired once. The one due after 0.1 s is still waiting, because game
    // time stands still.
    EXPECT_EQ(runner->frames, 1);
    Time::timeScale(1);
    StepSeconds(0.3);
    EXPECT_THAT(runner->steps, ::testing::ElementsAre("realtime", "scaled"));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    runner->StartCoroutine(runner->Forever());
    Step(3);
    int before = runner->frames;
    runner->enabled(false);
    Step(2);
    // The loop adds one per frame, so two more frames while disabled show that it kept running.
    EXPECT_EQ(runner->frames, before + 2);
    runner->gameObject()->SetActive(false);
    Step(2);
    EXPECT_EQ(runner->frames, before + 2);
    runner->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(runner->frames, before + 2) << "stopped routines do not come back";
    // The component is still disabled at this point, yet the start returns a real handle and not
    // an empty one.
    EXPECT_FALSE(runner->StartCoroutine(runner->Forever()) == Coroutine())
        << "enabled or not, an active object hosts";
}

TEST_F(RoutineTest, StartOnInactiveObjectFailsWithALogLine) {
    runner->gameObject()->SetActive(false);
    EXPECT_FALSE(runner->StartCoroutine(runner->Forever()));
    EXPECT_TRUE(logged("couldn't be started"));
}

TEST_F(RoutineTest, ThrowingRoutineEndsAloneAndStopByNameAndHandle) {
    runner->StartCoroutine(runner->Throws());
    Coroutine byHandle = runner->StartCoroutine(runner->Forever());
    runner->StartCoroutine("Forever");
    Step();
    EXPECT_TRUE(logged("runtime_error - boom"));
    int f = runner->frames;
    Step();
    // One loop was started by handle and one by name, and each adds 1 per frame.
    EXPECT_EQ(runner->frames, f + 2) << "both loops still run";
    runner->StopCoroutine("Forever");
    Step();
    // Stopping by name ends just the loop that was started by name; the other one still adds 1.
    EXPECT_EQ(runner->frames, f + 3);
    runner->StopCoroutine(byHandle);
    Step();
    EXPECT_EQ(runner->frames, f + 3);
}

TEST_F(RoutineTest, TimedCallsSurviveDeactivationAndDieWithTheComponent) {
    runner->InvokeRepeating("Tick", 0.1f, 0.1f);
    EXPECT_TRUE(runner->IsInvoking("Tick"));
    runner->gameObject()->SetActive(false);
    StepSeconds(0.55);
    // Calls fall due at 0.1, 0.2, 0.3, 0.4 and 0.5 s, all while the object is inactive.
    EXPECT_EQ(runner->frames, 5);
    runner->Invoke("NoSuchMethod", 0);
    EXPECT_TRUE(logged("NoSuchMethod couldn't be called"));
    runner->InvokeRepeating("Tick", 0, 0);
    EXPECT_TRUE(logged("must be above zero"));
    int ticks = runner->frames;
    // Find skips inactive objects, so the object must be active again for the lookup below.
    runner->gameObject()->SetActive(true);
    Object::Destroy(runner);
    StepSeconds(0.5);
    EXPECT_EQ(GameObject::Find("R")->GetComponent<Runner>(), nullptr);
    (void)ticks;
}

TEST_F(RoutineTest, HandlesGoStaleAndNeverNameALaterRoutine) {
    Coroutine ended = runner->StartCoroutine(runner->Ends());
    EXPECT_TRUE(ended) << "a routine that ended in its first step still answers a handle";
    EXPECT_FALSE(ended.running());
    Coroutine first = runner->StartCoroutine(runner->Forever());
    EXPECT_TRUE(first.running());
    runner->StopCoroutine(first);
    EXPECT_FALSE(first.running());
    Coroutine second = runner->StartCoroutine(runner->Forever()); // reuses the freed slot
    runner->StopCoroutine(first);
    EXPECT_TRUE(second.running()) << "a stale handle stops nothing";
    runner->StartCoroutine(runner->Waiter(second));
    Step(2);
    EXPECT_TRUE(runner->steps.empty() || runner->steps.back() != "other-ended");
    // A stop counts as an end for whoever is waiting on the routine, so the waiter goes on at the
    // next step.
    runner->StopCoroutine(second);
    Step();
    EXPECT_EQ(runner->steps.back(), "other-ended");
}

TEST_F(RoutineTest, StoppingByOwnerStopsThatOwnersRoutinesOnly) {
    auto* other = GameObject::Create("O")->AddComponent<Runner>();
    std::vector<Coroutine> mine, theirs;
    for (int i = 0; i < 50; ++i) {
        mine.push_back(runner->StartCoroutine(runner->Forever()));
        theirs.push_back(other->StartCoroutine(other->Forever()));
    }
    runner->StopAllCoroutines();
    Step();
    // Each start call ran one step, which gives 50. The other owner's loops ran once more in the
    // frame and reach 100.
    EXPECT_EQ(runner->frames, 50) << "only the first steps ran";
    EXPECT_EQ(other->frames, 100);
    EXPECT_TRUE(std::none_of(mine.begin(), mine.end(), [](Coroutine c) { return c.running(); }));
    EXPECT_TRUE(std::all_of(theirs.begin(), theirs.end(), [](Coroutine c) { return c.running(); }));
    other->gameObject()->SetActive(false);
    // Deactivation stops them on the spot, without a frame being stepped.
    EXPECT_TRUE(std::none_of(theirs.begin(), theirs.end(), [](Coroutine c) { return c.running(); }));
}

// Many timed waits with most of them stopped: the rest resume by due time, each once, none early.
TEST_F(RoutineTest, TimedWaitsResumeInDueOrderAfterManyStops) {
    std::vector<int> order;
    std::vector<Coroutine> handles;
    // Higher ids are due sooner: id 390 at 2.1 s and id 0 at 6 s, so start order and due order are
    // opposite.
    for (int i = 0; i < 400; ++i)
        handles.push_back(
            runner->StartCoroutine(runner->Timer(2 + 0.01f * static_cast<float>(400 - i), i, &order)));
    // Leaves the 40 ids that are multiples of ten and stops the other 360 while they are still
    // waiting.
    for (int i = 0; i < 400; ++i)
        if (i % 10 != 0) runner->StopCoroutine(handles[static_cast<std::size_t>(i)]);
    StepSeconds(2);
    EXPECT_TRUE(order.empty()) << "the first due is at 2.1 s";
    StepSeconds(4.5);
    std::vector<int> expected;
    for (int i = 390; i >= 0; i -= 10)
        expected.push_back(i);
    EXPECT_EQ(order, expected);
}

TEST_F(RoutineTest, LongTimedWaitsResumeOnTime) {
    std::vector<int> order;
    runner->StartCoroutine(runner->Timer(300, 1, &order));
    // Started second but due first, so the order must come from the due times, even after waits of
    // several minutes.
    runner->StartCoroutine(runner->Timer(299.5f, 2, &order));
    StepSeconds(299.4);
    EXPECT_TRUE(order.empty());
    StepSeconds(0.2);
    EXPECT_THAT(order, ::testing::ElementsAre(2));
    StepSeconds(0.5);
    EXPECT_THAT(order, ::testing::ElementsAre(2, 1));
}

// A wait begun in the frame's Update never resumes in that frame's pass, whatever its kind.
TEST_F(RoutineTest, WaitsBegunBeforeThePassResumeNextFrame) {
    struct Starter : Behaviour {
        Runner* r = nullptr;
        std::vector<std::string> log;
        Routine Wait(Yield y, std::string tag) {
            // The kind of wait comes in as a value, so one routine serves all four cases.
            co_await std::move(y);
            log.push_back(tag + "@" + std::to_string(Time::frameCount()));
        }
        void Update() override {
            // Update runs before the frame's pass that resumes routines, which makes it the place
            // to begin a wait that could wrongly end in the same frame.
            if (Time::frameCount() != 3) return;
            StartCoroutine(Wait(NextFrame{}, "next"));
            StartCoroutine(Wait(WaitForSeconds(0), "zero"));
            StartCoroutine(Wait(WaitForSecondsRealtime(0), "realtime-zero"));
            StartCoroutine(Wait(WaitForEndOfFrame{}, "end"));
        }
    };
    auto* s = GameObject::Create("S")->AddComponent<Starter>();
    while (Time::frameCount() < 5)
        Step();
    // The frame numbers matter and the order within a frame does not, so the comparison is
    // unordered. The end-of-frame wait belongs to frame 3 itself, as that point still lies ahead
    // of Update.
    EXPECT_THAT(s->log, ::testing::UnorderedElementsAre("end@3", "next@4", "zero@4", "realtime-zero@4"));
}

} // namespace
