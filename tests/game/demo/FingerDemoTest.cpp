// The demonstration scene of the hint finger: 22 steps over the scene's points, walked through by presses.
#include "game/demo/Test.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineFixture.h"
#include "framework/tutorial/Drag.h"
#include "framework/tutorial/Shake.h"
#include "framework/tutorial/Swipe.h"

#include <set>

namespace {

class FingerDemoTest : public engine::testing::EngineFixture {
protected:
    ::Test* demo() {
        engine::SceneManager::LoadScene("FingerDemo");
        Step(2);
        auto* g = engine::GameObject::Find("FingerDemo");
        return g ? g->GetComponent<::Test>() : nullptr;
    }
    static int Current(const KWB_Tutorials::FingerTutorial& t) {
        for (std::size_t i = 0; i < t.primitiveList.size(); ++i)
            if (t.primitiveList[i] == t.activePrimitive) return static_cast<int>(i);
        return -1;
    }
    void press(int button) {
        engine::Input::FeedMouseButton(button, true);
        Step();
        engine::Input::FeedMouseButton(button, false);
        Step(3);
    }
};

TEST_F(FingerDemoTest, BuildsTheTwentyTwoStepsInOrderAndPlaysAtOnce) {
    ::Test* test = demo();
    ASSERT_NE(test, nullptr);
    ASSERT_NE(test->finger, nullptr);
    const auto& steps = test->finger->primitiveList;
    ASSERT_EQ(steps.size(), 22u);
    EXPECT_TRUE(test->finger->IsPlaying());
    EXPECT_EQ(Current(*test->finger), 0);
    EXPECT_EQ(test->finger->loops, 1000);
    EXPECT_EQ(steps[5], steps[8]); // the swipe of step 6 again
    EXPECT_NE(dynamic_cast<Drag*>(steps[2].get()), nullptr);
    EXPECT_EQ(steps[2]->loops, 3);
    EXPECT_EQ(steps[1]->loopType, engine::tween::LoopType::Yoyo);
    auto* swipe = dynamic_cast<Swipe*>(steps[5].get());
    ASSERT_NE(swipe, nullptr);
    EXPECT_EQ(swipe->swipeType, Swipe::SwipeType::Interval);
    auto* shake = dynamic_cast<Shake*>(steps[14].get());
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(shake->parent.get(), test->array[0].get());
    EXPECT_EQ(steps[20]->loops, 5);
}

TEST_F(FingerDemoTest, SecondaryPressesWalkThroughEveryStepWithoutAMissingAnimation) {
    ::Test* test = demo();
    ASSERT_NE(test, nullptr);
    std::vector<int> walk;
    for (int i = 0; i < 23; ++i) {
        press(1);
        walk.push_back(Current(*test->finger));
    }
    // One step per press; the ninth place holds the swipe of the sixth (found at 5), then round again.
    std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 5};
    for (int i = 9; i < 22; ++i)
        expected.push_back(i);
    expected.push_back(0);
    expected.push_back(1);
    EXPECT_EQ(walk, expected);
    EXPECT_TRUE(test->finger->IsPlaying());
    EXPECT_FALSE(logged("not found"));
}

TEST_F(FingerDemoTest, TapsWalkThroughEveryStepAndLeaveTheFingerShown) {
    ::Test* test = demo();
    ASSERT_NE(test, nullptr);
    KWB_Tutorials::Finger* finger = test->finger->finger.get();
    ASSERT_NE(finger, nullptr);
    std::set<const KWB_Tutorials::TutorialPrimitiveBase*> started;
    for (const auto& step : test->finger->primitiveList)
        step->OnStart([&started, p = step.get()] { started.insert(p); });
    // A tap is a touch in two frames: the first hides the finger and moves on, the second shows it again
    // and moves on once more.
    for (int i = 0; i < 12; ++i) {
        press(0);
        EXPECT_TRUE(test->finger->IsPlaying());
        EXPECT_TRUE(finger->gameObject()->activeSelf());
    }
    EXPECT_EQ(started.size(), 21u); // every step (the one listed twice counts once)
    EXPECT_FALSE(logged("not found"));
}

} // namespace
