/*
 * Casts single rays at box and sphere colliders and checks which collider answers, how far away it
 * is and where it is hit. No physics step runs, so each ray must see the transforms, layers and
 * enabled flags as they are at that moment. One RaycastHit is reused within a test, so its fields
 * count only after a cast that returned true.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

class Physics3DTest : public engine::testing::EngineFixture {};

TEST_F(Physics3DTest, RayPicksTheNearerOfTwoBoxes) {
    GameObject* far = GameObject::Create("Far");
    far->transform()->position({0, 0, 10});
    far->AddComponent<BoxCollider>();
    // Created second, so picking the first collider made would give the wrong answer.
    GameObject* near = GameObject::Create("Near");
    near->transform()->position({0, 0, 5});
    near->AddComponent<BoxCollider>()->size = {2, 2, 2};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider->gameObject(), near);
    // The near box covers z from 4 to 6, and from -10 to 4 is 14.
    EXPECT_NEAR(hit.distance, 14.f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-5f);
    // Disabled: the far one answers; a short ray reaches none; the mask filters.
    near->GetComponent<BoxCollider>()->enabled(false);
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider->gameObject(), far);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit, 5.f));
    // The default mask leaves out layer 2, while AllLayers still reaches it.
    far->layer(2);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit));
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit, Physics::Infinity, Physics::AllLayers));
}

TEST_F(Physics3DTest, RotatedScaledBoxAndSphere) {
    GameObject* box = GameObject::Create("Box");
    box->transform()->position({3, 0, 0});
    // Doubles the box's default size of 1.
    box->transform()->localScale({2, 2, 2});
    box->transform()->eulerAngles({0, 0, 45});
    box->AddComponent<BoxCollider>();
    RaycastHit hit;
    // Half diagonal of a 2x2 square turned by 45 degrees: sqrt(2).
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit));
    EXPECT_NEAR(hit.point.x, 3.f - std::sqrt(2.f), 1e-3f);
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->position({0, 5, 0});
    ball->AddComponent<SphereCollider>()->radius = 1;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 1, 0}), hit));
    EXPECT_EQ(hit.collider->gameObject(), ball);
    // From the origin to the underside of the ball: 5 - 1 = 4.
    EXPECT_NEAR(hit.distance, 4.f, 1e-4f);
    // From inside nothing is hit.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, {0, 1, 0}), hit));
}

} // namespace
