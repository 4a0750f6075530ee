// The step kinds: their animations, timing, pause, paths and listeners.
#include "TutorialFixture.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/tutorial/Clean.h"
#include "framework/tutorial/DoubleTap.h"
#include "framework/tutorial/Drag.h"
#include "framework/tutorial/DragNDrop.h"
#include "framework/tutorial/Point.h"
#include "framework/tutorial/Shake.h"
#include "framework/tutorial/Swipe.h"
#include "framework/tutorial/Tap.h"
#include "framework/tutorial/TapNHold.h"
#include "framework/tutorial/Twist.h"
#include "framework/tutorial/Wipe.h"
#include "framework/tutorial/Zoom.h"

namespace {

using engine::Vector3;
using KWB_Tutorials::Directions;
using KWB_Tutorials::FingerUtils;

// Adds targets in the scene for the steps that are built from a transform instead of a fixed
// position.
class PrimitivesTest : public TutorialFixture {
protected:
    engine::Transform* place(Vector3 p) {
        auto* g = engine::GameObject::Create("Place");
        g->transform()->position(p);
        return g->transform();
    }
};

TEST_F(PrimitivesTest, EachKindPlaysItsAnimation) {
    struct Case {
        StepPtr step;
        const char* animation;
    };
    // The rows differ by kind or by constructor argument: the flag on Tap picks the scaling
    // variant, a direction or type picks the suffix. Drag opens with the held finger, while
    // DragNDrop first shows the press.
    const Case cases[] = {
        {std::make_shared<Tap>(Vector3{}), "Tap"},
        {std::make_shared<Tap>(Vector3{}, true), "Tap_Scaling"},
        {std::make_shared<DoubleTap>(Vector3{}, true), "Double_Tap"},
        {std::make_shared<Clean>(Vector3{}), "Clean"},
        {std::make_shared<Shake>(Vector3{}), "Shake"},
        {std::make_shared<Wipe>(Vector3{}), "Wipe"},
        {std::make_shared<Point>(Vector3{}), "Point_Right"}, // right unless told
        {std::make_shared<Point>(place({}), Directions::Up), "Point_Up"},
        {std::make_shared<Twist>(Vector3{}, RotationType::CounterClockWise), "Twist_CounterClockWise"},
        {std::make_shared<Zoom>(Vector3{}, ZoomType::Out), "Zoom_Out"},
        {std::make_shared<TapNHold>(Vector3{}), "Tap_Down"},
        {std::make_shared<Swipe>(Vector3{}, Directions::Left), "Swipe_Left"},
        {std::make_shared<Drag>(Vector3{}, Vector3{1, 0, 0}, 1.f), "Tap_Down_Idle"},
        {std::make_shared<DragNDrop>(Vector3{}, Vector3{1, 0, 0}, 1.f), "Tap_Down"},
    };
    for (const Case& c : cases) {
        Tutorial t(c.step);
        t.Play();
        // Read one frame after Play, so this is the animation a step opens with. DragNDrop, for
        // one, has later phases with other names.
        Step();
        EXPECT_EQ(Playing(t.finger.get()), c.animation);
        t.Stop();
    }
    // Checked once after the loop, for what was logged over all the rows.
    EXPECT_FALSE(logged("not found"));
}

TEST_F(PrimitivesTest, IntervalSwipePicksTheStationaryAnimationByTheLongerAxis) {
    struct Case {
        Vector3 end;
        const char* animation;
    };
    // The sign of the longer axis gives the direction. For (1, -3), 3 beats 1, so the swipe is
    // vertical and the minus makes it Down. The tie (2, 2) goes to the horizontal axis, hence
    // Right.
    const Case cases[] = {
        {{3, 1, 0}, "Swipe_Right_Stationary"}, {{1, -3, 0}, "Swipe_Down_Stationary"},
        {{2, 2, 0}, "Swipe_Right_Stationary"}, {{-3, 1, 0}, "Swipe_Left_Stationary"},
        {{1, 3, 0}, "Swipe_Up_Stationary"},
    };
    for (const Case& c : cases) {
        auto swipe = std::make_shared<Swipe>(Vector3{}, c.end);
        Tutorial t(swipe);
        t.Play();
        Step();
        EXPECT_EQ(Playing(t.finger.get()), c.animation) << c.end.x << "," << c.end.y;
        // Half the animation's length lands in the middle of the movement. The swipe starts at the
        // origin, so the magnitude of the position is the distance covered so far.
        StepSeconds(FingerUtils::SWIPE_ANIM_LEENGTH * 0.5);
        EXPECT_GT(t.finger->transform()->position().magnitude(), 0.1f); // it moves toward the end
        t.Stop();
    }
}

TEST_F(PrimitivesTest, DelayShowsTheFingerAtOnceAndRunsTheListenersLater) {
    auto tap = std::make_shared<Tap>(Vector3{2, 1, 0});
    int started = 0;
    // Endless loops keep the tap from finishing while the delay is being measured.
    tap->SetDelay(1).SetLoops(-1).OnStart([&] { ++started; });
    Tutorial t(tap);
    t.Play();
    // No frame has run yet: Play itself must show and place the finger, without waiting for the
    // delay.
    EXPECT_TRUE(Shown(t.finger.get()));
    EXPECT_EQ(t.finger->transform()->position(), (Vector3{2, 1, 0}));
    Step();
    EXPECT_EQ(Playing(t.finger.get()), "Tap");
    // One frame plus 0.9 s is still short of the 1 s delay. The next 0.2 s crosses it, and the
    // listener must then have run exactly once.
    StepSeconds(0.9);
    EXPECT_EQ(started, 0);
    StepSeconds(0.2);
    EXPECT_EQ(started, 1);
}

TEST_F(PrimitivesTest, PauseFreezesTheTapFingerButItsTimeRunsWhileASwipeStops) {
    auto tap = std::make_shared<Tap>(Vector3{});
    // Both steps loop without end, so a stopped clock can't be confused with a step that is over.
    tap->SetLoops(-1);
    Tutorial tapTutorial(tap);
    auto swipe = std::make_shared<Swipe>(Vector3{}, Vector3{3, 0, 0});
    swipe->SetLoops(-1);
    Tutorial swipeTutorial(swipe);
    tapTutorial.Play();
    swipeTutorial.Play();
    StepSeconds(0.25);
    tapTutorial.Pause();
    swipeTutorial.Pause();
    EXPECT_FALSE(tapTutorial.IsPlaying());
    // Taken after Pause and before more frames run, so a later difference is time that passed
    // during the pause.
    const float tapAt = tap->tween.elapsed(), swipeAt = swipe->tween.elapsed();
    const Vector3 swipePos = swipeTutorial.finger->transform()->position();
    StepSeconds(0.25);
    EXPECT_EQ(tapTutorial.finger->skeleton.get()->timeScale(), 0.f);
    EXPECT_EQ(swipeTutorial.finger->skeleton.get()->timeScale(), 0.f);
    // The margin of 0.2 out of 0.25 s allows for frame rounding. The swipe's tween gets no time at
    // all, so its elapsed time and position can be compared exactly.
    EXPECT_GT(tap->tween.elapsed(), tapAt + 0.2f);
    EXPECT_EQ(swipe->tween.elapsed(), swipeAt);
    EXPECT_EQ(swipeTutorial.finger->transform()->position(), swipePos);
    tapTutorial.Play(); // from the first step again, at full speed
    // Pause left the skeleton's time scale at 0. Play has to put it back to 1, or the finger would
    // replay as a still picture.
    EXPECT_EQ(tapTutorial.finger->skeleton.get()->timeScale(), 1.f);
}

TEST_F(PrimitivesTest, TapNHoldWithoutADurationHoldsAThousandSeconds) {
    auto hold = std::make_shared<TapNHold>(Vector3{});
    auto timed = std::make_shared<TapNHold>(Vector3{}, 2.f);
    Tutorial a(hold), b(timed);
    a.Play();
    b.Play();
    // The open hold is a finite tween with a very long duration, not an endless one. Pinning the
    // constant to 1000 keeps a change of it from passing unnoticed.
    EXPECT_FLOAT_EQ(hold->tween.duration(), FingerUtils::INFINITY_);
    EXPECT_FLOAT_EQ(FingerUtils::INFINITY_, 1000.f);
    EXPECT_FLOAT_EQ(timed->tween.duration(), 2.f);
    StepSeconds(1);
    EXPECT_EQ(Playing(a.finger.get()), "Tap_Down_Idle"); // after the press, the hold repeats
}

TEST_F(PrimitivesTest, DragKeepsThePositionsItWasBuiltWith) {
    engine::Transform* a = place({0, 0, 0});
    engine::Transform* b = place({2, 0, 0});
    engine::Transform* c = place({2, 2, 0});
    auto drag = std::make_shared<Drag>(std::vector<engine::Transform*>{a, b, c}, 1.f);
    // The transforms move after the step is built. The old points must remain, which shows that
    // the step copied positions and doesn't read the transforms again at Play.
    a->position({-5, -5, 0});
    c->position({9, 9, 0});
    EXPECT_EQ(drag->dragPositions, (std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}));
    Tutorial t(drag);
    t.Play();
    EXPECT_EQ(t.finger->transform()->position(), (Vector3{0, 0, 0}));
    // The two legs are 2 units long each, 4 units in 1 s. After 0.5 s the finger has covered 2
    // units and stands at the corner (2, 0).
    StepSeconds(0.5);
    Vector3 mid = t.finger->transform()->position();
    EXPECT_NEAR(mid.x, 2.f, 0.05f);
    EXPECT_NEAR(mid.y, 0.f, 0.05f);
}

TEST_F(PrimitivesTest, DragNDropRunsWaypointListenersAndItsCycleRestartsThePress) {
    auto dnd = std::make_shared<DragNDrop>(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 1.f,
                                           engine::tween::PathType::Linear);
    int waypoints = 0, completed = 0;
    dnd->SetLoops(2).OnWayPointChange([&] { ++waypoints; }).OnComplete([&] { ++completed; });
    // The extra tap gives the tutorial somewhere to go, so the end of the drag's last cycle shows
    // as index 1.
    Tutorial t(std::vector<StepPtr>{dnd, std::make_shared<Tap>(Vector3{})});
    t.Play();
    const float press = FingerUtils::TAP_DOWN_ANIM_LENGTH;
    StepSeconds(press * 0.5);
    EXPECT_EQ(waypoints, 0); // still pressing
    // The rest of the press and the 1 s drag, with 0.1 s to spare. Three reports for three points
    // means that the starting point counts as well.
    StepSeconds(press * 0.5 + 1.1);
    EXPECT_EQ(waypoints, 3);
    EXPECT_EQ(Playing(t.finger.get()), "Tap_Up"); // the drag ended
    StepSeconds(press + 0.05);
    EXPECT_EQ(Playing(t.finger.get()), "Tap_Down"); // the next cycle presses again
    // The second cycle in full: press, drag, release. Its three points bring the count to 6, while
    // OnComplete runs once after both cycles and not once per cycle.
    StepSeconds(press + 1.1 + press);
    EXPECT_EQ(waypoints, 6);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Current(t), 1);
}

TEST_F(PrimitivesTest, DragNDropStoppedOrKilledMidwayCompletesNothingAndCompleteRunsOnce) {
    auto dnd = std::make_shared<DragNDrop>(Vector3{}, Vector3{2, 0, 0}, 1.f);
    int completed = 0, loops = 0;
    dnd->OnComplete([&] { ++completed; });
    Tutorial t(std::vector<StepPtr>{dnd, std::make_shared<Tap>(Vector3{})});
    t.SetLoops(1).OnComplete([&] { ++loops; });
    t.Play();
    // The press is over and about 0.3 s of the 1 s drag has run, so Stop hits the step in the
    // middle of its path.
    StepSeconds(FingerUtils::TAP_DOWN_ANIM_LENGTH + 0.3);
    t.Stop();
    // Longer than the rest of the drag and its release, so a tween that outlived Stop would have
    // reported by now.
    StepSeconds(3);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(loops, 0);
    EXPECT_EQ(Current(t), 0);

    t.Play();
    StepSeconds(0.3);
    t.Play(); // a replay kills the step first
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Current(t), 0);
    // Complete takes effect inside the call: the listener runs and the tutorial moves to the tap
    // with no frame in between.
    dnd->Complete();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Current(t), 1);
}

TEST_F(PrimitivesTest, ShakeFollowsItsParentWhilePlaying) {
    engine::Transform* target = place({1, 1, 0});
    auto shake = std::make_shared<Shake>(target);
    shake->SetLoops(-1).SetParent(target);
    Tutorial t(shake);
    t.Play();
    Step();
    // The target moves while the shake plays, and one frame is enough for the finger to be exactly
    // on it again.
    target->position({4, -2, 0});
    Step();
    EXPECT_EQ(t.finger->transform()->position(), (Vector3{4, -2, 0}));
    EXPECT_EQ(t.finger->transform()->parent(), nullptr); // follows, not a child
}

TEST_F(PrimitivesTest, ZoomAndTwistPutTheFingerUnderTheirParent) {
    engine::Transform* holder = place({3, 0, 0});
    auto zoom = std::make_shared<Zoom>(holder, ZoomType::In);
    zoom->SetParent(holder);
    Tutorial t(zoom);
    t.Play();
    EXPECT_EQ(t.finger->transform()->parent(), holder);
    // The holder stands at x = 3 and the finger must too. Adding the holder's offset a second time
    // under the new parent would give 6.
    EXPECT_EQ(t.finger->transform()->position(), (Vector3{3, 0, 0}));
}

TEST_F(PrimitivesTest, SetSkeletalAnimationPlaysThePairThenRepeatsTheSecond) {
    Tutorial t(std::make_shared<Tap>(Vector3{}));
    engine::SkeletonAnimation* anim = t.finger->skeleton.get();
    // The tutorial is never played here, so the finger has to be shown by hand before its skeleton
    // can be tried alone.
    t.finger->Show();
    FingerUtils::SetSkeletalAnimation(anim, "Tap_Down", "Tap_Down_Idle", false, 0, 0, true);
    auto first = anim->animationState().GetCurrent(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->animationName(), "Tap_Down");
    EXPECT_FALSE(first->loop());
    StepSeconds(FingerUtils::TAP_DOWN_ANIM_LENGTH + 0.05);
    // Fetched again because track 0 has moved on to another entry once the first animation's
    // length has passed.
    auto second = anim->animationState().GetCurrent(0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->animationName(), "Tap_Down_Idle");
    EXPECT_TRUE(second->loop());
    StepSeconds(3);
    EXPECT_EQ(Playing(t.finger.get()), "Tap_Down_Idle");

    // Cleared first, so the message found below can come from the null call alone. That call must
    // log and return, not crash.
    clearLog();
    FingerUtils::SetSkeletalAnimation(nullptr, "Tap");
    EXPECT_TRUE(logged("SetAnimation: Anim is null"));
}

TEST_F(PrimitivesTest, LengthsComeFromTheSkeletonDataAndShuffleKeepsTheElements) {
    const engine::SkeletonData* data = PrefabData();
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(FingerUtils::TAP_ANIM_LENGTH, data->FindAnimation("Tap")->duration);
    EXPECT_FLOAT_EQ(FingerUtils::SWIPE_ANIM_LEENGTH, data->FindAnimation("Swipe_Up")->duration);
    EXPECT_GT(FingerUtils::TAP_DOWN_ANIM_LENGTH, 0.f);
    for (const auto& name : engine::EnumValues<KWB_Tutorials::FingerAnimations>()) {
        // None has no animation to look up. The other enum names must equal names in the skeleton
        // data letter for letter, since the name itself is the key.
        if (name == KWB_Tutorials::FingerAnimations::None) continue;
        EXPECT_NE(data->FindAnimation(engine::EnumName(name)), nullptr) << engine::EnumName(name);
    }
    EXPECT_NE(data->FindAnimation("Twist_CounterClockWise"), nullptr);

    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    auto shuffled = FingerUtils::Shuffle(list);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Sorting removes the order, so the check is for the same elements and holds even if the
    // shuffle happens to return them unmoved.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, list);
}

} // namespace
