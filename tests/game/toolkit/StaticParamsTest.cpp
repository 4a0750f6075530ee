// The toolkit's static routines: waiting motions that chain, colour fades on the caller's host, helpers.
#include "game/toolkit/StaticParams.h"
#include "game/toolkit/ColorLimit.h"
#include "game/toolkit/TransformItem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <numeric>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using Fennrow::StaticParams;

// An empty behaviour that gives the tests a component on which to start coroutines, separate from
// the objects being moved or faded.
struct Host : engine::Behaviour {};

// Runs the static routines the way game code does: a coroutine on the host awaits a motion or
// fade, and frames are stepped until it resumes. Motions are carried out by a TransformItem on the
// moved object while the host's routine waits. The tests watch the moment of resumption through
// local flags, and so check both the final values and when the wait ended.
class StaticParamsTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
        // One frame runs first so that there is a frame length to step with when a routine takes
        // its first step.
        Step();
    }
    Host* host = nullptr;
};

TEST_F(StaticParamsTest, AMoveThenAScaleChainOnTheCallersHost) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    b->transform()->position({4, 3, 0});
    float leftWhenMoved = -1, scaleWhenMoved = -1;
    bool done = false;
    // The coroutine reaches its captures through the closure object, so the lambda must stay a
    // named local that outlives the stepping. Starting a temporary lambda here would leave the
    // captures dangling after the first suspension.
    auto chain = [&]() -> engine::Routine {
        co_await StaticParams::MoveToCorrectPlace(a->transform(), b->transform(), 5);
        leftWhenMoved = (b->transform()->position() - a->transform()->position()).magnitude();
        // Sampled between the two waits: a scale still at 1 proves that scaling did not begin
        // until the move had ended.
        scaleWhenMoved = a->transform()->localScale().x;
        co_await StaticParams::Scale(a->transform(), Vector3(2, 2, 1), 5);
        done = true;
    };
    host->StartCoroutine(chain());
    // No frame has run yet, so the routine up to its first wait, including adding the
    // TransformItem, ran inside StartCoroutine.
    EXPECT_NE(a->GetComponent<TransformItem>(), nullptr);
    Step(600);
    EXPECT_TRUE(done);
    // A move counts as arrived within 0.005 of the target, so the remaining distance is compared
    // with that bound and not with zero.
    EXPECT_LE(leftWhenMoved, 0.005f);
    EXPECT_EQ(scaleWhenMoved, 1);
    EXPECT_NEAR(a->transform()->localScale().x, 2, 1e-5f);
}

TEST_F(StaticParamsTest, AStoppedMotionKeepsItsWaitingRoutineWaiting) {
    auto* a = GameObject::Create("A");
    bool done = false;
    auto wait = [&]() -> engine::Routine {
        co_await StaticParams::Rotate(a->transform(), Vector3(0, 0, 45), 1);
        done = true;
    };
    host->StartCoroutine(wait());
    // Stopping the rotation does not count as finishing it: the waiting routine gets no signal and
    // stays suspended through the next 300 frames.
    a->GetComponent<TransformItem>()->StopRotator();
    Step(300);
    EXPECT_FALSE(done);
    // A later rotation on the same item releases the old waiter when it arrives, although its
    // target differs. The wait therefore follows the item's rotation state, not one particular
    // motion.
    a->GetComponent<TransformItem>()->Rotate(a->transform(), Vector3(0, 0, 10), 20);
    Step(300);
    EXPECT_TRUE(done);
}

TEST_F(StaticParamsTest, AlphaFadeCapsSpritesByTheirColorLimit) {
    auto* go = GameObject::Create("Go");
    auto* capped = GameObject::Create("Capped", go->transform())->AddComponent<engine::SpriteRenderer>();
    auto* free = GameObject::Create("Free", go->transform())->AddComponent<engine::SpriteRenderer>();
    capped->color({1, 1, 1, 0});
    free->color({0.5f, 0.5f, 0.5f, 0});
    auto* limit = capped->gameObject()->AddComponent<ColorLimit>();
    limit->colorLimit = 0.4f;
    limit->staticColor = {1, 0, 0, 1};
    free->gameObject()->SetActive(false); // inactive sprites are faded too
    bool done = false;
    auto fade = [&]() -> engine::Routine {
        // The float literal matters: it picks the alpha overload. A speed of 4 at 64 frames a
        // second moves alpha by 4/64 = 1/16 a step.
        co_await StaticParams::LerpColor(go, 1.f, 4);
        done = true;
    };
    host->StartCoroutine(fade());
    Step(15);
    EXPECT_FALSE(done);
    Step(2);
    EXPECT_TRUE(done); // 16 steps of 1/16
    // The limited sprite takes its red from staticColor and stops at alpha 0.4, though the fade
    // itself aims at 1.
    EXPECT_EQ(capped->color(), Color(1, 0, 0, 0.4f));
    // Without a ColorLimit just the alpha changes and the grey is kept.
    EXPECT_EQ(free->color(), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(StaticParamsTest, FadesWithoutAnythingToFadeEnd) {
    auto* empty = GameObject::Create("Empty");
    bool intDone = false;
    auto withInt = [&]() -> engine::Routine {
        // The target is an int on purpose: it selects a different overload from 1.f, one that ends
        // on an empty object without logging. Writing 1.f here would change what is tested.
        co_await StaticParams::LerpColor(empty, 1, 1);
        intDone = true;
    };
    host->StartCoroutine(withInt());
    // With nothing to fade, the routine finishes inside StartCoroutine, before a frame passes.
    EXPECT_TRUE(intDone);
    EXPECT_FALSE(logged("No Colors To Lerp"));
    host->StartCoroutine(StaticParams::LerpColor(empty, 1.f, 1));
    host->StartCoroutine(StaticParams::LerpColorUI(empty, 1.f, 1));
    EXPECT_EQ(countLogged("!!!!!!!!!!!!!!!! No Colors To Lerp"), 2);
}

TEST_F(StaticParamsTest, UiFadeHoldsAnExcludedPictureBelowItsBound) {
    auto* panel = GameObject::Create("Panel", true);
    auto* star = GameObject::Create("Star", panel->transform(), true)->AddComponent<engine::Image>();
    auto* back = GameObject::Create("Back", panel->transform(), true)->AddComponent<engine::Image>();
    auto* label = GameObject::Create("Label", panel->transform(), true)->AddComponent<engine::Text>();
    for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{star, back, label})
        g->color({1, 1, 1, 0});
    // Steps of 0.15: the star follows up to 0.45 and stays there.
    host->StartCoroutine(StaticParams::LerpColorUI(panel, 1.f, 9.6f, {{"Star", 0.5f}}));
    Step(10);
    // The next step would give 0.6, above the bound of 0.5. The star then stops following instead
    // of being clamped, so it rests at 0.45 and never reaches 0.5.
    EXPECT_NEAR(star->color().a, 0.45f, 1e-5f);
    // Seven steps of 0.15 make 1.05, which is held to 1, so ten frames are enough for the pictures
    // without a bound.
    EXPECT_FLOAT_EQ(back->color().a, 1);
    EXPECT_FLOAT_EQ(label->color().a, 1);
}

TEST_F(StaticParamsTest, SetColorAndSetLayerReachInactiveDescendants) {
    auto* go = GameObject::Create("Go", true);
    auto* sprite = GameObject::Create("S", go->transform())->AddComponent<engine::SpriteRenderer>();
    auto* image = GameObject::Create("I", go->transform(), true)->AddComponent<engine::Image>();
    sprite->gameObject()->SetActive(false);
    sprite->color({0.2f, 0.4f, 0.6f, 1});
    // The float overload replaces alpha alone, while the Color overload used below overwrites all
    // four channels.
    StaticParams::SetColor(go, 0.25f);
    EXPECT_EQ(sprite->color(), Color(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_FLOAT_EQ(image->color().a, 0.25f);
    StaticParams::SetColor(go, Color(0, 1, 0, 1));
    EXPECT_EQ(image->color(), Color(0, 1, 0, 1));
    StaticParams::SetLayer(go->transform(), "UI");
    EXPECT_EQ(sprite->sortingLayerName(), "UI");
    // A null root is accepted and the call must simply return.
    StaticParams::SetLayer(nullptr, "UI");
}

TEST_F(StaticParamsTest, RandomOrdersHoldEachNumberOnce) {
    auto order = StaticParams::GenerateRandomMas(5);
    // The order is random, so it is sorted first: what is checked is that 0 to n-1 each occur
    // once.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(StaticParams::GenerateRandomMas(0).empty());
    EXPECT_TRUE(StaticParams::GenerateRandomMas(-3).empty());
    // Zero and negative sizes both give an empty result, but only the negative one is logged.
    EXPECT_EQ(countLogged("negative"), 1);
    EXPECT_EQ(StaticParams::GetNumberFromName("Star (3)"), 3);
    // The orders come from the engine's seeded generator: one seed, one sequence of orders.
    auto orders = [](std::uint64_t seed) {
        // Seeding resets the engine's shared generator, so each call of this lambda starts the
        // sequence afresh.
        engine::Random::InitState(seed);
        std::vector<std::vector<int>> out;
        for (int i = 0; i < 4; ++i)
            out.push_back(StaticParams::GenerateRandomMas(8));
        return out;
    };
    const auto first = orders(3);
    EXPECT_EQ(first, orders(3));
    // The generator moves on between calls. The seed is fixed, so this comparison comes out the
    // same on each run.
    EXPECT_NE(first[0], first[1]);
}

TEST_F(StaticParamsTest, FireworksAppearAtTheScreenCentreInFrontOfTheCamera) {
    auto* cam = GameObject::Create("Main Camera");
    cam->tag("MainCamera");
    cam->transform()->position({2, 1, -10});
    cam->AddComponent<engine::Camera>();
    StaticParams::PushEffectFireworks();
    // The routine returns nothing to hold on to, so the copy is looked up by the name an
    // instantiated prefab gets.
    GameObject* copy = GameObject::Find("EffectsFireworks(Clone)");
    ASSERT_NE(copy, nullptr);
    // The centre of the view gives x 2 and y 1 from the camera, and z 0 lies ten units in front of
    // it.
    EXPECT_EQ(copy->transform()->position(), Vector3(2, 1, 0));
}

} // namespace
