// The slime level's balls and lamp posts and the tornado level's boxes, small tornadoes and generator:
// points, bursts and their returns, slimed and cleaned lamps, lifts by the big tornado, pops, and the
// generator's rhythm and draws.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/PointerEventData.h"
#include "game/data/PoolManager.h"
#include "levels/playground/Boxes.h"
#include "levels/playground/LampPosts.h"
#include "levels/playground/PersonageHero.h"
#include "levels/playground/PlaygroundController.h"
#include "levels/playground/Playground_tornado_controller.h"
#include "levels/playground/SlimeBall_controller.h"
#include "tests/levels/playground/CityPoolFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;

// Sets out a street, hero, shot, lamp and tornado told apart by their tags, and tests the slime
// level directly and the tornado level through three derived fixtures. Each derived SetUp declares
// its pools and then calls Build, while the slime tests do both themselves. Contacts and taps go
// straight to the handlers, and the results are read from static events, active pool copies and
// the state of the objects. The big tornado's collider is shared: lifting a box and sending out a
// small tornado both switch it off for about two seconds, so tests wait that long before they read
// it afresh.
class StormTest : public CityPoolFixture {
protected:
    void SetUp() override {
        CityPoolFixture::SetUp();
        engine::Random::InitState(7);
        // The object tagged MainPool is put in the scene before any test or derived SetUp builds
        // its pools.
        GameObject::Create("Pool")->tag("MainPool");
        street = GameObject::Create("Street");
        street->tag("Ground");
        hero = GameObject::Create("Hero");
        hero->tag("Personage");
        shot = GameObject::Create("Shot");
        shot->tag("Liser");
        lamp = GameObject::Create("LampHead");
        lamp->tag("Lamp");
        tornado = GameObject::Create("Tornado");
        tornado->tag("Tornado");
        tornadoColl = tornado->AddComponent<engine::BoxCollider2D>();
    }
    // Only supplies defaults, one copy and no fill. Declare checks for an empty fill, so splash
    // pools can leave it out.
    void Pool(const std::string& name, int count = 1, const std::function<void(GameObject*)>& fill = {}) {
        Declare(name, count, fill);
    }
    /// A slime lamp post with one slime and one light part.
    LampPostSlime* Post() {
        // The post starts clean and lit: the slime part is switched off by hand and the light part
        // stays on as created.
        GameObject* g = GameObject::Create("LampPostSlime");
        auto* p = g->AddComponent<LampPostSlime>();
        GameObject* slime = GameObject::Create("Slime");
        slime->transform()->SetParent(g->transform());
        slime->SetActive(false);
        GameObject* light = GameObject::Create("Light");
        light->transform()->SetParent(g->transform());
        p->SlimeElements = {slime};
        p->LightElements = {light};
        return p;
    }
    static bool Slimed(LampPostSlime* p) {
        // True only when both parts have changed. A post with slime and light both showing gives
        // false, so a test that needs a lit post checks the light part as well.
        return p->SlimeElements[0]->activeSelf() && !p->LightElements[0]->activeSelf();
    }
    GameObject *street = nullptr, *hero = nullptr, *shot = nullptr, *lamp = nullptr, *tornado = nullptr;
    engine::BoxCollider2D* tornadoColl = nullptr;
};

struct Points {
    int n = 0;
    explicit Points(engine::Event<>& e) {
        // Counts from its construction onward. The handler points at this object, so it must not
        // be moved or copied while the event can be raised.
        e += [this] { ++n; };
    }
};

TEST_F(StormTest, SlimeBallsBurstByCauseAndASmallOneAtALampSlimesTheEnabledPosts) {
    // Both templates get the same components, so the name is all that tells a big ball from a
    // small one.
    for (const char* ball : {"SlimeBall", "SlimeBallBig"})
        Pool(ball, 1, [](GameObject* t) {
            t->AddComponent<engine::CircleCollider2D>();
            t->AddComponent<SlimeBall_controller>();
        });
    Pool("SlimeCloud");
    Pool("SlimeSplashBlob");
    Build();
    LampPostSlime* on = Post();
    LampPostSlime* off = Post();
    // Disabled before its first frame, so that it never takes part; a ball in the lamp must leave
    // it clean.
    off->enabled(false);
    Step();
    Points points(SlimeBall_controller::ShotInBall);
    Points inLamp(SlimeBall_controller::BallGetInLamp);
    struct Case {
        const char* ball;
        const char* by;
        int points;
        const char* splash; // null: none
        bool slimes;
    };
    // A small ball at the lamp is the one case without a splash, because the slime goes onto the
    // post instead. A big ball at the same lamp bursts in a cloud and leaves the post alone.
    const Case cases[] = {
        {"SlimeBall", "tap", 1, "SlimeCloud", false},  {"SlimeBall", "shot", 1, "SlimeCloud", false},
        {"SlimeBall", "hero", 0, "SlimeCloud", false}, {"SlimeBall", "street", 0, "SlimeSplashBlob", false},
        {"SlimeBall", "lamp", 0, nullptr, true},       {"SlimeBallBig", "lamp", 0, "SlimeCloud", false},
    };
    for (const Case& c : cases) {
        points.n = inLamp.n = 0;
        // The lamp row leaves the post slimed, and the row after it expects a clean one.
        on->HideSlimeShowLightForMonster();
        auto* b = Take<SlimeBall_controller>(c.ball, {1, 2, 0});
        ASSERT_NE(b, nullptr);
        const std::string by = c.by;
        if (by == "tap") Tap(b);
        if (by == "shot") Touch(b, shot);
        if (by == "hero") Touch(b, hero);
        if (by == "street") Touch(b, street);
        if (by == "lamp") Touch(b, lamp);
        // The ball has already burst, so this shot must add nothing. It would show as a point in
        // the hero, street and lamp rows and as a second one in the tap and shot rows.
        Touch(b, shot); // a second contact in the same moment
        const std::string tag = std::string(c.ball) + " " + c.by;
        EXPECT_EQ(points.n, c.points) << tag;
        EXPECT_FALSE(b->gameObject()->activeSelf()) << tag;
        // Adding both pools shows that just one splash came out; the check after it shows that it
        // is the right kind.
        EXPECT_EQ(Out("SlimeCloud") + Out("SlimeSplashBlob"), c.splash ? 1 : 0) << tag;
        if (c.splash) {
            EXPECT_EQ(Out(c.splash), 1) << tag;
        }
        EXPECT_EQ(Slimed(on), c.slimes) << tag;
        EXPECT_FALSE(Slimed(off)) << tag;
        EXPECT_EQ(inLamp.n, c.slimes ? 1 : 0) << tag;
        // A splash stays for two seconds: still out at 1.9 s and back at 2.1 s, before the next
        // row needs its copy.
        StepSeconds(1.9);
        EXPECT_EQ(Out("SlimeCloud") + Out("SlimeSplashBlob"), c.splash ? 1 : 0) << tag;
        StepSeconds(0.2);
        EXPECT_EQ(Out("SlimeCloud") + Out("SlimeSplashBlob"), 0) << tag;
    }
}

TEST_F(StormTest, ACleanedOrReturnedLampPostIsLitAndFreesThePlaceForTheNext) {
    Pool("LampPostSlime", 1, [](GameObject* t) { t->AddComponent<engine::BoxCollider2D>(); });
    Build();
    LampPostSlime* p = Post();
    GameObject* green = GameObject::Create("Green");
    green->SetActive(false);
    p->greenSplash = green;
    Step();
    Points free(LampPostSlime::CanCreateLampPost);
    SlimeBall_controller::BallGetInLamp();
    EXPECT_TRUE(Slimed(p));
    // A bare controller on no object is enough, because the tap reaches the post through an event
    // and not through any link between the two.
    SlimeLamp_controller slime;
    Tap(&slime); // no point: only the lamp's own event
    EXPECT_FALSE(Slimed(p));
    EXPECT_TRUE(p->LightElements[0]->activeSelf());
    EXPECT_EQ(free.n, 1);
    EXPECT_TRUE(green->activeSelf());
    // The green splash shows for about two seconds and is then switched off by the post.
    StepSeconds(2.1);
    EXPECT_FALSE(green->activeSelf());

    SlimeBall_controller::BallGetInLamp();
    // The post is slimed again at this moment, so going back has to do the cleaning too. It also
    // frees the place, which makes the second raise.
    p->DestroyLamp();
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_FALSE(p->SlimeElements[0]->activeSelf()); // back clean and lit
    EXPECT_TRUE(p->LightElements[0]->activeSelf());
    EXPECT_EQ(free.n, 2);
    SlimeBall_controller::BallGetInLamp(); // a post in its pool hears nothing
    EXPECT_FALSE(p->SlimeElements[0]->activeSelf());
}

class BoxTest : public StormTest {
protected:
    void SetUp() override {
        StormTest::SetUp();
        // A single box means that each Take after a return gives the same object, so anything left
        // from its last use would show in the next.
        Pool("box", 1, [](GameObject* t) {
            t->AddComponent<engine::BoxCollider2D>();
            t->AddComponent<BoxId>();
            t->AddComponent<Box_controller>();
        });
        Pool("BoxCrash", 2);
        Build();
    }
    Box_controller* Box(BoxesId id, Vector3 at = {3, 0, 0}) {
        auto* b = Take<Box_controller>("box", at);
        // The id stays on the pooled copy from one use to the next, so it is set on each hand-out,
        // and before the step so that the first start already sees it.
        b->GetComponent<BoxId>()->SetId(id);
        Step(); // first start
        return b;
    }
};

TEST_F(BoxTest, TapsAndShotsGiveOnePointAndTheStreetBurstsOnlyASkyBox) {
    Points points(Box_controller::ShotInBox);
    struct Case {
        BoxesId id;
        const char* by;
        int points;
        bool bursts;
    };
    // The street bursts a box from the sky but not one that stands on it. The "+shot" rows add a
    // shot right after the burst, and it must earn nothing: the hero's touch and the hero's direct
    // call both leave the points at 0.
    const Case cases[] = {
        {BoxesId::FromSky, "tap", 1, true},          {BoxesId::OnGround, "shot", 1, true},
        {BoxesId::OnGround, "hero", 0, true},        {BoxesId::FromSky, "street", 0, true},
        {BoxesId::OnGround, "street", 0, false},     {BoxesId::FromSky, "hero+shot", 0, true},
        {BoxesId::FromSky, "destroy+shot", 0, true},
    };
    for (const Case& c : cases) {
        points.n = 0;
        Box_controller* b = Box(c.id);
        const std::string by = c.by;
        if (by == "tap") Tap(b);
        if (by == "shot") Touch(b, shot);
        if (by == "hero" || by == "hero+shot") Touch(b, hero);
        if (by == "street") Touch(b, street);
        if (by == "destroy+shot") b->DestroyBox(); // the hero's call
        // Covers both paired rows, "hero+shot" and "destroy+shot", after their first half has run
        // above.
        if (by.ends_with("+shot")) Touch(b, shot);
        EXPECT_EQ(points.n, c.points) << c.by;
        EXPECT_EQ(!b->gameObject()->activeSelf(), c.bursts) << c.by;
        EXPECT_EQ(Out("BoxCrash"), c.bursts ? 1 : 0) << c.by;
        // The crash copy is due back between 1.1 s and 1.2 s, so it is still out here and gone one
        // short step later.
        StepSeconds(1.1);
        EXPECT_EQ(Out("BoxCrash"), c.bursts ? 1 : 0) << c.by;
        StepSeconds(0.1);
        EXPECT_EQ(Out("BoxCrash"), 0) << c.by;
        // A ground box on the street is still out. It has to go back before the next row can take
        // the pool's only copy, and the wait below lets its crash copy return as well.
        if (!c.bursts) b->DestroyBox();
        StepSeconds(1.2);
    }
}

TEST_F(BoxTest, TheBigTornadoLiftsAGroundBoxOnceInTwoSecondsAndAReturnedBoxForgetsItsLift) {
    Box_controller* b = Box(BoxesId::FromSky);
    Touch(b, tornado); // a sky box is not lifted
    EXPECT_TRUE(tornadoColl->enabled());
    b->DestroyBox();
    // Lets the crash copy of the sky box return before the next part of the test.
    StepSeconds(1.2);

    b = Box(BoxesId::OnGround, {3, -2, 0});
    Touch(b, tornado);
    EXPECT_FALSE(tornadoColl->enabled()); // no second lift while off
    // The lift starts with a quick rise: within 0.15 s the box goes from -2 to about 1, some 3
    // units.
    StepSeconds(0.15);
    EXPECT_NEAR(b->transform()->position().y, 1, 0.2);
    // Brings the time since the lift to 2.05 s, just past the two seconds for which the collider
    // is off.
    StepSeconds(1.9);
    EXPECT_TRUE(tornadoColl->enabled());

    Touch(b, tornado);
    StepSeconds(0.5); // mid-spiral
    b->DestroyBox();
    StepSeconds(1.2);
    Box_controller* again = Box(BoxesId::OnGround, {-4, -2, 0});
    ASSERT_EQ(again, b);
    // The old spiral was cut off half a second in. Two more seconds would have carried the box
    // visibly away from (-4, -2) if it were still running.
    StepSeconds(2);
    EXPECT_NEAR(again->transform()->position().x, -4, 1e-3); // the old spiral is dead
    EXPECT_NEAR(again->transform()->position().y, -2, 1e-3);
}

class SmallTornadoTest : public StormTest {
protected:
    void SetUp() override {
        StormTest::SetUp();
        Pool("TornadoSmall", 1, [](GameObject* t) {
            t->tag("TornadoSmall");
            // The collider sits on the body, the first child, and Coll reads it from there. A
            // child added ahead of the body would break both Coll and the tests.
            GameObject* body = GameObject::Create("Body");
            body->transform()->SetParent(t->transform());
            body->AddComponent<engine::BoxCollider2D>();
            t->AddComponent<TornadoSmallController>();
        });
        Pool("TornadoCrash");
        Build();
    }
    TornadoSmallController* Tornado() {
        auto* t = Take<TornadoSmallController>("TornadoSmall", {2, 0, 0});
        Step();
        return t;
    }
    static engine::BoxCollider2D* Coll(TornadoSmallController* t) {
        return t->transform()->GetChild(0)->gameObject()->GetComponent<engine::BoxCollider2D>();
    }
};

TEST_F(SmallTornadoTest, ATapPopsUnlessTheBodyHoldsFourAndEveryReturnReArmsTheCollider) {
    TornadoSmallController* t = Tornado();
    engine::Transform* body = t->transform()->GetChild(0);
    std::vector<GameObject*> kids;
    // Four objects on the body are the limit at which a tap is ignored. Removing one leaves three,
    // and the same tap then pops the tornado.
    for (int i = 0; i < 4; ++i) {
        kids.push_back(GameObject::Create("Kid"));
        kids.back()->transform()->SetParent(body);
    }
    Tap(t);
    EXPECT_TRUE(t->gameObject()->activeSelf()); // four: ignored
    engine::Object::Destroy(kids.back());
    // The destroyed child has to be gone before the tap, or the body would still be counted as
    // holding four.
    Step();
    Coll(t)->enabled(false); // the hero caught it
    Tap(t);
    EXPECT_FALSE(t->gameObject()->activeSelf());
    // The copy goes back to the pool and is used again, so a collider left off by the hero's catch
    // would make the next tornado untouchable.
    EXPECT_TRUE(Coll(t)->enabled());
    EXPECT_EQ(Out("TornadoCrash"), 1);
    StepSeconds(1.2);
    EXPECT_EQ(Out("TornadoCrash"), 0);

    t = Tornado();
    // The end of the run pops a tornado that is out, without any tap.
    PlaygroundController::BossTime.Raise();
    EXPECT_FALSE(t->gameObject()->activeSelf());
}

TEST_F(SmallTornadoTest, OnlyTheFirstUseGoesBackQuietlyAfterTwentySeconds) {
    TornadoSmallController* t = Tornado();
    // The first use lasts twenty seconds: still out at 19.8 s and gone at 20.2 s. The collider is
    // switched off in between to show that this quiet return turns it on again as a pop does.
    StepSeconds(19.8);
    EXPECT_TRUE(t->gameObject()->activeSelf());
    Coll(t)->enabled(false);
    StepSeconds(0.4);
    EXPECT_FALSE(t->gameObject()->activeSelf());
    EXPECT_TRUE(Coll(t)->enabled());
    // Unlike a pop, the return by the clock leaves no crash copy.
    EXPECT_EQ(Out("TornadoCrash"), 0);

    // A second use: popped early, handed out again, never returned by the clock.
    TornadoSmallController* again = Tornado();
    ASSERT_EQ(again, t);
    // Longer than the twenty seconds of the first use, so a clock started again on reuse would
    // have returned it.
    StepSeconds(25);
    EXPECT_TRUE(again->gameObject()->activeSelf());

    // A first use popped before its 20 s: its clock does not return the next use.
    auto* fresh = GameObject::Create("Fresh");
    fresh->AddComponent<TornadoSmallController>();
    Step();
    // Popped within its first frames, then switched on by hand as if handed out again. The first
    // clock would run out during the 21 s below and must leave this second use alone.
    fresh->GetComponent<TornadoSmallController>()->DestroyTornado(false);
    fresh->SetActive(true);
    StepSeconds(21);
    EXPECT_TRUE(fresh->activeSelf());
}

class TornadoGeneratorTest : public StormTest {
protected:
    void SetUp() override {
        StormTest::SetUp();
        Pool("box", 3, [](GameObject* t) {
            // Boxes start out marked as ground boxes, so a sky box can only carry its mark because
            // the generator set it.
            t->AddComponent<BoxId>()->SetId(BoxesId::OnGround);
            t->AddComponent<Box_controller>();
        });
        Pool("TornadoSmall", 3, [](GameObject* t) {
            GameObject* body = GameObject::Create("Body");
            body->transform()->SetParent(t->transform());
            t->AddComponent<TornadoSmallController>();
        });
        for (const char* p : {"box3D", "barrel3D", "trash3D", "wood_barrel3D", "gray_box3D"})
            Pool(p, 3);
        Build();
        GameObject* g = GameObject::Create("Generator");
        gen = g->AddComponent<Playground_tornado_controller>();
        // The places are filled in before the first step, so they are ready when the first tick
        // comes.
        gen->parent = GameObject::Create("Parent")->transform();
        gen->box_3D_pos = GameObject::Create("P3D")->transform();
        gen->tornadoSmallPos = GameObject::Create("PT")->transform();
        gen->boxes_from_the_sky_pos = GameObject::Create("PS")->transform();
        gen->bigTornadoColl = tornadoColl;
        start = engine::Time::timeAsDouble();
    }
    /// Steps `seconds` in small frames; answers the times of the ticks (each changes the draw).
    std::vector<double> Ticks(double seconds) {
        // A tick is seen as a change of `rand`, which works because no two draws in a row are
        // alike; a repeated draw would go unnoticed. Times count from `start` and not from this
        // call, so one call after another reads on the same scale.
        std::vector<double> at;
        int last = gen->rand;
        const double end = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() < end) {
            Step();
            if (gen->rand != last) at.push_back(engine::Time::timeAsDouble() - start);
            last = gen->rand;
        }
        return at;
    }
    Playground_tornado_controller* gen = nullptr;
    double start = 0;
};

TEST_F(TornadoGeneratorTest, TicksFrom4Point5EveryFiveAndAGoRestartsThemAfterOnePointFive) {
    // Ten seconds hold the ticks at 4.5 s and 9.5 s. Go then comes at about 10 s and sets the next
    // at 10 + 1.5 = 11.5 s; the one after, at 16.5 s, lies beyond the four seconds watched.
    std::vector<double> at = Ticks(10);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[0], 4.5, 0.1);
    EXPECT_NEAR(at[1], 9.5, 0.1);
    PersonageHero::Go.Raise();
    at = Ticks(4);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_NEAR(at[0], 11.5, 0.1);
    PersonageHero::Stop.Raise();
    // Six seconds are longer than the five between ticks, so a rhythm that was still running would
    // show at least once.
    EXPECT_TRUE(Ticks(6).empty());
    PlaygroundController::BossTime.Raise();
    PersonageHero::Go.Raise(); // no longer heard
    // A Go that was heard would bring a tick after 1.5 s, well within these seven seconds.
    EXPECT_TRUE(Ticks(7).empty());
}

TEST_F(TornadoGeneratorTest, NoTwoDrawsAlikeTheFirstNeverAnObstacleAndATornadoSwitchesTheBigOneOff) {
    // The generator has to start first, or there would be no scheduled ticks yet for the next call
    // to cancel.
    Step();
    gen->BreakAllInvoke(); // draws by hand only
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(static_cast<std::uint64_t>(seed));
        // Both values back at 0 make the next draw count as a first one, which must not be 0.
        // Forty seeds of twelve draws try this on 480 draws.
        gen->rand = gen->lastRand = 0;
        for (int i = 0; i < 12; ++i) {
            const int prev = gen->lastRand;
            gen->GenerateLet();
            if (i == 0) {
                EXPECT_NE(gen->rand, 0) << seed;
            }
            EXPECT_NE(gen->rand, prev) << seed;
        }
    }
    StepSeconds(2.1); // every switch-off is over
    gen->rand = gen->lastRand = 0;
    // Draws until a small tornado, value 1, comes up. The wait after each other draw gives any
    // switch-off time to end.
    while (gen->rand != 1) {
        gen->lastRand = gen->rand;
        gen->GenerateLet();
        // Leaves before the wait, so that the 1.9 s and 0.2 s below are measured from the draw
        // itself: off at 1.9 s and on again at 2.1 s.
        if (gen->rand == 1) break;
        StepSeconds(2.1);
    }
    EXPECT_FALSE(tornadoColl->enabled());
    EXPECT_EQ(gen->currentTornado->transform()->parent(), gen->parent.get());
    StepSeconds(1.9);
    EXPECT_FALSE(tornadoColl->enabled());
    StepSeconds(0.2);
    EXPECT_TRUE(tornadoColl->enabled());
}

TEST_F(TornadoGeneratorTest, ObstaclesSitAtDepthMinusFourAndSkyBoxesAreMarkedFromTheSky) {
    Step();
    gen->GenerateBox3D();
    ASSERT_NE(gen->current3DBox.get(), nullptr);
    EXPECT_EQ(gen->current3DBox->transform()->parent(), gen->parent.get());
    // The depth is local, measured from the generator's parent that the check above expects the
    // obstacle to hang on.
    EXPECT_FLOAT_EQ(gen->current3DBox->transform()->localPosition().z, -4);
    gen->GenerateBoxesFromTheSky();
    ASSERT_NE(gen->currentBox.get(), nullptr);
    EXPECT_EQ(gen->currentBox->GetComponent<BoxId>()->GetId(), BoxesId::FromSky);
    // A sky box falls on its own and so must not hang on the parent that carries the obstacles and
    // small tornadoes.
    EXPECT_NE(gen->currentBox->transform()->parent(), gen->parent.get());
}

} // namespace
