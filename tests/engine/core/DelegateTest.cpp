/*
 * Checks how bound delegates compare and how an event removes and raises its handlers. Listener
 * writes a number for each call into a vector owned by the test, so the vector shows which
 * handlers ran, in what order and with which value.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>

using namespace engine;

namespace {

class Listener : public Behaviour {
public:
    std::vector<int>* out = nullptr;
    int id = 0;
    // With id 1, the value 5 becomes 105, while Other turns it into -5, so the number tells which
    // method ran.
    void OnValue(int v) { out->push_back(id * 100 + v); }
    void Other(int v) { out->push_back(-v); }
};

class DelegateTest : public engine::testing::EngineFixture {};

TEST_F(DelegateTest, BoundDelegatesCompareByTargetAndMethod) {
    auto* a = GameObject::Create("A")->AddComponent<Listener>();
    auto* b = GameObject::Create("B")->AddComponent<Listener>();
    using D = Delegate<void(int)>;
    EXPECT_EQ(D(a, &Listener::OnValue), D(a, &Listener::OnValue));
    EXPECT_FALSE(D(a, &Listener::OnValue) == D(b, &Listener::OnValue));
    EXPECT_FALSE(D(a, &Listener::OnValue) == D(a, &Listener::Other));
    D lambda([](int) {});
    D copy = lambda;
    EXPECT_EQ(lambda, copy);
    // Two lambdas with the same text have different closure types, so a copy is equal and a
    // lookalike is not.
    EXPECT_FALSE(lambda == D([](int) {}));
}

TEST_F(DelegateTest, EventRemovesTheLastEqualHandlerAndRaisesOnASnapshot) {
    std::vector<int> out;
    auto* a = GameObject::Create("A")->AddComponent<Listener>();
    a->out = &out;
    a->id = 1;
    Event<int> ev;
    ev += Delegate<void(int)>(a, &Listener::OnValue);
    ev += Delegate<void(int)>(a, &Listener::Other);
    ev += Delegate<void(int)>(a, &Listener::OnValue);
    // The list is OnValue, Other, OnValue. Without the last it gives 105, -5; without the first it
    // would give -5, 105.
    ev -= Delegate<void(int)>(a, &Listener::OnValue);
    ev.Raise(5);
    EXPECT_THAT(out, ::testing::ElementsAre(105, -5));
    // A handler added during a raise waits for the next raise.
    out.clear();
    Event<int> ev2;
    ev2 += [&](int v) {
        out.push_back(v);
        ev2 += [&](int w) { out.push_back(w + 1000); };
    };
    ev2.Raise(1);
    EXPECT_THAT(out, ::testing::ElementsAre(1));
}

TEST_F(DelegateTest, HandlersOfDestroyedComponentsAreSkippedAndAThrowStopsTheRaise) {
    std::vector<int> out;
    auto* a = GameObject::Create("A")->AddComponent<Listener>();
    a->out = &out;
    Event<int> ev;
    ev += Delegate<void(int)>(a, &Listener::OnValue);
    Object::Destroy(a->gameObject());
    Step();
    ev.Raise(3);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(ev.count(), 0u);
    ev += [](int) { throw std::runtime_error("stop"); };
    // Added after the throwing handler, so the raise never reaches it and out stays empty.
    ev += [&](int v) { out.push_back(v); };
    EXPECT_THROW(ev.Raise(4), std::runtime_error);
    EXPECT_TRUE(out.empty());
}

} // namespace
