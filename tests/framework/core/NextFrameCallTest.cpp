/*
 * Exercises the queue that puts actions off to the next frame: posts from other threads, merging
 * of repeated one-time calls, failing actions and actions bound to a destroyed component. A test
 * queues work, advances the engine with Step, then reads captured variables, the pending count or
 * the log. Nothing queued is expected to run before Step.
 */
#include "framework/core/NextFrameCall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

class NextFrameCallTest : public engine::testing::EngineFixture {};

// Two separate methods let the tests bind the same target to different calls, which the one-time
// queue has to tell apart.
class Counter : public engine::Behaviour {
public:
    int a = 0, b = 0;
    void A() { ++a; }
    void B() { ++b; }
};

TEST_F(NextFrameCallTest, PostFromAnotherThreadRunsOnTheMainThreadAtTheNextFrame) {
    KWB::NextFrameCall::StaticAwake(); // the dispatcher exists before other threads post
    const auto mainId = std::this_thread::get_id();
    // A default-constructed id matches no running thread, so it can equal mainId just when the
    // action has really stored it.
    std::thread::id ranOn;
    int runs = 0;
    std::thread poster([&] {
        KWB::NextFrameCall::Add([&] {
            ranOn = std::this_thread::get_id();
            ++runs;
        });
    });
    // Joining first guarantees that the post is complete, so runs still being 0 shows that Add
    // queues the action and does not run it on the posting thread.
    poster.join();
    EXPECT_EQ(runs, 0);
    Step();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, mainId);
    // A further frame shows that an action leaves the queue once it has run.
    Step();
    EXPECT_EQ(runs, 1);
}

// Posts from several threads while frames run: each runs once, on the main thread, in its thread's order,
// including what threads that have ended left behind.
TEST_F(NextFrameCallTest, PostsFromManyThreadsRunOnceEachInPerThreadOrder) {
    KWB::NextFrameCall::StaticAwake();
    constexpr int kThreads = 4, kPosts = 2000;
    const auto mainId = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);
    // This flag and the vectors in seen have no lock: they are touched by the queued actions,
    // which are expected on the main thread, and by the test itself. The counter done is shared
    // between threads and therefore atomic.
    bool offMain = false;
    std::atomic<int> done{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i)
                KWB::NextFrameCall::Add([&, t, i] {
                    offMain = offMain || std::this_thread::get_id() != mainId;
                    seen[static_cast<std::size_t>(t)].push_back(i);
                });
            // Raised after the thread's last post, so a full count means that no further posts
            // will come.
            ++done;
        });
    while (done.load() < kThreads)
        Step();
    for (auto& th : threads)
        th.join();
    // The loop can end with actions posted after its last Step began; this frame runs those.
    Step();
    EXPECT_FALSE(offMain);
    for (const auto& s : seen) {
        ASSERT_EQ(s.size(), static_cast<std::size_t>(kPosts));
        // Looks for a neighbour that is not larger, so both a repeat (5, 5) and a swap (6, 5) are
        // found. Strictly rising values from 0 to 1999, 2000 of them, mean that each post ran
        // exactly once.
        EXPECT_EQ(std::adjacent_find(s.begin(), s.end(), std::greater_equal<>()), s.end())
            << "in order, once each";
    }
    EXPECT_EQ(KWB::NextFrameCall::pendingCount(), 0u);
}

TEST_F(NextFrameCallTest, ActionPostedDuringDispatchRunsOneFrameLater) {
    std::vector<int> frames;
    KWB::NextFrameCall::Add([&] {
        frames.push_back(engine::Time::frameCount());
        KWB::NextFrameCall::Add([&] { frames.push_back(engine::Time::frameCount()); });
    });
    // Two frames are enough for both actions; the third would expose an extra run as a third
    // entry.
    Step(3);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(NextFrameCallTest, OneTimeCallCoalescesBySameTargetAndMethod) {
    auto* c = engine::GameObject::Create("C")->AddComponent<Counter>();
    KWB::NextFrameCall::AddOneTimeCall({c, &Counter::A});
    KWB::NextFrameCall::AddOneTimeCall({c, &Counter::A});
    KWB::NextFrameCall::AddOneTimeCall({c, &Counter::B});
    // Stored in an Action so that the same identity can be passed twice; a lambda written at the
    // call gets a new one.
    auto lambda = KWB::NextFrameCall::Action([c] { ++c->a; });
    KWB::NextFrameCall::AddOneTimeCall(lambda);
    KWB::NextFrameCall::AddOneTimeCall(lambda);          // same identity: coalesced
    KWB::NextFrameCall::AddOneTimeCall([c] { ++c->a; }); // another lambda: its own identity
    EXPECT_TRUE(KWB::NextFrameCall::Contains({c, &Counter::B}));
    // Waiting are A, B, the stored lambda and the inline lambda. Two of the six requests were
    // merged.
    EXPECT_EQ(KWB::NextFrameCall::pendingCount(), 4u);
    Step();
    // One increment comes from A and one from each of the two lambdas.
    EXPECT_EQ(c->a, 3);
    EXPECT_EQ(c->b, 1);
    // Plain Add does not coalesce.
    KWB::NextFrameCall::Add({c, &Counter::B});
    KWB::NextFrameCall::Add({c, &Counter::B});
    Step();
    EXPECT_EQ(c->b, 3);
}

TEST_F(NextFrameCallTest, SavePrefsRequestsGiveOneWaitingSave) {
    KWB::NextFrameCall::SavePrefs();
    KWB::NextFrameCall::SavePrefs();
    KWB::NextFrameCall::SavePrefs();
    EXPECT_EQ(KWB::NextFrameCall::pendingCount(), 1u);
    // Set after the requests and before the frame in which the waiting save runs.
    engine::PlayerPrefs::SetInt("k", 5);
    Step();
    EXPECT_EQ(KWB::NextFrameCall::pendingCount(), 0u);
    EXPECT_TRUE(std::filesystem::exists(engine::PlayerPrefs::file()));
}

TEST_F(NextFrameCallTest, ThrowingActionIsLoggedAndTheNextOneRuns) {
    bool second = false;
    KWB::NextFrameCall::Add([] { throw std::runtime_error("boom"); });
    KWB::NextFrameCall::Add([&] { second = true; });
    KWB::NextFrameCall::Add(nullptr);
    // The null action is reported by Add itself, before any frame runs.
    EXPECT_TRUE(logged("NextFrameCall Add empty Action"));
    Step();
    EXPECT_TRUE(second);
    EXPECT_TRUE(logged("NextFramecall runtime_error - boom"));
    bool stack = false;
    // The prefix has a lower-case c in "call", so the line about the empty action, spelled
    // "NextFrameCall", does not match it.
    for (auto& l : logLines())
        if (l.text.rfind("NextFramecall ", 0) == 0) stack = l.stack.ends_with("^^^");
    EXPECT_TRUE(stack);
}

TEST_F(NextFrameCallTest, ActionOfADestroyedComponentIsSkipped) {
    auto* c = engine::GameObject::Create("C")->AddComponent<Counter>();
    Step(); // Start has run
    KWB::NextFrameCall::Add({c, &Counter::A});
    // Frees the component at once while the queue still holds a call bound to it.
    engine::Object::DestroyImmediate(c->gameObject());
    Step(); // would touch freed memory if it ran
    // The counter can no longer be read, so reaching this point is the result.
    SUCCEED();
}

} // namespace
