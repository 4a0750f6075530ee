/*
 * Exercises an event whose handlers may throw, or add and remove handlers, while it is being
 * raised. The handlers write a tag into a vector, so comparing the vector shows which ones ran,
 * how often and in what order.
 */
#include "framework/core/SafeEvent.h"

#include "engine/testing/EngineFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class SafeEventTest : public engine::testing::EngineFixture {};

using Ev = KWB::SafeEvent<void(int)>;

TEST_F(SafeEventTest, ThrowingHandlerIsCalledOnceAndDroppedOthersGoOn) {
    Ev ev;
    std::vector<std::string> calls;
    ev += [&](int) { calls.push_back("a"); };
    ev += [&](int) {
        calls.push_back("bad");
        throw std::logic_error("nope");
    };
    ev += [&](int) { calls.push_back("c"); };
    ev.Invoke(1);
    ev.Invoke(2);
    // The second raise goes from "a" straight to "c": the throwing handler was removed after its
    // first failure, which is also why its error is logged once.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "bad", "c", "a", "c"}));
    EXPECT_EQ(ev.Count(), 2);
    EXPECT_EQ(countLogged("SafeEvent logic_error - nope"), 1);
}

TEST_F(SafeEventTest, NoDuplicatesAndRemovalByEquality) {
    Ev ev;
    int n = 0;
    // A named Handler keeps its identity when passed repeatedly, so the second += is recognised as
    // a duplicate and -= can find the entry.
    Ev::Handler h([&](int v) { n += v; });
    ev += h;
    ev += h;
    EXPECT_EQ(ev.Count(), 1);
    ev.Invoke(3);
    // 3 and not 6, so the doubled handler was called once.
    EXPECT_EQ(n, 3);
    ev -= h;
    EXPECT_FALSE(ev);
    ev += nullptr;
    EXPECT_EQ(ev.Count(), 0);
}

TEST_F(SafeEventTest, HandlerRemovingAnotherDuringTheRaise) {
    Ev ev;
    std::vector<std::string> calls;
    Ev::Handler b([&](int) { calls.push_back("b"); });
    Ev::Handler c([&](int) { calls.push_back("c"); });
    ev += [&](int) {
        calls.push_back("a");
        ev -= b; // the entry the walk would take next
    };
    ev += b;
    ev += c;
    ev.Invoke(0);
    // The removed handler is passed over and the walk still reaches the one behind it.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(ev.Count(), 2);
}

TEST_F(SafeEventTest, HandlersAddedOrRemovedDuringTheRaise) {
    // Added by a middle entry: runs in the same pass. Added by the entry that was last: waits for the next
    // pass.
    for (bool byLast : {false, true}) {
        Ev ev;
        std::vector<std::string> calls;
        bool added = false;
        // The entry named "last" stays subscribed and calls this in both raises; the flag keeps
        // the second raise from adding another handler.
        auto add = [&] {
            if (added) return;
            added = true;
            ev += Ev::Handler([&](int) { calls.push_back("new"); });
        };
        // Declared before it is assigned so that the lambda can refer to its own handler and
        // remove it.
        Ev::Handler self;
        self = Ev::Handler([&](int) {
            calls.push_back("first");
            ev -= self; // removing itself is safe
            if (!byLast) add();
        });
        ev += self;
        ev += [&](int) {
            calls.push_back("last");
            if (byLast) add();
        };
        // "first" removes itself in either case. When it adds the new handler, "last" is still
        // ahead and the walk reaches the new entry; when "last" adds it, the walk finishes without
        // it.
        ev.Invoke(0);
        if (byLast)
            EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
        else
            EXPECT_EQ(calls, (std::vector<std::string>{"first", "last", "new"}));
        calls.clear();
        ev.Invoke(0);
        // Both cases end with the same two handlers, so the timing of the addition affects just
        // the first raise.
        EXPECT_EQ(calls, (std::vector<std::string>{"last", "new"})) << byLast;
    }
}

TEST_F(SafeEventTest, InvokeAndClearRunsOnceAndKeepsHandlersAddedMeanwhile) {
    Ev ev;
    std::vector<std::string> calls;
    ev += [&](int) {
        calls.push_back("a");
        // Added while the event is being raised and cleared: it does not run in this pass, but it
        // must not be cleared with the others.
        ev += Ev::Handler([&](int) { calls.push_back("late"); });
    };
    ev += [&](int) {
        calls.push_back("bad");
        throw std::runtime_error("x");
    };
    ev += [&](int) { calls.push_back("c"); };
    ev.InvokeAndClear(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "bad", "c"}));
    // The one left is "late"; the three original handlers are gone, whether they threw or not.
    EXPECT_EQ(ev.Count(), 1);
    calls.clear();
    ev.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

} // namespace
