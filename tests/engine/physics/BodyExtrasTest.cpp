// 2D body extras (torque, forces off the centre, centre of mass, frozen rotation, capsules) and OnMouseDown
// on 3D colliders, each as one table.
#include "engine/core/GameObject.h"
#include "engine/input/CameraHooks.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/MouseDownDispatcher.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

#include <functional>

using namespace engine;

namespace {

class BodyExtrasTest : public engine::testing::EngineFixture {};

TEST_F(BodyExtrasTest, SpinFromTorqueForcesOffTheCentreAndFrozenRotation) {
    // Each case gets its own fresh object, so no push carries over into the next one.
    struct Case {
        const char* name;
        std::function<void(Rigidbody2D*)> push; // once, before one step
        int spin;                               // sign of the angular velocity after the step
    };
    const Case cases[] = {
        {"torque turns anticlockwise", [](Rigidbody2D* rb) { rb->AddTorque(1); }, 1},
        {"negative torque", [](Rigidbody2D* rb) { rb->AddTorque(-1); }, -1},
        {"angular impulse", [](Rigidbody2D* rb) { rb->AddTorque(0.1f, ForceMode2D::Impulse); }, 1},
        {"push right above the centre",
         [](Rigidbody2D* rb) {
             // The turning effect is arm.x * force.y - arm.y * force.x = 0 * 0 - 0.5 * 10 = -5.
             // That is clockwise, hence the expected sign of -1.
             rb->AddForceAtPosition({10, 0}, {0, 0.5f});
         },
         -1},
        {"push through the centre",
         [](Rigidbody2D* rb) {
             // The arm is zero here, so the push may move the body but must not turn it.
             rb->AddForceAtPosition({10, 0}, {0, 0});
         },
         0},
        {"centre of mass moved: a push at the origin turns it",
         [](Rigidbody2D* rb) {
             // With the centre at (0, -0.5), a push at the origin has an arm of (0, 0.5). This
             // gives the same -5 as the push above the centre.
             rb->centerOfMass({0, -0.5f});
             rb->AddForceAtPosition({10, 0}, {0, 0});
         },
         -1},
        {"frozen rotation ignores torque",
         [](Rigidbody2D* rb) {
             // Either call below would turn a free body, so this covers both the torque and the
             // off-centre path.
             rb->freezeRotation(true);
             rb->AddTorque(5);
             rb->AddForceAtPosition({10, 0}, {0, 0.5f});
         },
         0},
    };
    for (const Case& k : cases) {
        GameObject* g = GameObject::Create(k.name);
        g->AddComponent<CircleCollider2D>();
        auto* rb = g->AddComponent<Rigidbody2D>();
        // Without gravity the body is still at the origin when pushed, so the points given to
        // AddForceAtPosition are also offsets from the body.
        rb->gravityScale(0);
        Physics2D::Simulate(0.02f);
        k.push(rb);
        Physics2D::Simulate(0.02f);
        const float w = rb->angularVelocity();
        // Zero needs its own check, because w * 0 can never exceed 0.01. For the others the
        // product is positive only when the signs agree: -3 * -1 = 3.
        if (k.spin == 0)
            EXPECT_NEAR(w, 0, 1e-3f) << k.name;
        else
            EXPECT_GT(w * static_cast<float>(k.spin), 0.01f) << k.name;
        // One more step lets any leftover spin show up in the transform's angle as well.
        Physics2D::Simulate(0.02f);
        if (k.spin == 0) {
            EXPECT_NEAR(g->transform()->eulerAngles().z, 0, 1e-2f) << k.name;
        }
        // A body whose centre was moved loses its last collider first here: it must keep a sound inertia.
        Object::DestroyImmediate(g);
    }
    // The centre of mass stays where it was set until reset.
    GameObject* g = GameObject::Create("C");
    // Away from the origin the local and the world centre differ: 0.25 against 3.25. Gravity stays
    // on, but it changes only y and the checks read x.
    g->transform()->position({3, 1, 0});
    g->AddComponent<BoxCollider2D>();
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->centerOfMass({0.25f, 0});
    Physics2D::Simulate(0.02f);
    EXPECT_NEAR(rb->centerOfMass().x, 0.25f, 1e-4f);
    EXPECT_NEAR(rb->worldCenterOfMass().x - rb->position().x, 0.25f, 1e-4f);
    rb->ResetCenterOfMass();
    EXPECT_NEAR(rb->centerOfMass().x, 0, 1e-4f);
}

TEST_F(BodyExtrasTest, AMovedCentreKeepsAPositiveInertiaForTinyShapesFarFromIt) {
    // A shrinking balloon: its own inertia vanishes beside the shift to a centre far away (Box2D asserts
    // on an inertia about the centre that is not positive).
    for (float radius : {0.34f, 1e-3f, 1e-5f}) {
        GameObject* g = GameObject::Create("Tiny");
        g->AddComponent<CircleCollider2D>()->radius(radius);
        auto* rb = g->AddComponent<Rigidbody2D>();
        rb->gravityScale(0);
        // Per unit of mass a circle's own inertia is r * r / 2, and the shift adds 6 * 6 = 36. For
        // r = 1e-5 the own part is 5e-11, far below the float spacing of about 4e-6 near 36, so
        // taking the shift off again can leave nothing.
        rb->centerOfMass({0, 6});
        Physics2D::Simulate(0.02f);
        rb->AddTorque(1);
        Physics2D::Simulate(0.02f);
        // Dividing the torque by a zero inertia would give infinity or NaN, which this catches.
        EXPECT_TRUE(std::isfinite(rb->angularVelocity())) << radius;
        Object::DestroyImmediate(g);
    }
}

TEST_F(BodyExtrasTest, CapsulesRestOnTheirRoundEnds) {
    struct Case {
        CapsuleDirection2D direction;
        Vector2 size;
        float restY; // centre height above the floor's top at y = 0
    };
    // The rest height is half of size.y in both directions: 2 / 2 = 1 upright and 0.5 / 2 = 0.25
    // lying down.
    const Case cases[] = {
        {CapsuleDirection2D::Vertical, {0.5f, 2}, 1},
        {CapsuleDirection2D::Horizontal, {2, 0.5f}, 0.25f},
    };
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->position({0, -0.5f, 0});
    floor->AddComponent<BoxCollider2D>()->size({20, 1});
    for (const Case& k : cases) {
        GameObject* g = GameObject::Create("Capsule");
        g->transform()->position({0, 3, 0});
        auto* cap = g->AddComponent<CapsuleCollider2D>();
        cap->direction(k.direction);
        cap->size(k.size);
        auto* rb = g->AddComponent<Rigidbody2D>();
        // An upright capsule balances on one point, so it could tip over and rest lower if it were
        // free to turn.
        rb->freezeRotation(true);
        for (int i = 0; i < 150; ++i)
            Physics2D::Simulate(0.02f);
        EXPECT_NEAR(g->transform()->position().y, k.restY, 0.03f) << k.size.x << "x" << k.size.y;
        // The point lies just below the top of the shape: 1 + 0.9 = 1.9 of 2 upright, 0.25 + 0.225
        // = 0.475 of 0.5 lying.
        EXPECT_EQ(Physics2D::OverlapPoint({0, k.restY + k.size.y * 0.45f}), cap);
        // The next capsule starts at the same x and would otherwise land on this one.
        Object::DestroyImmediate(g);
    }
}

class Taps : public Behaviour {
public:
    int n = 0;
    void OnMouseDown() override { ++n; }
};

// A press at screen (x, y) is a ray from (x/100, y/100, -10) along +z.
TEST_F(BodyExtrasTest, OnMouseDownReachesTheNearest3DColliderUnderThePress) {
    CameraHooks::ScreenRayProvider = [](Vector2 s) {
        return std::optional<Ray>(Ray({s.x / 100, s.y / 100, -10}, {0, 0, 1}));
    };
    // Uses the same scale as the ray, so a press at (100, 100) means (1, 1) for 2D and 3D
    // colliders alike.
    CameraHooks::ScreenToWorld2D = [](Vector2 s) { return s / 100.f; };
    GameObject* box = GameObject::Create("Box");
    box->transform()->position({1, 1, 5});
    box->AddComponent<BoxCollider>()->size = {1, 1, 1};
    auto* boxTaps = box->AddComponent<Taps>();
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->position({3, 1, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* ballTaps = ball->AddComponent<Taps>();
    GameObject* flat = GameObject::Create("Flat");
    flat->transform()->position({1, 1, 0});
    flat->AddComponent<BoxCollider2D>();
    auto* flatTaps = flat->AddComponent<Taps>();
    // Starts inactive because it covers the box on screen and, at z = 0 against 5, would take the
    // box's press in the first case.
    flat->SetActive(false);
    struct Case {
        const char* name;
        // Runs just before the press. Changes add up from case to case, so the order of the table
        // matters.
        std::function<void()> change;
        Vector2 press;
        Taps* expected; // null: nobody
    };
    // Presses map to world points: (300, 110) is (3, 1.1), 0.1 off the ball's centre. (200, 100)
    // is (2, 1), in the gap between the box's edge at 1.5 and the ball's at 2.5.
    const Case cases[] = {
        {"a box", [] {}, {100, 100}, boxTaps},
        {"a sphere", [] {}, {300, 110}, ballTaps},
        {"between them", [] {}, {200, 100}, nullptr},
        {"a nearer 2D collider wins", [&] { flat->SetActive(true); }, {100, 100}, flatTaps},
        {"a nearer box wins",
         [&] {
             // The flat collider is still active at z = 0. Rays start at z = -10, so the box at -5
             // is now met first.
             box->transform()->position({1, 1, -5});
         },
         {100, 100},
         boxTaps},
        {"ignore-raycast layer",
         [&] {
             // The flat collider has to go first, or it would take the press and hide what the
             // layer does.
             flat->SetActive(false);
             box->layer(2);
         },
         {100, 100},
         nullptr},
        {"disabled collider",
         [&] {
             // Back on layer 0, so only the disabled collider can explain the miss.
             box->layer(0);
             box->GetComponent<BoxCollider>()->enabled(false);
         },
         {100, 100},
         nullptr},
    };
    for (const Case& k : cases) {
        k.change();
        // The counters are never reset, so each case compares against a snapshot.
        const int before[] = {boxTaps->n, ballTaps->n, flatTaps->n};
        Input::FeedMousePosition(k.press);
        Input::FeedMouseButton(0, true);
        Step();
        // The button has to come up, with a frame to notice it, or the next case would be a held
        // button instead of a new press.
        Input::FeedMouseButton(0, false);
        Step();
        // All three counters are checked, so a press that also reached a second object fails. With
        // a null expectation none may change.
        const Taps* all[] = {boxTaps, ballTaps, flatTaps};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(all[i]->n - before[i], all[i] == k.expected ? 1 : 0) << k.name << " / " << i;
    }
}

} // namespace
