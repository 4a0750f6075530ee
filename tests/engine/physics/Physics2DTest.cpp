/*
 * Builds small 2D scenes, steps the physics by hand and checks which contact hooks arrive, where
 * bodies end up and what point, ray and circle queries return. In most contact tests the hooks
 * append text entries to one shared list, which is emptied before each test and counted
 * afterwards. Scenes come from helpers that make a box collider and, where wanted, add a body to
 * it. Tests that depend on deferred destruction or mouse input run whole frames instead of bare
 * physics steps. The last test uses a plain fixture and drives mouse presses through the camera
 * hook.
 */
#include "engine/physics/Physics2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/CameraHooks.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/MouseDownDispatcher.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by all ContactLog components of a scene, so both sides of a contact land in the same
// list.
std::vector<std::string> s_hooks;

/// Records contact hooks as "<object>:<Hook>:<other object>".
class ContactLog : public Behaviour {
public:
    void OnCollisionEnter2D(Collision2D& c) override { note("CollisionEnter", c.gameObject); }
    void OnCollisionStay2D(Collision2D& c) override { note("CollisionStay", c.gameObject); }
    void OnCollisionExit2D(Collision2D& c) override { note("CollisionExit", c.gameObject); }
    void OnTriggerEnter2D(Collider2D* o) override { note("TriggerEnter", o->gameObject()); }
    void OnTriggerStay2D(Collider2D* o) override { note("TriggerStay", o->gameObject()); }
    void OnTriggerExit2D(Collider2D* o) override { note("TriggerExit", o->gameObject()); }

private:
    void note(const char* hook, GameObject* other) {
        // The receiver comes first, so one contact between two listeners gives two mirrored
        // entries, such as "Ball:CollisionEnter:Ground" and "Ground:CollisionEnter:Ball".
        s_hooks.push_back(gameObject()->name() + ":" + hook + ":" + (other ? other->name() : "?"));
    }
};

class Physics2DTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list is global and outlives a test, so old entries would spoil the counts and the
        // checks for an empty list.
        s_hooks.clear();
    }
    // The size is the full extent about the centre: {10, 1} at the origin covers x from -5 to 5
    // and has its top at y = 0.5. No body is added, so the box stays put as scenery.
    static GameObject* Box(const char* name, Vector2 at, Vector2 size = {1, 1}) {
        GameObject* g = GameObject::Create(name);
        g->transform()->position({at.x, at.y, 0});
        g->AddComponent<BoxCollider2D>()->size(size);
        return g;
    }
    // The default is a dynamic body, which falls unless the test sets its gravity scale to 0.
    static Rigidbody2D* Body(GameObject* g, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        auto* rb = g->AddComponent<Rigidbody2D>();
        rb->bodyType(type);
        return rb;
    }
    // Compares whole entries, so objects whose hooks are counted need distinct names within a
    // test.
    static int Count(const std::string& entry) {
        int n = 0;
        for (auto& h : s_hooks)
            n += h == entry;
        return n;
    }
    // Advances physics only. Deferred destroys and mouse input need the frames run by Step().
    static void Steps(int n) {
        for (int i = 0; i < n; ++i)
            Physics2D::Simulate(0.02f);
    }
};

TEST_F(Physics2DTest, FallingBoxEntersStaysAndExitsCollision) {
    GameObject* ground = Box("Ground", {0, 0}, {10, 1});
    ground->AddComponent<ContactLog>();
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->position({0, 2, 0});
    ball->AddComponent<CircleCollider2D>()->radius(0.5f);
    Rigidbody2D* rb = Body(ball);
    ball->AddComponent<ContactLog>();
    Steps(60);
    EXPECT_EQ(Count("Ball:CollisionEnter:Ground"), 1);
    EXPECT_EQ(Count("Ground:CollisionEnter:Ball"), 1);
    EXPECT_GT(Count("Ball:CollisionStay:Ground"), 5);
    // The ground's top at 0.5 plus the radius of 0.5 puts the resting centre at 1.
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.05f);
    // Lift it away: the contact ends.
    rb->bodyType(RigidbodyType2D::Kinematic);
    // The body is already kinematic here, so gravity cannot pull it back during the two steps.
    rb->position({0, 10});
    Steps(2);
    EXPECT_EQ(Count("Ball:CollisionExit:Ground"), 1);
    EXPECT_EQ(Count("Ground:CollisionExit:Ball"), 1);
}

TEST_F(Physics2DTest, CollisionNormalPointsFromOtherToReceiver) {
    Box("Ground", {0, 0}, {10, 1});
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->position({0, 1.2f, 0});
    ball->AddComponent<CircleCollider2D>();
    Body(ball);
    // Keeps the normal and the receiver's own collider from the contact, for checking after the
    // steps.
    struct Normal : Behaviour {
        Vector2 n;
        Collider2D* own = nullptr;
        void OnCollisionEnter2D(Collision2D& c) override {
            n = c.GetContact(0).normal;
            // otherCollider is the receiver's side of the contact: here the ball's collider, not
            // the ground's.
            own = c.otherCollider;
        }
    };
    auto* probe = ball->AddComponent<Normal>();
    Steps(30);
    // The ground lies below the ball, so a normal from the other object to the receiver points up.
    EXPECT_NEAR(probe->n.y, 1.f, 1e-3f);
    EXPECT_EQ(probe->own, ball->GetComponent<Collider2D>());
}

TEST_F(Physics2DTest, DisablingColliderInContactSendsExitAtOnce) {
    GameObject* zone = Box("Zone", {0, 0}, {4, 4});
    zone->GetComponent<BoxCollider2D>()->isTrigger(true);
    zone->AddComponent<ContactLog>();
    GameObject* mover = Box("Mover", {0, 0});
    // Without gravity the mover stays inside the 4x4 zone, so only the disabling can end the
    // contact.
    Body(mover)->gravityScale(0);
    mover->AddComponent<ContactLog>();
    Steps(2);
    EXPECT_EQ(Count("Zone:TriggerEnter:Mover"), 1);
    EXPECT_EQ(Count("Mover:TriggerEnter:Zone"), 1);
    EXPECT_GE(Count("Mover:TriggerStay:Zone"), 1);
    mover->GetComponent<BoxCollider2D>()->enabled(false);
    // No step runs in between: the exits must be sent from within enabled(false).
    EXPECT_EQ(Count("Zone:TriggerExit:Mover"), 1);
    EXPECT_EQ(Count("Mover:TriggerExit:Zone"), 1);
    // Further steps must neither repeat the exit nor report the disabled collider again.
    Steps(2);
    EXPECT_EQ(Count("Zone:TriggerExit:Mover"), 1);
    EXPECT_EQ(Count("Zone:TriggerEnter:Mover"), 1);
    // Enabled again: a new contact.
    mover->GetComponent<BoxCollider2D>()->enabled(true);
    Steps(1);
    EXPECT_EQ(Count("Zone:TriggerEnter:Mover"), 2);
}

TEST_F(Physics2DTest, DestroyingColliderInContactSendsExitAndDestroyInsideHookIsSafe) {
    // Asks for the other object's destruction from inside the contact hook, while contacts are
    // still being reported.
    struct Killer : Behaviour {
        void OnTriggerEnter2D(Collider2D* o) override { Object::Destroy(o->gameObject()); }
    };
    GameObject* zone = Box("Zone", {0, 0}, {4, 4});
    zone->GetComponent<BoxCollider2D>()->isTrigger(true);
    zone->AddComponent<ContactLog>();
    zone->AddComponent<Killer>();
    GameObject* a = Box("A", {0, 0});
    // Kinematic, so it does not fall out of the zone and an exit can only come from its
    // destruction.
    Body(a, RigidbodyType2D::Kinematic);
    Step(3); // frames: the fixed steps run, the deferred destroy lands at the end of the frame
    EXPECT_EQ(Count("Zone:TriggerEnter:A"), 1);
    EXPECT_EQ(Count("Zone:TriggerExit:A"), 1);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(Physics2DTest, KinematicTriggerAgainstStaticColliderIsReported) {
    GameObject* wall = Box("Wall", {5, 0});
    wall->AddComponent<ContactLog>();
    // Scenery laid over a body-less trigger from the start never fires.
    GameObject* pad = Box("Pad", {5, -0.5f});
    pad->GetComponent<BoxCollider2D>()->isTrigger(true);
    pad->AddComponent<ContactLog>();
    GameObject* hero = Box("Hero", {0, 0});
    hero->GetComponent<BoxCollider2D>()->isTrigger(true);
    Rigidbody2D* rb = Body(hero, RigidbodyType2D::Kinematic);
    hero->AddComponent<ContactLog>();
    Steps(2);
    // The pad covers y from -1 to 0 and so overlaps the wall, yet nothing was sent. The hero is
    // still far away.
    EXPECT_TRUE(s_hooks.empty());
    // Takes effect in the next step. At x = 4.5 the hero reaches to 5 and overlaps the wall, which
    // begins at 4.5.
    rb->MovePosition({4.5f, 0});
    Steps(1);
    EXPECT_NEAR(hero->transform()->position().x, 4.5f, 1e-4f);
    EXPECT_EQ(Count("Hero:TriggerEnter:Wall"), 1);
    EXPECT_EQ(Count("Wall:TriggerEnter:Hero"), 1);
    Steps(1);
    // Exactly one stay after one more step, so the step that sent the enter sent no stay.
    EXPECT_EQ(Count("Hero:TriggerStay:Wall"), 1);
    // A body-less trigger moved by code against the static wall is found too.
    GameObject* ghost = Box("Ghost", {20, 0});
    ghost->GetComponent<BoxCollider2D>()->isTrigger(true);
    ghost->AddComponent<ContactLog>();
    // This step at a distance makes the ghost a trigger that moves onto the wall, unlike the pad,
    // which lay there from the start and must stay silent.
    Steps(1);
    ghost->transform()->position({5, 0.5f, 0});
    Steps(1);
    EXPECT_EQ(Count("Ghost:TriggerEnter:Wall"), 1);
    EXPECT_EQ(Count("Pad:TriggerEnter:Wall"), 0);
    EXPECT_EQ(Count("Wall:TriggerEnter:Pad"), 0);
}

TEST_F(Physics2DTest, ChildCollidersJoinParentBodyAndHooksReachTheBody) {
    GameObject* ground = Box("Ground", {0, 0}, {10, 1});
    (void)ground;
    GameObject* car = GameObject::Create("Car");
    car->transform()->position({0, 3, 0});
    // The body sits on the parent, which has no collider of its own. Its only shape is the
    // wheel's.
    Rigidbody2D* rb = Body(car);
    car->AddComponent<ContactLog>();
    GameObject* wheel = GameObject::Create("Wheel", car->transform());
    wheel->transform()->localPosition({0, -0.5f, 0});
    wheel->AddComponent<CircleCollider2D>()->radius(0.25f);
    wheel->AddComponent<ContactLog>();
    Steps(1);
    EXPECT_EQ(wheel->GetComponent<Collider2D>()->attachedRigidbody(), rb);
    EXPECT_EQ(rb->attachedColliderCount(), 1);
    Steps(80);
    // One contact reaches both the object that owns the collider and the one that owns the body,
    // once each.
    EXPECT_EQ(Count("Wheel:CollisionEnter:Ground"), 1);
    EXPECT_EQ(Count("Car:CollisionEnter:Ground"), 1);
    // Ground top 0.5, plus the wheel's offset 0.5, plus its radius 0.25, gives 1.25 for the car.
    EXPECT_NEAR(car->transform()->position().y, 0.5f + 0.5f + 0.25f, 0.05f);
}

TEST_F(Physics2DTest, ManyPairsStayBalancedThroughChurnAndRemoval) {
    // Open contacts per other object: enters and exits must pair up, stays only while open, and the
    // tracker's view (IsTouching) must match, for a pile with hundreds of pairs coming and going.
    struct Balance : Behaviour {
        // Every object here has one collider, so a count may only be 0 or 1.
        std::map<GameObject*, int> open;
        int faults = 0;
        // The comparison sees the value before the increment. A second enter without an exit finds
        // 1, adds a fault and leaves 2.
        void OnCollisionEnter2D(Collision2D& c) override { faults += open[c.gameObject]++ != 0; }
        void OnCollisionStay2D(Collision2D& c) override { faults += open[c.gameObject] != 1; }
        // Likewise tests the old value: an exit is right only when exactly one contact was open,
        // and it brings the count back to 0.
        void OnCollisionExit2D(Collision2D& c) override { faults += open[c.gameObject]-- != 1; }
    };
    GameObject* ground = Box("Ground", {0, -0.5f}, {6, 1});
    // The inner faces of the walls are at x = -3 and 3, flush with the ends of the ground, so the
    // pile cannot spill sideways.
    Box("Left", {-3.5f, 5}, {1, 12});
    Box("Right", {3.5f, 5}, {1, 12});
    auto* groundLog = ground->AddComponent<Balance>();
    std::vector<GameObject*> balls;
    for (int i = 0; i < 120; ++i) {
        GameObject* g = GameObject::Create("B" + std::to_string(i));
        // Twelve rows of ten. Neighbours are 0.55 apart with a diameter of 0.5, so none overlap at
        // the start, and odd rows shift by 0.1 so that the balls do not stack in straight columns.
        // Ball 13 is column 3, row 1: x = -2.6 + 1.65 + 0.1 = -0.85, y = 1.1.
        g->transform()->position({-2.6f + static_cast<float>(i % 10) * 0.55f + (i / 10 % 2 ? 0.1f : 0.f),
                                  0.5f + static_cast<float>(i / 10) * 0.6f, 0});
        g->AddComponent<CircleCollider2D>()->radius(0.25f);
        Body(g);
        if (i % 2 == 0) g->AddComponent<Balance>(); // half the pairs have a listener on one side only
        balls.push_back(g);
    }
    // Compares every log with IsTouching at this moment and returns how many balls touch the
    // ground. It can run at any point between steps because it only reads the state.
    auto check = [&] {
        int touchingGround = 0;
        for (GameObject* b : balls) {
            auto* col = b->GetComponent<Collider2D>();
            const bool touching = col->IsTouching(ground->GetComponent<Collider2D>());
            touchingGround += touching;
            // A ball that never touched the ground has no entry yet; the lookup creates one with
            // 0, which is the expected value.
            EXPECT_EQ(groundLog->open[b], touching ? 1 : 0) << b->name();
            if (auto* log = b->GetComponent<Balance>()) {
                EXPECT_EQ(log->faults, 0) << b->name();
                for (auto& [other, n] : log->open) {
                    // Ended contacts stay in the map with 0, so this also checks that IsTouching
                    // no longer reports them.
                    EXPECT_EQ(n, col->IsTouching(other->GetComponent<Collider2D>()) ? 1 : 0)
                        << b->name() << " / " << other->name();
                }
            }
        }
        EXPECT_EQ(groundLog->faults, 0);
        return touchingGround;
    };
    Steps(100);
    // Makes sure that there were contacts to compare, since the checks would also hold for an
    // empty scene.
    EXPECT_GT(check(), 5);
    // Leaving the simulation sends the ground's exits at once; then the pile falls out and parts.
    ground->GetComponent<Collider2D>()->enabled(false);
    // No step has run since the disabling, so the ground's log must already be back at 0 for every
    // ball.
    EXPECT_EQ(check(), 0);
    Steps(150);
    check();
    for (GameObject* b : balls) {
        if (auto* log = b->GetComponent<Balance>()) {
            // A negative count would mean more exits than enters.
            for (auto& [other, n] : log->open)
                EXPECT_GE(n, 0);
        }
    }
}

TEST_F(Physics2DTest, ForceAppliedOnceChangesVelocityByForceOverMassTimesStep) {
    GameObject* g = GameObject::Create("Body");
    g->AddComponent<CircleCollider2D>();
    Rigidbody2D* rb = Body(g);
    rb->gravityScale(0);
    rb->mass(2);
    Steps(1);
    rb->AddForce({10, 0});
    Steps(1);
    // Force over mass times step: 10 / 2 * 0.02 = 0.1.
    EXPECT_NEAR(rb->velocity().x, 10.f / 2.f * 0.02f, 1e-5f);
    // Cleared after one step: the velocity stays.
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, 0.1f, 1e-5f);
    // Two steps at 0.1 give 0.004: the step that applies the force already moves the body with the
    // new velocity.
    EXPECT_NEAR(g->transform()->position().x, 0.1f * 0.02f * 2, 1e-5f);
    // An impulse changes the velocity at once.
    rb->AddForce({2, 0}, ForceMode2D::Impulse);
    // No step has run: the old 0.1 plus the impulse over the mass, 2 / 2 = 1.
    EXPECT_NEAR(rb->velocity().x, 1.1f, 1e-5f);
    rb->angularVelocity(90);
    EXPECT_NEAR(rb->angularVelocity(), 90.f, 1e-3f);
    Steps(1);
    // Angular velocity is in degrees per second, so one step turns the body by 90 * 0.02 = 1.8
    // degrees.
    EXPECT_NEAR(g->transform()->eulerAngles().z, 1.8f, 1e-2f);
}

TEST_F(Physics2DTest, MovedTransformsArePushedAndBodyTypeSwitchKeepsMass) {
    GameObject* g = GameObject::Create("Body");
    g->AddComponent<BoxCollider2D>();
    Rigidbody2D* rb = Body(g, RigidbodyType2D::Kinematic);
    // Set while the body is kinematic; the value has to survive the switch to dynamic below.
    rb->mass(3);
    Steps(1);
    // Moves the transform and not the body, so the next step has to carry the new place over to
    // the simulation.
    g->transform()->position({7, 8, 0});
    Steps(1);
    EXPECT_NEAR(rb->position().x, 7.f, 1e-5f);
    EXPECT_EQ(Physics2D::OverlapPoint({7, 8}), g->GetComponent<Collider2D>());
    rb->bodyType(RigidbodyType2D::Dynamic);
    EXPECT_NEAR(rb->mass(), 3.f, 1e-5f);
    rb->gravityScale(0);
    rb->AddForce({3, 0});
    Steps(1);
    // 3 / 3 * 0.02 = 0.02, which shows that the mass is really used in the simulation and not just
    // returned.
    EXPECT_NEAR(rb->velocity().x, 0.02f, 1e-5f);
}

TEST_F(Physics2DTest, LayerMatrixStopsContactsAndMasksReachLayer18) {
    Physics2D::IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8): the order of the two layers must not matter.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    GameObject* ground = Box("Ground", {0, 0}, {10, 1});
    ground->layer(8);
    GameObject* ball = Box("Ball", {0, 2});
    ball->layer(9);
    Body(ball);
    ball->AddComponent<ContactLog>();
    Steps(80);
    EXPECT_TRUE(s_hooks.empty());
    EXPECT_LT(ball->transform()->position().y, -1.f); // fell through

    GameObject* far = Box("Far", {20, 0});
    // A mask has one bit per layer, so layer 18 is 1 << 18 = 0x40000. The inverted mask holds
    // every other layer, and a mask of 1 holds layer 0 alone.
    far->layer(18);
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0}, 1 << 18), far->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0}, 0x40000), far->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0}, ~(1 << 18)), nullptr);
    EXPECT_TRUE(Physics2D::Raycast({15, 0}, {1, 0}, 100, 0x40000));
    EXPECT_FALSE(Physics2D::Raycast({15, 0}, {1, 0}, 100, 1));
}

TEST_F(Physics2DTest, ALayerChangeRefiltersFromTheNextStep) {
    // Only the pair 0 and 9 is ignored. Two objects that are both on layer 9 still collide.
    Physics2D::IgnoreLayerCollision(0, 9);
    GameObject* ground = Box("Ground", {0, 0}, {10, 1});
    GameObject* ball = Box("Ball", {0, 1.5f});
    Body(ball);
    ball->AddComponent<ContactLog>();
    Steps(40);
    ASSERT_EQ(Count("Ball:CollisionEnter:Ground"), 1);
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.05f);
    ball->layer(9); // now ignored by the ground's layer: the contact ends and the ball falls through
    Steps(40);
    EXPECT_EQ(Count("Ball:CollisionExit:Ground"), 1);
    EXPECT_LT(ball->transform()->position().y, -1.f);
    ground->layer(9); // and meets it again on a shared layer
    ball->GetComponent<Rigidbody2D>()->position({0, 1.5f});
    // The ball has been falling for a while; without this it would start the second drop at that
    // speed.
    ball->GetComponent<Rigidbody2D>()->velocity({0, 0});
    Steps(40);
    EXPECT_EQ(Count("Ball:CollisionEnter:Ground"), 2);
}

TEST_F(Physics2DTest, RaysFromInsideAndZeroDirectionAreHits) {
    GameObject* box = Box("Box", {0, 0}, {2, 2});
    GameObject* trigger = Box("Trigger", {5, 0}, {2, 2});
    trigger->GetComponent<BoxCollider2D>()->isTrigger(true);
    RaycastHit2D inside = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.collider->gameObject(), box);
    // A ray that starts inside a collider reports it at distance 0, not at the far side where it
    // leaves.
    EXPECT_FLOAT_EQ(inside.distance, 0);
    // With no direction the ray becomes a test of its start point, and the length of 200 plays no
    // part. (0.5, 0.5) lies in the box, while (3, 3) below is in neither shape.
    RaycastHit2D point = Physics2D::Raycast({0.5f, 0.5f}, {0, 0}, 200);
    ASSERT_TRUE(point);
    EXPECT_EQ(point.transform, box->transform());
    EXPECT_FALSE(Physics2D::Raycast({3, 3}, {0, 0}, 200));
    // From outside: the nearest first, triggers included.
    auto all = Physics2D::RaycastAll({-5, 0}, {1, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->gameObject(), box);
    // From x = -5 to the box's left face at -1 is 4, which is also why the length of 3.9 at the
    // end falls short.
    EXPECT_NEAR(all[0].distance, 4.f, 1e-3f);
    EXPECT_NEAR(all[0].normal.x, -1.f, 1e-4f);
    EXPECT_EQ(all[1].collider->gameObject(), trigger);
    // A global switch, not a setting of one query, so it is turned on again before the next check.
    Physics2D::queriesHitTriggers(false);
    EXPECT_EQ(Physics2D::RaycastAll({-5, 0}, {1, 0}).size(), 1u);
    // Limited length.
    Physics2D::queriesHitTriggers(true);
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 3.9f));
}

TEST_F(Physics2DTest, LinecastAndOverlaps) {
    GameObject* a = Box("A", {2, 0});
    GameObject* b = Box("B", {2.3f, 0.2f});
    // x and y stay as they were. Only z changes, so that the two overlapping boxes have a defined
    // order in the results.
    b->transform()->position({2.3f, 0.2f, -1});
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {4, 0}).collider->gameObject(), a);
    EXPECT_NEAR(Physics2D::Linecast({0, 0}, {4, 0}).point.x, 1.5f, 1e-3f);
    // A begins at x = 1.5, so a line that ends at 1.4 stops 0.1 short.
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {1.4f, 0}));
    auto pts = Physics2D::OverlapPointAll({2, 0.1f});
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_EQ(pts[0]->gameObject(), b); // lower z first
    // Nearest to the origin, A starts at 1.5 and B at 1.8. A radius of 1.6 therefore reaches only
    // A, 1.9 reaches both and 1.4 neither.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1.6f)->gameObject(), a);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1.9f).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1.4f).size(), 0u);
    EXPECT_TRUE(a->GetComponent<Collider2D>()->OverlapPoint({2.4f, 0}));
}

TEST_F(Physics2DTest, BadShapesAreLoggedOnceAndLeftOut) {
    // The parent is there for the log check: the message must give the path "Root/Flat", not just
    // the name.
    GameObject* parent = GameObject::Create("Root");
    GameObject* flat = GameObject::Create("Flat", parent->transform());
    flat->AddComponent<BoxCollider2D>()->size({0, 1});
    GameObject* neg = GameObject::Create("Neg");
    neg->AddComponent<CircleCollider2D>()->radius(-1);
    GameObject* line = GameObject::Create("Line");
    // Three points on one line enclose no area.
    line->AddComponent<PolygonCollider2D>()->points({{0, 0}, {1, 1}, {2, 2}});
    Body(line);
    GameObject* dot = GameObject::Create("Dot");
    // Both ends are the same point, so the edge has no length.
    dot->AddComponent<EdgeCollider2D>()->points({{1, 1}, {1, 1}});
    GameObject* squashed = Box("Squashed", {0, 0});
    // The collider's size is fine here; the zero x scale of the transform flattens it.
    squashed->transform()->localScale({0, 1, 1});
    // Several steps, because a shape tried again in each one would log more than once.
    Steps(3);
    EXPECT_EQ(countLogged("Root/Flat"), 1);
    EXPECT_EQ(countLogged("'Neg'"), 1);
    EXPECT_EQ(countLogged("'Line'"), 1);
    EXPECT_EQ(countLogged("'Dot'"), 1);
    EXPECT_EQ(countLogged("'Squashed'"), 1);
    // All but the dot have a point or centre at the origin, so a hit would mean that a refused
    // shape got in.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_TRUE(flat->GetComponent<Collider2D>()->shapeRefused());
    // Fixed at run time: it joins.
    flat->GetComponent<BoxCollider2D>()->size({1, 1});
    // Found without a step after the new size, and the others are still left out.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), flat->GetComponent<Collider2D>());
}

TEST_F(Physics2DTest, ConcavePolygonIsSplitAndStillHit) {
    GameObject* g = GameObject::Create("L");
    // An L shape (concave, six corners) and a ten-sided convex polygon.
    g->AddComponent<PolygonCollider2D>()->points({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_TRUE(g->GetComponent<Collider2D>()->OverlapPoint({0.5f, 1.5f}));
    // This point is in the notch of the L: a shape built from the bounding box would wrongly
    // contain it.
    EXPECT_FALSE(g->GetComponent<Collider2D>()->OverlapPoint({1.5f, 1.5f}));
    GameObject* round = GameObject::Create("Round");
    round->transform()->position({10, 0, 0});
    // Ten corners on a unit circle, 0.6283 or about a tenth of a full turn apart. Box2D polygons
    // hold eight corners by default, so this convex shape needs splitting too.
    std::vector<Vector2> ring;
    for (int i = 0; i < 10; ++i)
        ring.push_back({std::cos(i * 0.6283f), std::sin(i * 0.6283f)});
    round->AddComponent<PolygonCollider2D>()->points(ring);
    EXPECT_EQ(Physics2D::OverlapPoint({10.5f, 0}), round->GetComponent<Collider2D>());
    EXPECT_FALSE(logged("left out"));
}

} // namespace

namespace {

class MouseDownTest : public engine::testing::EngineFixture {};

TEST_F(MouseDownTest, PressOnColliderSendsOnMouseDownOnceCameraHooksAreSet) {
    struct Clicks : Behaviour {
        int n = 0;
        void OnMouseDown() override { ++n; }
    };
    GameObject* g = GameObject::Create("Button");
    g->transform()->position({1, 1, 0});
    g->AddComponent<BoxCollider2D>();
    auto* clicks = g->AddComponent<Clicks>();
    // Once the hook is set below, this maps to (1, 1), the centre of the button.
    Input::FeedMousePosition({100, 100});
    Input::FeedMouseButton(0, true);
    Step(1);
    EXPECT_EQ(clicks->n, 0); // no camera yet
    // Without this release the second press would only continue the first and would not count as
    // new.
    Input::FeedMouseButton(0, false);
    Step(1);
    CameraHooks::ScreenToWorld2D = [](Vector2 s) { return s / 100.f; };
    Input::FeedMouseButton(0, true);
    // The button stays down for three frames, yet only the first may send OnMouseDown.
    Step(3);
    EXPECT_EQ(clicks->n, 1);
    // Maps to (5, 5), where there is no collider.
    EXPECT_EQ(MouseDownDispatcher::Pick({500, 500}), nullptr);
}

} // namespace
