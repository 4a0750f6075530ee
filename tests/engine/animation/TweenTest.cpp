/*
 * Runs tweens, sequences, paths, shakes and coroutine waits against a stepped engine clock and
 * checks the values, handles and callbacks that come out. A test creates tweens, chains options on
 * the returned handles, then calls Step, which advances the engine by whole 1/64 s frames; the
 * tweened values move during those steps. FloatTo tweens share the fixture's value field, so a
 * second one in the same test starts from wherever the first left it. The frame length is a power
 * of two, so times such as 0.25 s or 0.75 s fall exactly on a frame and the checks can sit right
 * on a boundary.
 */
#include "engine/animation/Sequence.h"
#include "engine/animation/TransformTweens.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::tween;

namespace {

// One frame is 1/64 s; 64 frames are one second exactly.
constexpr int kSecond = 64;

// GoogleTest builds a new fixture object for each test, so value starts at 0 in every one of them.
class TweenTest : public engine::testing::EngineFixture {
protected:
    float value = 0;
    // Both lambdas capture this: the tween reads its start through the first and writes through
    // the second. Such a tween must not be stepped once the fixture is gone, and two of them
    // running together write to the same field.
    Tween FloatTo(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

// t is progress from 0 to 1, not seconds. The expected result may leave that range, since the back
// and elastic curves undershoot or overshoot.
struct EaseCase {
    Ease ease;
    float t, expected;
};

TEST(EaseTable, ValuesAtChosenPoints) {
    // The in-out rows sample both halves, because each half has its own formula. InOutQuad at 0.25
    // is 2 * 0.25^2 = 0.125 and at 0.75 mirrors to 1 - 0.125 = 0.875; InOutQuint at 0.25 is 16 *
    // 0.25^5 = 0.015625.
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},           {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},           {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},       {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},         {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InOutQuint, 0.75f, 0.984375f},   {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},      {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InCirc, 0.5f, 0.1339746f},       {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f},      {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},          {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::OutElastic, 0.5f, 1.015625f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.25f, 0.4726563f},   {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InOutBounce, 0.75f, 0.8828125f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << EnumName(c.ease) << " at " << c.t;
    // Walking the enum itself gives a newly added ease its end point checks without a table row. A
    // float comparison with 0 tolerates practically no rounding residue, so a curve has to hit its
    // start exactly.
    for (Ease e : EnumValues<Ease>()) {
        EXPECT_FLOAT_EQ(Evaluate(e, 0), 0) << EnumName(e);
        EXPECT_FLOAT_EQ(Evaluate(e, 1), 1) << EnumName(e);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheStartValueIsReadWhenTheTweenStarts) {
    FloatTo(1, 1);
    value = 0.5f; // changed before the first pass: the tween starts from here
    Step(kSecond / 2);
    // OutQuad at half time is 0.75 of the way, and the way left from 0.5 is 0.5, which gives
    // 0.875. A start value captured at creation, when the field was still 0, would give 0.75
    // instead.
    EXPECT_NEAR(value, 0.5f + 0.5f * 0.75f, 1e-5f);
    Step(kSecond / 2);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

struct LoopCase {
    LoopType type;
    int loops;
    float expectedEnd;
};

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
    // Yoyo ends at the start after an even number of loops and at the target after an odd one.
    // Incremental moves the range on by its own length each loop: 0 to 1, 1 to 2, 2 to 3.
    const LoopCase cases[] = {{LoopType::Restart, 2, 1.f},
                              {LoopType::Yoyo, 2, 0.f},
                              {LoopType::Yoyo, 3, 1.f},
                              {LoopType::Incremental, 3, 3.f}};
    for (const auto& c : cases) {
        // The reset has to come before the Step below, because the tween reads its start on its
        // first pass; without it the second case would start from 1.
        value = 0;
        int steps = 0, completes = 0;
        FloatTo(1, 0.25f)
            .WithEase(Ease::Linear)
            .WithLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        // The longest case takes 3 * 0.25 = 0.75 s, so 2 s leaves plenty of frames in which a
        // finished tween could wrongly call back again.
        Step(kSecond * 2);
        EXPECT_FLOAT_EQ(value, c.expectedEnd) << c.loops;
        // The last loop counts as a step too, so the step callback runs as often as there are
        // loops, beside the single completion.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, YoyoComesBackHalfWayThroughAndEndlessNeverCompletes) {
    bool completed = false;
    // A loop count of -1 means endless.
    Tween t = FloatTo(1, 0.5f).WithEase(Ease::Linear).WithLoops(-1, LoopType::Yoyo).OnComplete([&] {
        completed = true;
    });
    Step(kSecond / 2 + kSecond / 4); // 0.75 s: half way back
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    Step(kSecond * 10);
    EXPECT_TRUE(t.isActive());
    t.Complete(); // no effect on endless tweens
    EXPECT_TRUE(t.isActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillIsNotCompleting) {
    std::vector<std::string> calls;
    // The handle is taken by value, yet callbacks set on the copy belong to the same tween. The
    // name is captured by value because the callbacks run after track has returned; calls outlives
    // them and is captured by reference.
    auto track = [&](Tween t, const std::string& name) {
        t.OnComplete([&calls, name] { calls.push_back(name + ":complete"); }).OnKill([&calls, name] {
            calls.push_back(name + ":kill");
        });
        return t;
    };
    Tween killed = track(FloatTo(1, 1), "a");
    Step(kSecond / 4);
    // A plain Kill leaves the value where the last frame put it, neither rewound nor moved to the
    // end.
    float before = value;
    killed.Kill();
    Step(kSecond);
    EXPECT_FLOAT_EQ(value, before);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:kill"}));

    calls.clear();
    Tween completed = track(FloatTo(5, 1), "b");
    // Kill(true) finishes first: without a single Step the value jumps to 5, then the complete
    // callback runs, then the kill callback.
    completed.Kill(true);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:complete", "b:kill"}));

    calls.clear();
    track(FloatTo(7, 0.25f), "c");
    Step(kSecond);
    // Running out naturally gives the same pair in the same order, so OnKill also serves as the
    // hook for a normal end.
    EXPECT_EQ(calls, (std::vector<std::string>{"c:complete", "c:kill"}));

    // A handle kept after the end is inert.
    EXPECT_FALSE(completed.isActive());
    EXPECT_TRUE(completed.isComplete());
    completed.Kill();
    completed.OnComplete([&] { calls.push_back("late"); }).Play();
    Step(2);
    // The two entries are those of "c" from above: neither the second Kill nor the callback
    // attached late to the ended tween has added one.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenTest, KillByIdByTargetAndAll) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Tween ta = Move(a->transform(), {5, 0, 0}, 1);
    Tween tb = Move(b->transform(), {5, 0, 0}, 1);
    // An id is a tag, not a unique key. Two tweens of different kinds carry 7, and one Kill(7)
    // ends both and returns 2.
    Tween t7 = FloatTo(1, 1).WithId(7);
    Tween t7b = Tweens::DelayedCall(1, [] {}).WithId(7);
    Tween t8 = FloatTo(1, 1).WithId(8);
    Tween call = Tweens::DelayedCall(0.5f, [] {});

    EXPECT_EQ(Tweens::Kill(7), 2);
    EXPECT_FALSE(t7.isActive());
    EXPECT_FALSE(t7b.isActive());
    EXPECT_TRUE(t8.isActive());

    EXPECT_EQ(Tweens::KillTarget(a->transform()), 1);
    EXPECT_FALSE(ta.isActive());
    EXPECT_TRUE(tb.isActive());
    EXPECT_TRUE(Tweens::IsTweening(b->transform()));

    EXPECT_EQ(Tweens::KillAll(), 3); // tb, t8 and the delayed call
    EXPECT_FALSE(call.isActive());
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, PauseAllAndPlayAllWithThePausedList) {
    Tween early = FloatTo(1, 1);
    early.Pause();
    Tween other = Tweens::DelayedCall(5, [] {});
    EXPECT_EQ(Tweens::PausedTweens().size(), 1u);
    // The count covers tweens this call has newly paused: early was paused already, so just the
    // delayed call is counted.
    EXPECT_EQ(Tweens::PauseAll(), 1);
    auto paused = Tweens::PausedTweens();
    ASSERT_EQ(paused.size(), 2u);
    EXPECT_TRUE(paused[0] == early);
    Step(kSecond / 2);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FALSE(early.isPlaying());
    // PlayAll also resumes the tween that was paused on its own, hence 2.
    EXPECT_EQ(Tweens::PlayAll(), 2);
    Step(kSecond);
    // A full second after resuming brings the value to its end, so the half second spent paused
    // used up none of the duration.
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_TRUE(other.isPlaying());
}

// Shakes draw from the engine's seeded generator: one seed shakes alike, another seed differently.
TEST_F(TweenTest, ShakesFollowTheEngineSeed) {
    // Seeding comes before the shake is made, so its random draws follow from the given seed.
    // Eight samples two frames apart cover 0.25 s of the 0.5 s shake, and destroying the object
    // afterwards ends that shake before the next run seeds again.
    auto path = [this](std::uint64_t seed) {
        Random::InitState(seed);
        GameObject* go = GameObject::Create("Shaken");
        ShakePosition(go->transform(), 0.5f, 1, 10, 90);
        std::vector<Vector3> points;
        for (int i = 0; i < 8; ++i) {
            Step(2);
            points.push_back(go->transform()->localPosition());
        }
        Object::DestroyImmediate(go);
        return points;
    };
    const auto first = path(7);
    // The points are compared exactly, which works because equal seeds replay the same arithmetic
    // on the same frames.
    EXPECT_EQ(first, path(7));
    EXPECT_NE(first, path(8));
}

TEST_F(TweenTest, ATweenOnADestroyedTargetIsDroppedUntouched) {
    GameObject* go = GameObject::Create("Gone");
    int calls = 0;
    // Both callbacks raise one counter, so the 0 below shows that losing the target runs neither
    // of them, unlike Kill, which does run OnKill.
    Tween t = Move(go->transform(), {3, 0, 0}, 1).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    Tween s = ShakePosition(go->transform(), 1, 1);
    // A few frames first, so that both tweens have started and are working on the transform when
    // it goes away.
    Step(4);
    Object::DestroyImmediate(go);
    Step(kSecond * 2); // the sanitizer catches any touch of the freed transform
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(s.isActive());
    EXPECT_EQ(calls, 0);
    // A null target yields a handle that is inactive from the start, so callers can chain on it
    // without a check.
    EXPECT_FALSE(Move(nullptr, {1, 1, 1}, 1).isActive());
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    Time::timeScale(0);
    float unscaled = 0;
    bool scaledCall = false, unscaledCall = false;
    FloatTo(1, 1).WithEase(Ease::Linear);
    Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
        .WithEase(Ease::Linear)
        .Unscaled();
    Tweens::DelayedCall(0.5f, [&] { scaledCall = true; });
    // The trailing true puts the delayed call on unscaled time, as Unscaled() does for a tween.
    Tweens::DelayedCall(
        0.5f, [&] { unscaledCall = true; }, true);
    Step(kSecond / 2);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
    EXPECT_FALSE(scaledCall);
    EXPECT_TRUE(unscaledCall);
    Time::timeScale(1);
    Step(kSecond / 2);
    // The scaled tween has seen just the half second since the scale went back to 1, so it stands
    // at 0.5; the time spent at scale 0 is not caught up.
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    EXPECT_TRUE(scaledCall);
}

TEST_F(TweenTest, DelayedCallOfZeroFiresAtTheNextPassAndDelaysAndSpeedsShiftTime) {
    int fired = 0;
    Tweens::DelayedCall(0, [&] { ++fired; });
    // Even a zero delay does not call back from inside DelayedCall; it waits for the next tween
    // pass.
    EXPECT_EQ(fired, 0);
    Step();
    EXPECT_EQ(fired, 1);

    bool started = false;
    FloatTo(1, 0.5f).WithDelay(0.5f).WithEase(Ease::Linear).OnStart([&] { started = true; });
    // 31 frames are 0.484375 s, one frame short of the 0.5 s delay.
    Step(kSecond / 2 - 1);
    EXPECT_FALSE(started);
    EXPECT_FLOAT_EQ(value, 0);
    Step(kSecond / 4 + 1);
    EXPECT_TRUE(started);
    // 31 + 17 = 48 frames make 0.75 s. Less the delay, that is 0.25 s into a 0.5 s tween, so half
    // way.
    EXPECT_NEAR(value, 0.5f, 1e-5f);

    float fast = 0;
    Tween t = Tweens::To<float>([&] { return fast; }, [&](float v) { fast = v; }, 1, 0.3f).WithTimeScale(3);
    Step(kSecond / 8); // 0.125 s at three times the speed covers 0.375 s
    EXPECT_FLOAT_EQ(fast, 1);
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, SpeedBasedAndSnapping) {
    FloatTo(10, 5).SpeedBased().WithEase(Ease::Linear).Snapping(); // 5 units per second: 2 s
    // After 0.5 s at 5 units per second the raw value is 2.5. It snaps to 3, so this half rounds
    // up, not to the even neighbour.
    Step(kSecond / 2);
    EXPECT_FLOAT_EQ(value, 3); // 2.5 rounded
    Step(kSecond * 3 / 2);
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, SequenceWithJoinIntervalAndCallback) {
    GameObject* go = GameObject::Create("S");
    Transform* t = go->transform();
    std::vector<std::string> order;
    float joined = 0;
    Sequence s = Tweens::NewSequence();
    // Append puts a part after all before it, while Join starts it together with the part appended
    // last. Here the move runs from 0 to 0.5 s, the joined tween from 0 to 0.25 s, the interval to
    // 0.75 s, where the callback sits, and the last move to 1 s.
    s.Append(MoveX(t, 1, 0.5f).WithEase(Ease::Linear))
        .Join(Tweens::To<float>([&] { return joined; }, [&](float v) { joined = v; }, 2, 0.25f)
                  .WithEase(Ease::Linear)
                  .OnComplete([&] { order.push_back("joined"); }))
        .AppendInterval(0.25f)
        .AppendCallback([&] { order.push_back("callback"); })
        .Append(MoveX(t, 3, 0.25f).WithEase(Ease::Linear))
        .OnComplete([&] { order.push_back("done"); });
    // The joined tween lies within the first move and adds nothing: 0.5 + 0.25 + 0.25 = 1.
    EXPECT_FLOAT_EQ(s.duration(), 1.0f);
    Step(kSecond / 4);
    EXPECT_NEAR(t->position().x, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(joined, 2);
    Step(kSecond / 2); // 0.75 s: the interval has passed
    // The second move begins at this very moment, so x still holds the 1 that the first one left.
    EXPECT_NEAR(t->position().x, 1, 1e-5f);
    EXPECT_EQ(order, (std::vector<std::string>{"joined", "callback"}));
    Step(kSecond / 4);
    EXPECT_NEAR(t->position().x, 3, 1e-5f);
    EXPECT_EQ(order, (std::vector<std::string>{"joined", "callback", "done"}));
    EXPECT_FALSE(s.isActive());
}

TEST_F(TweenTest, EndlessSequenceRestartsItsChildrenAndNeverCompletes) {
    GameObject* go = GameObject::Create("S");
    Transform* t = go->transform();
    int calls = 0;
    bool completed = false;
    Sequence s = Tweens::NewSequence();
    s.Append(MoveX(t, 2, 0.5f).WithEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .WithLoops(-1)
        .OnComplete([&] { completed = true; });
    Step(kSecond / 2 + kSecond / 8); // into the second loop by 0.125 s
    // 0.125 s of a 0.5 s move to 2 is 0.5: the child starts again from 0, where it began, not from
    // the 2 it had reached.
    EXPECT_NEAR(t->position().x, 0.5f, 1e-5f);
    Step(kSecond * 3);
    // 0.625 + 3 = 3.625 s holds seven full loops of 0.5 s, with one callback at the end of each.
    EXPECT_EQ(calls, 7);
    EXPECT_TRUE(s.isActive());
    EXPECT_FALSE(completed);
    s.Kill();
    EXPECT_FALSE(s.isActive());
    // Killing the sequence takes its child along, so no move is left behind to run by itself.
    EXPECT_EQ(Tweens::KillAll(), 0);
}

TEST_F(TweenTest, PathWaypointsFireInOrderAndCatmullRomPassesThroughThem) {
    GameObject* go = GameObject::Create("P");
    Transform* t = go->transform();
    std::vector<int> reached;
    std::vector<Vector3> wps = {{1, 0, 0}, {1, 1, 0}, {2, 1, 1}};
    Path(t, wps, 3, PathType::Linear).WithEase(Ease::Linear).OnWaypoint([&](int i) { reached.push_back(i); });
    Step(kSecond + 2);
    // Index 0 is the first point handed in, not the position the path starts from. At 66 frames,
    // about 1.03 s, the second point is still ahead.
    EXPECT_EQ(reached, (std::vector<int>{0}));
    Step(kSecond * 3);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(t->position() == Vector3(2, 1, 1));

    // Catmull-Rom at a speed: passes the middle waypoint and ends on the last.
    t->position({0, 0, 0});
    bool passedMiddle = false;
    Path(t, {{2, 2, 0}, {4, 0, 0}}, 4, PathType::CatmullRom, 10)
        .SpeedBased()
        .WithEase(Ease::Linear)
        .OnWaypoint([&](int i) {
            // The callback reads the transform, so the position has to be written before the
            // waypoint is reported. At 4 units per second a frame covers 0.0625 units, and the
            // 0.15 limit allows for a point that falls between two frames.
            if (i == 0) passedMiddle = (t->position() - Vector3(2, 2, 0)).magnitude() < 0.15f;
        });
    // With SpeedBased the 4 is a speed, so 3 s allow 12 units, well above the two straight spans
    // of about 2.83 each.
    Step(kSecond * 3);
    EXPECT_TRUE(passedMiddle);
    EXPECT_TRUE(t->position() == Vector3(4, 0, 0));
}

TEST_F(TweenTest, PathInALoopingSequenceReachesItsWaypointsEveryLoop) {
    Transform* t = GameObject::Create("P")->transform();
    std::vector<int> reached;
    Tween path =
        Path(t, {{1, 0, 0}, {2, 0, 0}}, 1, PathType::Linear).OnWaypoint([&](int i) { reached.push_back(i); });
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(0.25f).Append(path).WithLoops(3);
    // A loop lasts 0.25 + 1 = 1.25 s, so three take 3.75 s. The record of waypoints passed must
    // start over with each loop, or just the first 0 and 1 would be reported.
    Step(kSecond * 4);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 0, 1, 0, 1}));
    EXPECT_FALSE(s.isActive());
}

TEST_F(TweenTest, RotationsTakeTheRequestedWay) {
    GameObject* go = GameObject::Create("R");
    Transform* t = go->transform();
    t->eulerAngles({0, 0, 350});
    // The default mode turns the short way: from 350 to 10 is 20 degrees forward. DeltaAngle is
    // used in the checks because 0 and 360 are the same heading.
    Rotate(t, {0, 0, 10}, 1).WithEase(Ease::Linear);
    Step(kSecond / 2);
    EXPECT_NEAR(Mathf::DeltaAngle(t->eulerAngles().z, 0), 0, 1e-3f); // through 0, not 180
    Step(kSecond / 2);
    EXPECT_NEAR(Mathf::DeltaAngle(t->eulerAngles().z, 10), 0, 1e-3f);

    t->eulerAngles({0, 0, 0});
    int turnsHalf = 0;
    // FastBeyond360 keeps the full 720 degrees as two turns; by the short way the target would
    // equal the start and nothing would move.
    Rotate(t, {0, 0, 720}, 1, RotateMode::FastBeyond360).WithEase(Ease::Linear).OnUpdate([&] {
        ++turnsHalf;
    });
    Step(kSecond / 4); // a quarter of 720: 180
    EXPECT_NEAR(std::fabs(Mathf::DeltaAngle(t->eulerAngles().z, 180)), 0, 1e-2f);
    // Lets the turn finish first, since a running tween would overwrite the angles set next.
    Step(kSecond);

    t->eulerAngles({0, 0, 30});
    // LocalAxisAdd takes the 45 as an amount to add, so the end is 30 + 45 = 75.
    RotateLocal(t, {0, 0, 45}, 0.5f, RotateMode::LocalAxisAdd);
    Step(kSecond);
    EXPECT_NEAR(Mathf::DeltaAngle(t->localEulerAngles().z, 75), 0, 1e-3f);
}

TEST_F(TweenTest, ShapesEndWhereTheyShould) {
    GameObject* go = GameObject::Create("Shapes");
    Transform* t = go->transform();
    float highest = 0;
    Jump(t, {4, 0, 0}, 5, 1, 1).OnUpdate([&] { highest = std::max(highest, t->position().y); });
    Step(kSecond + 1);
    EXPECT_TRUE(t->position() == Vector3(4, 0, 0));
    // The height is sampled once per frame and the apex may fall between two samples, hence the
    // tolerance.
    EXPECT_NEAR(highest, 5, 0.05f);

    t->localPosition({1, 1, 0});
    t->localScale({2, 2, 2});
    // The three effects touch position, scale and rotation in turn, so they can share one
    // transform at the same time without overwriting each other.
    PunchPosition(t, {1, 0, 0}, 0.5f, 10, 1);
    PunchScale(t, {0.5f, 0.5f, 0}, 0.5f);
    ShakeRotation(t, 0.5f, 30, -1);
    Step(kSecond / 4);
    EXPECT_FALSE(t->localPosition() == Vector3(1, 1, 0));
    Step(kSecond / 2);
    // Punches and shakes are offsets around the pose they started from, so they must leave that
    // pose behind when they end, not the last offset.
    EXPECT_TRUE(t->localPosition() == Vector3(1, 1, 0));
    EXPECT_TRUE(t->localScale() == Vector3(2, 2, 2));
    EXPECT_NEAR(std::fabs(Mathf::DeltaAngle(t->localEulerAngles().z, 0)), 0, 1e-3f);

    ShakePosition(t, 0.5f, 2, 20, 90);
    ShakeScale(t, 0.5f, 0.3f);
    Step(kSecond);
    EXPECT_TRUE(t->localPosition() == Vector3(1, 1, 0));
    EXPECT_TRUE(t->localScale() == Vector3(2, 2, 2));

    float farthest = 0;
    // This spiral ends where it began, so the end position alone could not show that it moved; the
    // largest distance seen on the way does.
    Spiral(t, 0.5f, Vector3::forward(), SpiralMode::ExpandThenContract, 2, 10).OnUpdate([&] {
        farthest = std::max(farthest, (t->localPosition() - Vector3(1, 1, 0)).magnitude());
    });
    Step(kSecond);
    EXPECT_GT(farthest, 0.2f);
    EXPECT_TRUE(t->localPosition() == Vector3(1, 1, 0));
}

} // namespace

namespace {

// A routine that waits for a tween, a sequence or a killed tween and notes the frame it went on in.
class TweenWaiter : public Behaviour {
public:
    std::vector<std::pair<std::string, int>> resumed;
    // The handle and name are taken by value because the coroutine outlives the call that starts
    // it, and a reference could dangle once it suspends. As a template it awaits a Tween and a
    // Sequence alike.
    template <class H> Routine WaitFor(std::string name, H handle) {
        co_await handle;
        resumed.emplace_back(std::move(name), Time::frameCount());
    }
};

} // namespace

TEST_F(TweenTest, RoutinesAwaitATweensEnd) {
    auto* w = GameObject::Create("W")->AddComponent<TweenWaiter>();
    int completedAt = -1;
    Tween t = FloatTo(1, 0.5f).OnComplete([&] { completedAt = Time::frameCount(); });
    // 0.25 + 0.25 = 0.5 s, the same length as t, so both waits end together and the order below
    // also checks who resumes first.
    Sequence s = Tweens::NewSequence().AppendInterval(0.25f).Append(
        Tweens::To<float>([] { return 0.f; }, [](float) {}, 1, 0.25f));
    // This one drives the same field towards 2. Unless killed early it would go on writing after t
    // has finished, and the last check for 1 would fail.
    Tween killed = FloatTo(2, 10);
    float spin = 0;
    Tween endless =
        Tweens::To<float>([&] { return spin; }, [&](float v) { spin = v; }, 1, 0.1f).WithLoops(-1);
    w->StartCoroutine(w->WaitFor("tween", t));
    w->StartCoroutine(w->WaitFor("sequence", s));
    w->StartCoroutine(w->WaitFor("killed", killed));
    w->StartCoroutine(w->WaitFor("none", Tween()));
    w->StartCoroutine(w->WaitFor("endless", endless));
    // StartCoroutine runs the body at once up to its first real wait. Awaiting an empty handle
    // does not suspend, so "none" is noted before any frame has passed.
    ASSERT_EQ(w->resumed.size(), 1u) << "only the empty handle has nothing to wait for";
    Step();
    killed.Kill();
    Step(kSecond);
    std::vector<std::string> order;
    for (auto& [name, frame] : w->resumed)
        order.push_back(name);
    // A killed tween releases its waiter just as a completed one does, while the waiter on the
    // endless tween is still suspended and so missing here.
    EXPECT_EQ(order, (std::vector<std::string>{"none", "killed", "tween", "sequence"}));
    // The tween completes in the tween pass, which follows the routine pass: the wait ends the next frame.
    ASSERT_EQ(w->resumed.size(), 4u);
    EXPECT_EQ(w->resumed[2].second, completedAt + 1);
    EXPECT_FLOAT_EQ(value, 1);
}
