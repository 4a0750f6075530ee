// Transform items: one routine per kind, stepped at once and then at the end of every frame.
#include "game/toolkit/TransformItem.h"
#include "game/toolkit/ColorLimit.h"
#include "game/toolkit/Extensions.h"
#include "game/toolkit/TransformExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// One frame is 1/64 s, so a speed of 32 gives the factor 0.5.
constexpr float kHalf = 32.f;

// Starts motions and fades through the extension calls and checks positions, flags and colours
// after a counted number of frames. A call adds a TransformItem to the object when needed and
// takes its first step at once; later steps come at the end of each frame. After n calls of Step a
// motion has therefore made n + 1 steps, and the expected numbers rest on that.
class TransformItemTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Step(); // a frame length to step with
    }
    static GameObject* At(const char* name, Vector3 p) {
        auto* g = GameObject::Create(name);
        g->transform()->position(p);
        return g;
    }
    static engine::SpriteRenderer* Sprite(GameObject* parent, const char* name, Color c) {
        auto* r = GameObject::Create(name, parent->transform())->AddComponent<engine::SpriteRenderer>();
        r->color(c);
        return r;
    }
};

TEST_F(TransformItemTest, LerpMoveStepsAtOnceThenAtTheEndOfEachFrameAndArrives) {
    auto* a = At("A", {0, 0, 5});
    auto* b = At("B", {10, 0, 0});
    TransformExtensions::MoveTo(a->transform(), b->transform(), kHalf);
    auto* item = a->GetComponent<TransformItem>();
    ASSERT_NE(item, nullptr);
    // Half of the way to x = 10 is covered inside the call. Depth is not interpolated: z is 0
    // straight away, where a half step would give 2.5.
    EXPECT_EQ(a->transform()->position(), Vector3(5, 0, 0));
    EXPECT_TRUE(item->isInMoveNow);
    Step();
    EXPECT_EQ(a->transform()->position(), Vector3(7.5f, 0, 0));
    // The distance halves with each step: after 11 steps 10/2048, about 0.0049, is left, which is
    // within 0.005, so 20 more frames are ample.
    Step(20);
    EXPECT_FALSE(item->isInMoveNow);
    // The lerp stops close to its target and need not land on it, so the check allows the
    // remaining gap.
    EXPECT_LE(10 - a->transform()->position().x, 0.005f);
    EXPECT_EQ(a->transform()->position().z, 0);
}

TEST_F(TransformItemTest, ConstantSpeedMoveCoversItsSpeedPerSecondAndStandsStillWhilePaused) {
    auto* a = At("A", {0, 0, 0});
    auto* b = At("B", {3, 0, 0});
    TransformExtensions::MoveTowardsTo(a->transform(), b->transform(), 2);
    // A step is 2/64 = 1/32 of a unit, and the step taken in the call makes it 32, which gives 1
    // unit.
    Step(31); // 32 steps of 1/64 s
    EXPECT_NEAR(a->transform()->position().x, 1.f, 1e-5f);
    engine::Time::timeScale(0);
    // At time scale 0 the frame length is zero: the routine still runs but covers no distance, and
    // it must not end.
    Step(10);
    EXPECT_NEAR(a->transform()->position().x, 1.f, 1e-5f);
    engine::Time::timeScale(1);
    // The remaining 2 units need 64 steps, so 100 frames are enough.
    Step(100);
    // Unlike the lerp, this motion cuts its last step to the distance left, so an exact comparison
    // holds.
    EXPECT_EQ(a->transform()->position().x, 3.f); // exactly on the target
    EXPECT_FALSE(a->GetComponent<TransformItem>()->isInMoveNow);
}

TEST_F(TransformItemTest, ASecondMoveReplacesTheFirst) {
    auto* a = At("A", {0, 0, 0});
    auto* b = At("B", {10, 0, 0});
    auto* c = At("C", {0, -10, 0});
    TransformExtensions::MoveTo(a->transform(), b->transform(), 4);
    Step(3);
    TransformExtensions::MoveTo(a->transform(), c->transform(), 4);
    // Read just after the second move has begun, to show that the first had really carried the
    // object sideways.
    const float x = a->transform()->position().x;
    Step(200);
    EXPECT_NEAR(a->transform()->position().y, -10, 0.005f);
    // Had the first move gone on, it would have kept pulling x towards 10; a single mover lets x
    // return to 0.
    EXPECT_NEAR(a->transform()->position().x, 0, 0.005f);
    EXPECT_GT(x, 0);
    EXPECT_FALSE(a->GetComponent<TransformItem>()->isInMoveNow);
}

TEST_F(TransformItemTest, RotationAndScaleArriveAndClearTheirFlags) {
    auto* a = At("A", {0, 0, 0});
    TransformExtensions::Rotate(a->transform(), Vector3(0, 0, 90), 8);
    // Rotation and scale are different kinds with their own routines and flags, so starting one
    // leaves the other running.
    TransformExtensions::Scale(a->transform(), Vector3(2, 3, 1), 8);
    auto* item = a->GetComponent<TransformItem>();
    EXPECT_TRUE(item->isInRotateNow);
    EXPECT_TRUE(item->isInScaleNow);
    Step(600);
    EXPECT_FALSE(item->isInRotateNow);
    EXPECT_FALSE(item->isInScaleNow);
    // The rotation counts as arrived while still a fraction of a degree away, hence a much wider
    // tolerance than for the scale.
    EXPECT_NEAR(a->transform()->eulerAngles().z, 90, 0.2f);
    EXPECT_NEAR(a->transform()->localScale().x, 2, 1e-5f);
}

TEST_F(TransformItemTest, AStoppedMotionKeepsItsBusyFlag) {
    auto* a = At("A", {0, 0, 0});
    auto* b = At("B", {10, 0, 0});
    TransformExtensions::MoveTo(a->transform(), b->transform(), 1);
    auto* item = a->GetComponent<TransformItem>();
    item->StopMover();
    const Vector3 stopped = a->transform()->position();
    Step(10);
    // StopMover halts the routine without clearing the flag, so true here does not mean that the
    // object is moving. Code that waits for the flag to drop needs another move to finish first.
    EXPECT_TRUE(item->isInMoveNow);
    EXPECT_EQ(a->transform()->position(), stopped);
}

TEST_F(TransformItemTest, AlphaFadeWithoutSpritesLogsOnceAndEnds) {
    auto* a = At("A", {0, 0, 0});
    TransformExtensions::LerpColor(a, 1.f, 1);
    Step(3);
    // The single line after three frames shows that the routine ends on an empty object instead of
    // trying again.
    EXPECT_EQ(countLogged("!!!!!!!!!!!!!!!! No Colors To Lerp"), 1);
}

TEST_F(TransformItemTest, AlphaFadeIgnoresColorLimits) {
    auto* a = At("A", {0, 0, 0});
    auto* limited = Sprite(a, "Limited", {1, 0, 0, 0});
    limited->gameObject()->AddComponent<ColorLimit>()->colorLimit = 0.4f;
    TransformExtensions::LerpColor(a->transform(), 1.f, 4);
    Step(20);
    // The fade reaches full alpha in spite of the limit of 0.4. The fade in StaticParams does
    // respect the limit, so the two are not interchangeable.
    EXPECT_FLOAT_EQ(limited->color().a, 1);
    EXPECT_FLOAT_EQ(limited->color().r, 1);
}

// The fade ends when every sprite has reached its own target, even when the first one carries a ColorLimit
// and so never takes the fade's colour.
TEST_F(TransformItemTest, ColourFadeEndsWhenEverySpriteReachedItsOwnTarget) {
    auto* a = At("A", {0, 0, 0});
    auto* fixed = Sprite(a, "Fixed", {1, 1, 1, 1});
    // A static colour stands in for the fade's own target, so this sprite goes to blue while the
    // fade aims at red.
    fixed->gameObject()->AddComponent<ColorLimit>()->staticColor = {0, 0, 1, 1};
    auto* kept = Sprite(a, "Kept", {0.3f, 0.3f, 0.3f, 1});
    // A clear static colour marks a sprite that keeps the colour it has.
    kept->gameObject()->AddComponent<ColorLimit>()->staticColor = Color::clear();
    auto* plain = Sprite(a, "Plain", {1, 1, 1, 1});
    TransformExtensions::LerpColor(a->transform(), Color(1, 0, 0, 1), 30);
    Step(400);
    EXPECT_EQ(fixed->color(), Color(0, 0, 1, 1));
    EXPECT_EQ(kept->color(), Color(0.3f, 0.3f, 0.3f, 1));
    EXPECT_EQ(plain->color(), Color(1, 0, 0, 1));
    // Ended: a new colour on the plain sprite stays.
    plain->color({0, 1, 0, 1});
    Step(2);
    EXPECT_EQ(plain->color(), Color(0, 1, 0, 1));
}

TEST_F(TransformItemTest, NamesGiveTheirNumbers) {
    // The number is the one in a single pair of brackets, spaces and sign allowed, or the whole
    // name if that is a number. Two pairs, no digits, or a value too large for an int give 0.
    const std::pair<const char*, int> cases[] = {{"Star (3)", 3},    {"Star", 0},   {"Item (12) (3)", 0},
                                                 {"Box ( -7 )", -7}, {"12", 12},    {"A (x)", 0},
                                                 {"A ()", 0},        {"A (+4)", 4}, {"A (99999999999)", 0}};
    for (const auto& [name, n] : cases)
        EXPECT_EQ(Extensions::GetNumberFromName(name), n) << name;
}

TEST_F(TransformItemTest, CollectionRoutinesAnswerEmptyInputSoundly) {
    const std::vector<int> none;
    EXPECT_TRUE(Extensions::Shuffle(none).empty());
    // Empty input yields the element type's default: a null pointer here and 0 from Last below.
    EXPECT_EQ(Extensions::RandomOne(std::vector<GameObject*>{}), nullptr);
    EXPECT_EQ(Extensions::Last(none), 0);
    // Three calls received empty input, but just one of them logs it.
    EXPECT_EQ(countLogged("empty"), 1);
    EXPECT_EQ(Extensions::Last(std::vector<int>{1, 2, 3}), 3);
    auto* g = GameObject::Create("G");
    const std::vector<GameObject*> withNulls{nullptr, g, nullptr};
    EXPECT_EQ(Extensions::ClearNulls(withNulls), std::vector<GameObject*>{g});
    // One line is logged per null dropped, and the list held two. This is counted before the span
    // form runs, so its work does not enter the count.
    EXPECT_EQ(countLogged("NULLL"), 2);
    int lazy = 0;
    for (GameObject* e : Extensions::ClearNulls(std::span<GameObject* const>(withNulls)))
        lazy += e == g;
    EXPECT_EQ(lazy, 1);
    // Removing a value takes out all its occurrences, and the rest keep their order.
    EXPECT_EQ(Extensions::Except(std::vector<int>{1, 2, 3, 2}, 2), (std::vector<int>{1, 3}));
    EXPECT_EQ(Extensions::Except(std::vector<int>{1, 2, 3}, std::vector<int>{3, 1}), std::vector<int>{2});
    // Sorting the result checks that shuffling neither loses nor repeats an element, whatever
    // order came out.
    auto shuffled = Extensions::Shuffle(std::vector<int>{4, 1, 3, 2});
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4}));
}

} // namespace
