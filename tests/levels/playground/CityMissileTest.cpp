// The city monsters' missiles: one point per tap or hero shot and none from the hero or the street, the
// rolling pole's point only on a tap, the burst clouds and their return, the osas' flight, and pooled copies
// that start clean when they are handed out again.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/PointerEventData.h"
#include "game/data/PoolManager.h"
#include "levels/playground/BombMissile.h"
#include "levels/playground/LittleOsa_controller.h"
#include "levels/playground/Strike_ball_controller.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;

// Hands pooled missiles made-up contacts and taps, and checks the points, clouds and returns that
// follow. A test lists its pools with Pool, makes them with Build, then draws copies with Take;
// Build passes the list as it stands, so a pool must be listed before it. Each pool starts with a
// single copy, which lets a test take a name again, get the object it has just used, and look for
// leftovers of the first use. Points arrive through static events on the controllers, and tests
// step the clock past each delay to see what comes back.
class CityMissileTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Two objects stand for the road: this one carries the tag of the parent that clouds are
        // put under, while the `street` field is the object tagged Ground that missiles hit.
        GameObject::Create("Street")->tag("GroundParent");
        street = GameObject::Create("Ground");
        street->tag("Ground");
        hero = GameObject::Create("Hero");
        hero->tag("Personage");
        shot = GameObject::Create("Shot");
        shot->tag("Fire");
    }
    /// Declares a pool of one copy of a template made by `fill`.
    void Pool(const std::string& name, const std::function<void(GameObject*)>& fill = {}) {
        GameObject* t = GameObject::Create(name);
        // Switched off before it gets its components, so the template is not a live missile beside
        // its own copies.
        t->SetActive(false);
        t->AddComponent<PoolObject>();
        // Without gravity a copy stays where Take put it, so any change of position in a test
        // comes from the missile's own movement.
        t->AddComponent<engine::Rigidbody2D>()->gravityScale(0);
        t->AddComponent<engine::CircleCollider2D>();
        // Runs after the pool object, body and collider are on, so a controller added here finds
        // them. Cloud pools pass no fill, and calling an empty std::function would throw.
        if (fill) fill(t);
        PoolManager::PoolPart part;
        part.name = name;
        part.prefab = t->GetComponent<PoolObject>();
        part.count = 1;
        parts.push_back(part);
    }
    void Build() { PoolManager::Initialize(parts); }
    template <class T> T* Take(const std::string& name, Vector3 at = {}) {
        // Null has two causes: the pool gave no object, or the object has no T on it.
        GameObject* g = PoolManager::GetObject(name, at);
        return g ? g->GetComponent<T>() : nullptr;
    }
    // Calls the handler directly, with no physics step. Only the object and its transform are
    // filled in, so a handler that comes to read contact points or velocities needs them added
    // here.
    static void Touch(CityMissile* missile, GameObject* other) {
        engine::Collision2D c;
        c.gameObject = other;
        c.transform = other->transform();
        missile->OnCollisionEnter2D(c);
    }
    static void Tap(engine::IPointerDownHandler* h) {
        engine::PointerEventData e;
        h->OnPointerDown(e);
    }
    /// The active copies of a pool.
    static int Out(const std::string& name) {
        // A name with no pool also gives 0, so a check for 0 does not show that the pool exists.
        int n = 0;
        for (auto& p : *PoolManager::pools())
            if (p.name == name && p.ferula)
                for (auto& o : p.ferula->objects)
                    if (o && o->gameObject()->activeInHierarchy()) ++n;
        return n;
    }
    std::vector<PoolManager::PoolPart> parts;
    GameObject *street = nullptr, *hero = nullptr, *shot = nullptr;
};

/// Counts the raises of a point event.
struct Points {
    int n = 0;
    explicit Points(engine::Event<>& e) {
        // The handler keeps this object's address, so a Points must stay in place, neither copied
        // nor moved, while its event can be raised.
        e += [this] { ++n; };
    }
};

TEST_F(CityMissileTest, TapsAndShotsGiveOnePointTheHeroAndTheStreetNone) {
    Pool("OrangeSpike", [](GameObject* t) { t->AddComponent<Orange_bomb_controller>(); });
    Pool("OrangeCloud");
    Build();
    Points points(Orange_bomb_controller::ShotInSpike);
    struct Case {
        const char* by;
        int points;
        int clouds;
    };
    const Case cases[] = {{"tap", 1, 1}, {"shot", 1, 1}, {"hero", 0, 1}, {"street", 0, 1}, {"other", 0, 0}};
    for (const Case& c : cases) {
        // One counter is subscribed for the whole loop, so each row has to start from zero.
        points.n = 0;
        auto* m = Take<Orange_bomb_controller>("OrangeSpike", {2, 3, 0});
        ASSERT_NE(m, nullptr);
        const std::string by = c.by;
        if (by == "tap") Tap(m);
        if (by == "shot") Touch(m, shot);
        if (by == "hero") Touch(m, hero);
        if (by == "street") Touch(m, street);
        if (by == "other") Touch(m, GameObject::Create("Lamp"));
        Touch(m, shot); // a second contact in the same moment
        // A lamp leaves the missile whole, so the shot after it earns the point: 0 + 1 for
        // "other". In the other rows the first contact has already burst the missile and the shot
        // must add nothing: "hero" stays at 0 and "shot" at 1.
        EXPECT_EQ(points.n, c.points + (by == "other" ? 1 : 0)) << c.by;
        EXPECT_FALSE(m->gameObject()->activeSelf()) << c.by;
        StepSeconds(2.1); // every cloud is back
        EXPECT_EQ(Out("OrangeCloud"), 0) << c.by;
    }
}

TEST_F(CityMissileTest, ABurstOnTheStreetLeavesItsCloudThereForTwoSecondsEachCloudItsOwn) {
    Pool("SlugSpike", [](GameObject* t) { t->AddComponent<Slug_bomb_controller>(); });
    Pool("SlugCloud");
    Build();
    auto* a = Take<Slug_bomb_controller>("SlugSpike", {4, -1, 0});
    Touch(a, street);
    GameObject* first = a->splash.get();
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->transform()->position().x, 4, 1e-4);
    EXPECT_EQ(first->transform()->parent()->gameObject()->tag(), "GroundParent");
    StepSeconds(1);
    auto* b = Take<Slug_bomb_controller>("SlugSpike", {-2, -1, 0});
    ASSERT_EQ(b, a); // the same pooled copy, reissued
    Touch(b, street);
    GameObject* second = b->splash.get();
    // The pool's one copy is still out after 1 s, so the pool has to supply another object for the
    // second burst.
    ASSERT_NE(second, first);
    // The first cloud comes at 0 s and is due back at 2 s, the second comes at 1 s and is due at 3
    // s. The checks fall at 2.1 s, when only the first is back, and at 3.1 s.
    StepSeconds(1.1);
    EXPECT_FALSE(first->activeSelf()); // its own return, though `splash` names the second cloud
    EXPECT_TRUE(second->activeSelf());
    StepSeconds(1);
    EXPECT_FALSE(second->activeSelf());
}

TEST_F(CityMissileTest, ThePoleGivesAPointOnlyWhenTappedAndItsOldRollDiesWithIt) {
    Pool("Perecotipole", [](GameObject* t) { t->AddComponent<Spike_controller>(); });
    Pool("BrownCloud");
    Build();
    Points points(Spike_controller::ShotInSpike);
    auto* pole = Take<Spike_controller>("Perecotipole", {8, -4, 0});
    pole->MovePerecotiPole();
    Touch(pole, shot);
    EXPECT_EQ(points.n, 0);
    EXPECT_EQ(Out("BrownCloud"), 1);
    StepSeconds(1);
    pole = Take<Spike_controller>("Perecotipole", {8, -4, 0});
    Tap(pole);
    EXPECT_EQ(points.n, 1);
    // Reissued without a roll: the first roll (due at 3 s) no longer moves or returns it.
    pole = Take<Spike_controller>("Perecotipole", {8, -4, 0});
    // The roll began 1 s before this copy was reissued, so these 2.5 s lead to 3.5 s on its clock,
    // past the moment when a surviving roll would end.
    StepSeconds(2.5);
    EXPECT_TRUE(pole->gameObject()->activeSelf());
    EXPECT_NEAR(pole->transform()->position().x, 8, 1e-3);
}

TEST_F(CityMissileTest, AStrikeBallGlidesNearItsStopPointAndAReturnedOneForgetsItsGlide) {
    Pool("StrikeBall", [](GameObject* t) {
        auto* s = t->AddComponent<Strike_ball_controller>();
        s->maxVal = 1.1f;
        s->minVal = 0.9f;
    });
    Pool("Hit_Electric");
    Build();
    Points points(Strike_ball_controller::ShotInStrike);
    GameObject* stop = GameObject::Create("Stop");
    stop->transform()->position({-5, -2, 0});
    auto* ball = Take<Strike_ball_controller>("StrikeBall", {6, 5, 0});
    ball->FallStrikeBall(stop->transform());
    StepSeconds(2.98); // just before the throw
    const Vector3 p = ball->transform()->position();
    // The ball may stop up to 0.5 to either side of the stop point and 0.2 above or below it; the
    // extra 0.001 only absorbs rounding. Here x may lie between about -5.5 and -4.5.
    EXPECT_NEAR(p.x, -5, 0.5 + 1e-3);
    EXPECT_NEAR(p.y, -2, 0.2 + 1e-3);

    ball->FallStrikeBall(stop->transform());
    StepSeconds(1);
    Tap(ball);
    EXPECT_EQ(points.n, 1);
    ball = Take<Strike_ball_controller>("StrikeBall", {6, 5, 0});
    // Takes the tapped glide from 1 s to 3.5 s, beyond its full length, so a glide that outlived
    // the return would have pulled the ball away from x = 6.
    StepSeconds(2.5);
    EXPECT_NEAR(ball->transform()->position().x, 6, 1e-3);
    Touch(ball, hero);
    EXPECT_EQ(points.n, 1);
}

TEST_F(CityMissileTest, AnOsaFliesBetweenItsPointsNeverBackToTheOneItLeaves) {
    Pool("LittleOsa", [](GameObject* t) {
        auto* osa = t->AddComponent<LittleOsa_controller>();
        GameObject* body = GameObject::Create("Body", t->transform());
        osa->body = body;
        for (float x : {0.f, 2.f}) {
            GameObject* w = GameObject::Create("Point", t->transform());
            w->transform()->localPosition({x, 0, 0});
            osa->poses.push_back(w->transform());
        }
    });
    Pool("SlimeCloud");
    Build();
    auto* osa = Take<LittleOsa_controller>("LittleOsa", {0, 0, 0});
    osa->Move();
    std::vector<engine::Transform*> reached;
    for (int i = 0; i < 4; ++i) {
        engine::Transform* before = osa->lastPos.get();
        // A leg takes 2 * 0.5 = 1 s. The surplus of 0.02 s a turn adds up to 0.08 s after four
        // legs, far too little to skip a point.
        StepSeconds(1.02); // 2 units at 0.5 s a unit
        ASSERT_NE(osa->lastPos.get(), before);
        reached.push_back(osa->lastPos.get());
    }
    // With two points and no return to the one just left, the osa must alternate, so every second
    // arrival is the same transform.
    EXPECT_EQ(reached[0], reached[2]);
    EXPECT_EQ(reached[1], reached[3]);
    osa->DestroySpike();
    EXPECT_EQ(Out("SlimeCloud"), 1);
    EXPECT_FALSE(osa->canMove);
    osa = Take<LittleOsa_controller>("LittleOsa", {5, 1, 0});
    EXPECT_NEAR(osa->body->transform()->position().x, 5, 1e-4); // the body back at its osa
    EXPECT_TRUE(osa->canMove);
}

TEST_F(CityMissileTest, AnOsaWithOneWayPointStaysAndAttackAtNoDistanceDoesNothing) {
    GameObject* player = GameObject::Create("Player");
    player->tag("Player");
    Pool("LittleOsa", [](GameObject* t) {
        auto* osa = t->AddComponent<LittleOsa_controller>();
        osa->body = GameObject::Create("Body", t->transform());
        // The same transform goes in twice: the list has two entries but one distinct point, which
        // leaves nowhere to fly.
        osa->poses.push_back(t->transform());
        osa->poses.push_back(t->transform());
    });
    Build();
    auto* osa = Take<LittleOsa_controller>("LittleOsa", {0, 0, 0});
    osa->Move();
    EXPECT_TRUE(logged("fewer than two distinct way points"));
    osa->Attack();
    StepSeconds(0.1);
    // Osa and player both stand at the origin, so the direction between them has no length.
    // Comparing with 0 also catches a division by that length, because NaN equals nothing.
    EXPECT_EQ(osa->rb->velocity().x, 0);
    EXPECT_EQ(osa->rb->velocity().y, 0);
    EXPECT_FALSE(osa->canMove);
}

} // namespace
