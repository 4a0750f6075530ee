// The travel vehicles, obstacles and road monsters: steering towards the finger, the swipe event, lane
// sorting, contact reactions with their delayed normalisation, pool returns and the idle routine.
#include "TravelFixture.h"
#include "engine/animation/SkeletonData.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/travel/ABossRoadController.h"
#include "levels/travel/RoadControls.h"
#include "levels/travel/TravelVehicles.h"
#include "levels/travel/WhileBecameVisible.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <utility>

namespace {

using namespace travel_test;
using engine::Input;
using engine::Vector2;

// Checks the travel vehicles, their obstacles and the road monsters one at a time, without a
// running road level. Input and contacts enter in two ways: through fed pointer events and the
// physics world, or by handing a Collision2D made by Touch straight to the vehicle's handlers.
// Results are read from the body's velocity, the current animation clip and the static events of
// AHeroRoadController, which a Counter records. Tests that take obstacles from a pool must call
// MakePools first.
class VehicleTest : public TravelFixture {
protected:
    // Builds the body and collider before adding the controller, and the closing Step starts it,
    // so callers get a vehicle ready to steer. The box is 2 by 1, reaching 1 unit to each side and
    // 0.5 up and down.
    template <class V> V* MakeVehicle(Vector3 at = {-6, -1, 0}) {
        GameObject* g = GameObject::Create("Vehicle");
        g->transform()->position(at);
        auto* body = g->AddComponent<engine::Rigidbody2D>();
        body->bodyType(engine::RigidbodyType2D::Kinematic);
        g->AddComponent<engine::BoxCollider2D>()->size({2, 1});
        V* v = g->AddComponent<V>();
        Step();
        return v;
    }
    /// Holds the primary pointer at the screen point of world height `y`.
    void HoldAt(float y) {
        // Goes through the camera because the pointer is fed in screen units. The button stays
        // down until Release, so two HoldAt calls in a row act as a drag.
        const Vector3 s = cam->WorldToScreenPoint({0, y, 0});
        Input::FeedMousePosition({s.x, s.y});
        Input::FeedMouseButton(0, true);
        Step();
    }
    void Release() {
        Input::FeedMouseButton(0, false);
        Step();
    }
    /// A skeleton of the animations `clips` (name and seconds) on a child `name` of `vehicle`.
    static engine::SkeletonAnimation* SkeletonOn(AHeroRoadController* vehicle, const char* name, bool active,
                                                 std::initializer_list<std::pair<const char*, float>> clips) {
        auto j = nlohmann::json::parse(R"({"skeleton": {"bones": [{"name": "root"}], "animations": []}})");
        for (const auto& [clip, seconds] : clips)
            j["skeleton"]["animations"].push_back({{"name", clip}, {"duration", seconds}});
        GameObject* g = GameObject::Create(name);
        // Passing false keeps the local position at zero, so the child sits on the vehicle
        // wherever that stands.
        g->transform()->SetParent(vehicle->transform(), false);
        auto* s = g->AddComponent<engine::SkeletonAnimation>();
        s->SetSkeletonData(engine::SkeletonData::FromJson(j, "test"));
        g->SetActive(active);
        return s;
    }
    static GameObject* Thing(const char* tag) {
        GameObject* g = GameObject::Create(tag);
        g->tag(tag);
        g->AddComponent<engine::PolygonCollider2D>();
        return g;
    }
};

// The idle lengths set the times of the monster test: idle lasts 1 s and idle_talk 0.5 s.
std::shared_ptr<engine::SkeletonData> Skeleton() {
    const auto j = nlohmann::json::parse(R"({"skeleton": {"bones": [{"name": "root"}], "animations": [
        {"name": "idle", "duration": 1}, {"name": "idle_talk", "duration": 0.5}, {"name": "poxodka", "duration": 2},
        {"name": "stand", "duration": 3}]}})");
    return engine::SkeletonData::FromJson(j, "test");
}

// Gives an empty string when track 0 plays nothing, so a comparison fails instead of following a
// null entry.
std::string Current(engine::SkeletonAnimation* s) {
    auto e = s->animationState().GetCurrent(0);
    return e ? e->animationName() : "";
}

TEST_F(VehicleTest, SteersTowardsTheFingerAndRaisesStartSwipeOnce) {
    auto* car = MakeVehicle<BatmobileController>();
    Counter swipes(AHeroRoadController::StartSwipe);
    HoldAt(-1);
    EXPECT_NEAR(car->rb->velocity().y, 0, 1e-3);
    EXPECT_TRUE(car->swiped);
    HoldAt(1);
    // Speed is five times the distance to the finger: from y = -1 to y = 1 that is 5 * 2 = 10
    // units a second, falling as the car gets closer.
    EXPECT_NEAR(car->rb->velocity().y, 5 * (1 - car->transform()->position().y), 0.05);
    EXPECT_EQ(car->rb->velocity().x, 0);
    Release();
    EXPECT_EQ(car->rb->velocity(), Vector2(0, 0));
    StepSeconds(2.8);
    EXPECT_EQ(swipes.count, 0);
    // This second touch comes about 2.8 s after the first. The event is due 3 s after the first
    // touch, so a count of one 0.3 s later shows that touching again does not restart the wait.
    HoldAt(0);
    Release();
    StepSeconds(0.3);
    EXPECT_EQ(swipes.count, 1);
    // The pointer stays down from here on, so StopMoveOnRoad has to stop the car against a held
    // finger.
    HoldAt(0);
    StepSeconds(4);
    EXPECT_EQ(swipes.count, 1);
    car->StopMoveOnRoad();
    Step();
    EXPECT_EQ(car->rb->velocity(), Vector2(0, 0));
}

TEST_F(VehicleTest, APlaneIgnoresTheFingerInTheCutSceneAndACarDoesNot) {
    // The plane tells the cut-scene by the active scene's name, so the scene is switched before
    // the vehicles are made.
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("RoadMylt"));
    auto* plane = MakeVehicle<IronPlaneController>();
    auto* car = MakeVehicle<HulkMobileController>();
    HoldAt(3);
    EXPECT_EQ(plane->rb->velocity(), Vector2(0, 0));
    EXPECT_FALSE(plane->swiped);
    EXPECT_GT(car->rb->velocity().y, 1);
}

TEST_F(VehicleTest, CarsSortByLaneHeight) {
    struct Case {
        float y;
        int order;
    };
    // Each band includes its lower edge: -2.31 gives -5 while -2.3 already gives -15. From 5
    // upwards the order passed in, here 3, comes back unchanged.
    for (const Case& c : {Case{-4, -5}, Case{-2.31f, -5}, Case{-2.3f, -15}, Case{-0.13f, -15},
                          Case{-0.12f, -25}, Case{4.99f, -25}, Case{5, 3}, Case{8, 3}})
        EXPECT_EQ(RoadCarController::LaneOrder(c.y, 3), c.order) << c.y;
    // A road with a top lane: from its band up the car rides between the top two lanes.
    for (const Case& c :
         {Case{-0.12f, -25}, Case{1.37f, -25}, Case{1.38f, -35}, Case{4.99f, -35}, Case{5, 3}})
        EXPECT_EQ(RoadCarController::LaneOrder(c.y, 3, 1.38f), c.order) << c.y;
}

// The first arrow alone would normalise the speed at 1.0 s. The second, at 0.5 s, moves that to
// 1.5 s, so nothing has fired at 1.4 s and exactly one event has by 1.6 s.
TEST_F(VehicleTest, ASecondArrowWithinOneSecondMovesTheNormalisation) {
    MakePools();
    auto* car = MakeVehicle<BatmobileController>();
    Counter normal(AHeroRoadController::SpeadNormalized), faster(AHeroRoadController::SpeadFaster);
    GameObject* first = PoolManager::GetObject("Arow", {0, 0, 0});
    engine::Collision2D a = Touch(first);
    car->OnArrow(a);
    EXPECT_FALSE(first->GetComponent<engine::PolygonCollider2D>()->enabled());
    StepSeconds(0.5);
    engine::Collision2D b = Touch(PoolManager::GetObject("Arow", {0, 0, 0}));
    car->OnArrow(b);
    StepSeconds(0.9);
    EXPECT_EQ(normal.count, 0);
    StepSeconds(0.2);
    EXPECT_EQ(normal.count, 1);
    EXPECT_EQ(faster.count, 2);
    // The arrow comes back from its pool with its collider on.
    first->GetComponent<AObsticle>()->Destroy();
    EXPECT_EQ(first->transform()->parent()->gameObject()->tag(), "MainPool");
    GameObject* again = PoolManager::GetObject("Arow", {1, 1, 0});
    // The pool holds two arrows and the second is still out, so the returned one is the only one
    // free. That makes the reuse certain and lets the next check see its collider switched back
    // on.
    ASSERT_EQ(again, first);
    EXPECT_TRUE(again->GetComponent<engine::PolygonCollider2D>()->enabled());
}

TEST_F(VehicleTest, ContactReactionsRaiseTheirEventsAndNormaliseLater) {
    struct Case {
        const char* tag;
        float delay;
        int obstacle, hole;
    };
    MakePools();
    auto* car = MakeVehicle<BatmobileController>();
    // The delay is the time from contact to the return to normal speed, checked 0.05 s before and
    // after. A hole and a crow raise both the obstacle and the hole event, water only the obstacle
    // event, and a battery neither.
    for (const Case& c : {Case{"Hole", 3, 1, 1}, Case{"Crow", 4, 1, 1}, Case{"Water", 2, 1, 0},
                          Case{"Battary", 0.8f, 0, 0}}) {
        SCOPED_TRACE(c.tag);
        // Made anew in each pass, so every case counts from zero.
        Counter normal(AHeroRoadController::SpeadNormalized), obstacle(AHeroRoadController::GotInObsticle),
            hole(AHeroRoadController::GotInHole), eat(AHeroRoadController::EatBattary);
        GameObject* o = Thing(c.tag);
        if (std::string(c.tag) == "Crow") o->AddComponent<CrowController>();
        if (std::string(c.tag) == "Battary") o->AddComponent<BattaryController>();
        Step();
        engine::Collision2D t = Touch(o);
        car->OnCollisionEnter2D(t);
        EXPECT_EQ(obstacle.count, c.obstacle);
        EXPECT_EQ(hole.count, c.hole);
        EXPECT_EQ(eat.count, std::string(c.tag) == "Battary" ? 1 : 0);
        if (c.obstacle) {
            EXPECT_FALSE(o->GetComponent<engine::PolygonCollider2D>()->enabled());
        }
        StepSeconds(c.delay - 0.05);
        EXPECT_EQ(normal.count, 0);
        StepSeconds(0.1);
        EXPECT_EQ(normal.count, 1);
        // The delayed event has already fired, so the second count can only come from the
        // contact's end.
        car->OnCollisionExit2D(t); // a contact's end normalises at once
        EXPECT_EQ(normal.count, 2);
    }
}

// The event is static and outlives the vehicle, so a delayed call left behind would still be
// counted. Waiting 4 s passes the 3 s a hole takes.
TEST_F(VehicleTest, AVehiclesPendingNormalisationDiesWithIt) {
    auto* car = MakeVehicle<HulkMobileController>();
    Counter normal(AHeroRoadController::SpeadNormalized);
    GameObject* hole = Thing("Hole");
    engine::Collision2D t = Touch(hole);
    car->OnHole(t);
    engine::Object::Destroy(car->gameObject());
    StepSeconds(4);
    EXPECT_EQ(normal.count, 0);
}

TEST_F(VehicleTest, APhysicalTouchOfAnObstacleTriggerReachesTheVehicle) {
    auto* car = MakeVehicle<BatmobileController>({0, 0, 0});
    Counter obstacle(AHeroRoadController::GotInObsticle), normal(AHeroRoadController::SpeadNormalized);
    GameObject* hole = Thing("Hole");
    auto* poly = hole->GetComponent<engine::PolygonCollider2D>();
    // A unit square: at x = 5 it spans 4.5 to 5.5, clear of the car's box from -1 to 1, and at x =
    // 0.5 it spans 0 to 1 and overlaps. The steps after each move give the physics world time to
    // notice.
    poly->points({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
    poly->isTrigger(true);
    hole->transform()->position({5, 0, 0});
    Step(3);
    EXPECT_EQ(obstacle.count, 0);
    hole->transform()->position({0.5f, 0, 0});
    Step(3);
    EXPECT_EQ(obstacle.count, 1);
    (void)car;
}

TEST_F(VehicleTest, ABirdOfTheSkyTemplatesIsHitOnceThroughThePhysicsWorld) {
    auto* plane = MakeVehicle<BatmobileController>({0, 0, 0});
    for (const char* bird : {"Sky/Crow", "Sky/Eagle"}) {
        SCOPED_TRACE(bird);
        Counter hole(AHeroRoadController::GotInHole);
        auto tpl = engine::Resources::Load<GameObject>(bird);
        ASSERT_TRUE(tpl);
        GameObject* g =
            engine::Object::Instantiate(tpl.get(), Vector3{5, 0, 0}, engine::Quaternion::identity());
        Step(3);
        g->transform()->position({0.5f, 0, 0});
        Step(3);
        EXPECT_EQ(hole.count, 1);
        // Out of the vehicle and back in: the struck bird is no longer solid.
        g->transform()->position({5, 0, 0});
        Step(3);
        g->transform()->position({0.5f, 0, 0});
        Step(3);
        EXPECT_EQ(hole.count, 1);
        engine::Object::Destroy(g);
        // Longer than the 4 s delay that a crow sets off, so nothing is pending when the next bird
        // arrives.
        StepSeconds(5);
    }
    (void)plane;
}

// The controllers ask for clips by name, so a figure whose data lacks one of them would only show
// it in play. The assertions guard the pointers used next; a failed one ends the whole test,
// leaving later monsters unchecked.
TEST_F(VehicleTest, TheRoadFiguresCarryTheIdlesTheirControllersPlay) {
    for (const char* monster :
         {"WaterMonster", "TornadoMonster", "CloudMonster", "SlimeMonster", "FlowerMonster"}) {
        SCOPED_TRACE(monster);
        auto tpl = engine::Resources::Load<GameObject>(std::string("Road/Monsters/") + monster);
        ASSERT_TRUE(tpl);
        auto* skel = tpl->GetComponent<engine::SkeletonAnimation>();
        ASSERT_TRUE(skel);
        auto data = engine::Resources::Load<engine::SkeletonData>(skel->skeletonDataAsset());
        ASSERT_TRUE(data);
        for (const char* name : {"idle", "idle_talk"})
            EXPECT_TRUE(data->FindAnimation(name)) << name;
    }
}

// The super plane has to accept all three calls, even with a null parent, and stay exactly where
// it is. The car instead glides from y = 2 to 0.6 within about 1 s and keeps its x.
TEST_F(VehicleTest, TheSuperPlaneHasNoDublerMovesAndTheCarsFinishMove) {
    auto* super = MakeVehicle<SuperManPlaneController>({-6, 2, 0});
    super->RunDubler(nullptr);
    super->AtackDubler();
    super->MoveOnFinishPos();
    StepSeconds(2.5);
    EXPECT_EQ(super->transform()->position(), Vector3(-6, 2, 0));
    auto* hulk = MakeVehicle<HulkMobileController>({-5, 2, 0});
    hulk->MoveOnFinishPos();
    StepSeconds(1.1);
    EXPECT_NEAR(hulk->transform()->position().x, -5, 1e-4);
    EXPECT_NEAR(hulk->transform()->position().y, 0.6f, 1e-4);
}

TEST_F(VehicleTest, JumpingOutLeavesTheEmptyCarWithTheMonsterAndTheHeroRuns) {
    auto* car = MakeVehicle<BatmobileController>();
    // The 0.5 s clip is the jump itself: while it plays the hero stays hidden, and at 0.6 s the
    // car has been handed to the monster and the hero is running.
    car->skeletonAnimatorPlane = SkeletonOn(
        car, "Car", true, {{"batmobile_idle", 1}, {"batmobile_1(1)", 0.5f}, {"batmobile_stop_empty", 1}});
    car->skeletonAnimatorHero = SkeletonOn(car, "Hero", false, {{"run", 0.5f}});
    GameObject* monster = GameObject::Create("BossEnd");
    car->Jump(monster->transform());
    Step();
    EXPECT_EQ(Current(car->skeletonAnimatorPlane.get()), "batmobile_1(1)");
    EXPECT_FALSE(car->skeletonAnimatorHero->gameObject()->activeSelf());
    StepSeconds(0.6);
    EXPECT_EQ(Current(car->skeletonAnimatorPlane.get()), "batmobile_stop_empty");
    EXPECT_EQ(car->skeletonAnimatorPlane->transform()->parent(), monster->transform());
    EXPECT_TRUE(car->skeletonAnimatorHero->gameObject()->activeSelf());
    EXPECT_EQ(Current(car->skeletonAnimatorHero.get()), "run");
    EXPECT_EQ(car->skeletonAnimatorHero->transform()->localPosition(), Vector3(1.02f, -2.19f, 0));
}

TEST_F(VehicleTest, TheDoublesRunLeavesTheEmptyPlaneAtOnceWithoutShowingTheHero) {
    auto* plane = MakeVehicle<SpiderPlaneController>();
    plane->skeletonAnimatorPlane =
        SkeletonOn(plane, "Plane", true, {{"spider_idle", 1}, {"spider_stop_empty", 1}});
    plane->skeletonAnimatorHero = SkeletonOn(plane, "Hero", true, {{"run", 0.5f}});
    plane->shadow = GameObject::Create("Shadow");
    GameObject* monster = GameObject::Create("BossEnd");
    // No Step follows before the checks, so everything here has to happen inside the call, unlike
    // Jump, which first plays a clip.
    plane->RunDubler(monster->transform());
    EXPECT_FALSE(plane->shadow->activeSelf());
    EXPECT_EQ(Current(plane->skeletonAnimatorPlane.get()), "spider_stop_empty");
    EXPECT_EQ(plane->skeletonAnimatorPlane->transform()->parent(), monster->transform());
    EXPECT_EQ(Current(plane->skeletonAnimatorHero.get()), "run");
    EXPECT_EQ(plane->skeletonAnimatorHero->transform()->localPosition(), Vector3(1.02f, -2.19f, 0));
    // Hidden on purpose before a second call: RunDubler may set the hero's clip and place but must
    // not switch the object on.
    plane->skeletonAnimatorHero->gameObject()->SetActive(false);
    plane->RunDubler(monster->transform());
    EXPECT_FALSE(plane->skeletonAnimatorHero->gameObject()->activeSelf());
}

TEST_F(VehicleTest, ObstaclesGoBackPastTheLeftEdge) {
    // Half the camera's height of 5 times the aspect puts the edge near -8.89. Water goes back
    // once 2 units past it, about -10.89, and a static obstacle after 5, about -13.89; each is
    // tried 0.1 short of its limit and 0.1 beyond.
    const float left = -5 * 16.f / 9.f;
    GameObject* water = GameObject::Create("Puddle");
    water->AddComponent<WaterController>();
    GameObject* stand = GameObject::Create("Stand");
    stand->AddComponent<StaticObstacleController>();
    auto* plane = GameObject::Create("Plane")->AddComponent<PlaneController>();
    plane->transform()->position({0, 3, 0});
    water->transform()->position({left - 1.9f, 0, 0});
    stand->transform()->position({left - 4.9f, 0, 0});
    Step();
    EXPECT_TRUE(water->activeSelf());
    EXPECT_TRUE(stand->activeSelf());
    water->transform()->position({left - 2.1f, 0, 0});
    stand->transform()->position({left - 5.1f, 0, 0});
    StepSeconds(1);
    EXPECT_FALSE(water->activeSelf());
    EXPECT_FALSE(stand->activeSelf());
    // The plane has flown for the first Step as well as the full second, which the tolerance of
    // 0.1 allows for.
    EXPECT_NEAR(plane->transform()->position().x, -5, 0.1f); // 5 units a second to the left
}

TEST_F(VehicleTest, ASeenObstacleGoesBackOnceUnseenButACrowStays) {
    MakePools();
    GameObject* water = PoolManager::GetObject("Water", {0, 0, 0});
    GameObject* crow = GameObject::Create("Crow");
    crow->AddComponent<engine::SpriteRenderer>();
    auto* bird = crow->AddComponent<CrowController>();
    bird->speed = 0;
    Step(2);
    // The template has no such component, so the obstacle adds it for itself; a crow does not.
    ASSERT_NE(water->GetComponent<WhileBecameVisible>(), nullptr);
    EXPECT_EQ(crow->GetComponent<WhileBecameVisible>(), nullptr);
    const float left = -5 * 16.f / 9.f;
    // One unit past the edge is out of view but short of the 2 units at which water goes back by
    // distance, so only the loss of visibility can return it.
    water->transform()->position({left - 1, 0, 0});
    crow->transform()->position({left - 1, 0, 0});
    Step(2);
    EXPECT_FALSE(water->activeSelf());
    EXPECT_TRUE(crow->activeSelf());
    // Inactive, the visibility return triggers nothing; on a child it sends the obstacle above it back.
    GameObject* arrow = PoolManager::GetObject("Arow", {0, 0, 0});
    Step();
    // The water is already inactive, so its callback must not reach up and send the arrow back;
    // the active child below does exactly that.
    water->transform()->SetParent(arrow->transform());
    water->GetComponent<WhileBecameVisible>()->OnBecameInvisible();
    EXPECT_TRUE(arrow->activeSelf());
    GameObject* child = GameObject::Create("Part");
    child->transform()->SetParent(arrow->transform());
    child->AddComponent<WhileBecameVisible>()->OnBecameInvisible();
    EXPECT_FALSE(arrow->activeSelf());
}

// MakePools is not called, so no object tagged MainPool exists. The obstacle's own Destroy only
// switches it off here, and it stays under its holder.
TEST_F(VehicleTest, WithoutAPoolRootAnObstacleKeepsItsParent) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* o = GameObject::Create("Puddle");
    o->transform()->SetParent(holder->transform());
    auto* w = o->AddComponent<WaterController>();
    Step();
    w->Destroy();
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(o->transform()->parent(), holder->transform());
}

TEST_F(VehicleTest, RoadMonstersAlternateTheirIdlesAndTheBaseHasNoWalk) {
    GameObject* g = GameObject::Create("StoneMonster");
    auto* skel = g->AddComponent<engine::SkeletonAnimation>();
    skel->SetSkeletonData(Skeleton());
    skel->animationName("stand");
    auto* m = g->AddComponent<StoneRoadController>();
    m->animator = skel;
    Step();
    m->SetWalkAnim();
    EXPECT_EQ(Current(skel), "poxodka");
    m->SetIdleAnim();
    EXPECT_EQ(Current(skel), "idle");
    // One idle lasts 1 s, so 0.95 s still shows it, 1.05 s shows idle_talk, and 0.5 s later the
    // routine is back at idle.
    StepSeconds(0.95);
    EXPECT_EQ(Current(skel), "idle");
    StepSeconds(0.1);
    EXPECT_EQ(Current(skel), "idle_talk");
    StepSeconds(0.5);
    EXPECT_EQ(Current(skel), "idle");

    GameObject* b = GameObject::Create("LavaLike");
    auto* bs = b->AddComponent<engine::SkeletonAnimation>();
    bs->SetSkeletonData(Skeleton());
    auto* base = b->AddComponent<ABossRoadController>();
    base->animator = bs;
    Step();
    // Set after the Step so that it replaces whatever the start played; the base's SetWalkAnim
    // must then leave it alone, although the data has a poxodka clip.
    bs->animationState().SetAnimation(0, "stand", true);
    base->SetWalkAnim();
    EXPECT_EQ(Current(bs), "stand");
}

TEST_F(VehicleTest, ADropOnTheRoadTargetLogsStandOnly) {
    auto* drop = GameObject::Create("Drop")->AddComponent<DropPesonRoad>();
    engine::PointerEventData e;
    drop->OnDrop(e);
    EXPECT_TRUE(logged("Stand"));
    // The drop only writes the log; the static stand flag has to stay false.
    EXPECT_FALSE(DragableRoad::stand);
    // Press is static, so handlers from elsewhere could still be on it; clearing it makes sure the
    // call below raises an event with no listener.
    UpButtonMove::Press.Clear();
    GameObject::Create("Up")->AddComponent<UpButtonMove>()->Pressed(); // no listener: nothing
}

} // namespace
