// The debug components: a scene left again at once, the jumps to the current monster's levels, the touch
// trail and the look-at.
#include "../flow/FlowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

#include "framework/scenes/SceneLoaderBase.h"
#include "game/demo/ExampleClass.h"
#include "game/demo/LookAtTest.h"
#include "game/demo/PerehodTest.h"
#include "game/demo/SampleScript.h"
#include "game/demo/TestTransitionSimulation.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/SceneLoader.h"

#include <cmath>

namespace {

using engine::GameObject;
using engine::Vector3;

// Each test starts the game in "Intro", adds one or more debug components to new objects and steps
// frames to see their effect. The transition and jump tests go through the scene loader, so they
// wait with RunUntilIdle before reading the active scene. The other two stay in "Intro" and check
// geometry, feeding mouse input or moving a target between steps.
class DebugComponentsTest : public FlowFixture {
protected:
    void Start(const std::string& first) {
        StartGame(first,
                  {"InitScene", "Intro", "MainMenu", "Fight_Stone", "PlayGround_Stone", "Fight_Meteor"});
    }
};

TEST_F(DebugComponentsTest, TheSimulatedTransitionGoesBackAndInTheFirstSceneAsksForNone) {
    Start("Intro");
    // Clearing the log first means the message expected below can only come from the component
    // added next.
    clearLog();
    GameObject::Create("Back")->AddComponent<TestTransitionSimulation>();
    Step();
    EXPECT_TRUE(logged("Switch to Null scene is impossible!")); // no scene came before
    EXPECT_FALSE(KWB::SceneLoaderBase::IsLoadingLevel());
    EXPECT_EQ(active(), "Intro");

    // A real switch to MainMenu gives the loader a previous scene, so the same component now has
    // "Intro" to return to.
    ASSERT_TRUE(KWB::SceneLoader::SwitchToScene(KWB::Scenes::MainMenu));
    ASSERT_TRUE(RunUntilIdle());
    GameObject::Create("Back")->AddComponent<TestTransitionSimulation>();
    Step();
    ASSERT_TRUE(RunUntilIdle(20)); // no fade to wait for
    EXPECT_EQ(active(), "Intro");
}

TEST_F(DebugComponentsTest, JumpsRouteByTheCurrentMonsterAndClearOnlyTheirFlags) {
    Start("Intro");
    auto* game = C_Game_Controller::Instance();
    ASSERT_NE(game, nullptr);
    auto* p = GameObject::Create("Jumps")->AddComponent<PerehodTest>();
    // The value 99 matches no route, so neither jump starts a load.
    game->currentBoss = static_cast<Bosses>(99);
    p->GoToFight();
    p->GoToPlayground();
    EXPECT_FALSE(KWB::SceneLoaderBase::IsLoadingLevel());

    game->currentBoss = Bosses::StoneMonster;
    // All five flags are raised so that the four a jump clears can be told from isAllFight, which
    // it leaves alone.
    game->isRoadLevel = game->isSkyLevel = game->isRoadMylt = game->isFightLevel = game->isAllFight = true;
    p->GoToPlayground();
    // The flags are read before the load is run, which shows that GoToPlayground clears them
    // itself.
    EXPECT_FALSE(game->isRoadLevel || game->isSkyLevel || game->isRoadMylt || game->isFightLevel);
    EXPECT_TRUE(game->isAllFight);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "PlayGround_Stone");

    // currentBoss is not set again: the monster chosen before the scene change still decides the
    // route.
    GameObject::Create("Jumps")->AddComponent<PerehodTest>()->GoToFight();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(active(), "Fight_Stone");
}

TEST_F(DebugComponentsTest, TheLineFollowsTheFingerAndTheLookAtFacesItsTarget) {
    Start("Intro");
    auto* cam = GameObject::Create("Main Camera");
    cam->tag("MainCamera");
    cam->transform()->position({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    auto* go = GameObject::Create("Trail");
    go->transform()->position({1, 1, 0});
    auto* line = go->AddComponent<engine::LineRenderer>();
    go->AddComponent<engine::TrailRenderer>();
    go->AddComponent<SampleScript>();
    Step();
    ASSERT_EQ(line->positionCount(), 2);
    // Point 0 of the line is the object's own position, and point 1 follows the finger.
    EXPECT_EQ(line->GetPosition(0), Vector3(1, 1, 0));

    auto* cameraComp = engine::Camera::main();
    // The camera stands at z -10, so a depth of 10 puts the world point on the z 0 plane, where
    // the object lies.
    const Vector3 at = cameraComp->ScreenToWorldPoint({100, 100, 10});
    engine::Input::FeedMousePosition({100, 100});
    engine::Input::FeedMouseButton(0, true);
    Step();
    // One frame after the press the line's end is already at the finger, while the object itself
    // is checked only after 20 more.
    EXPECT_NEAR(line->GetPosition(1).x, at.x, 1e-3f);
    EXPECT_NEAR(line->GetPosition(1).y, at.y, 1e-3f);
    Step(20);
    EXPECT_NEAR(go->transform()->position().x, at.x, 1e-3f); // the trail went there
    engine::Input::FeedMouseButton(0, false);
    Step();
    // On release the line's end goes to the world origin, not back to the object at its new
    // position.
    EXPECT_EQ(line->GetPosition(1), Vector3(0, 0, 0));

    auto* target = GameObject::Create("Target")->transform();
    target->position({0, 0, 5});
    auto* looker = GameObject::Create("Looker")->AddComponent<LookAtTest>();
    looker->target = engine::Ref<engine::Transform>(target);
    // The looker stands at the origin, so a target at (0, 0, 5) gives the forward direction (0, 0,
    // 1).
    Step();
    const Vector3 f = looker->transform()->forward();
    EXPECT_NEAR(f.z, 1, 1e-4f);
    target->position({5, 0, 0});
    // Moving the target to (5, 0, 0) turns forward to x 1 within one frame, so the aim is renewed
    // and not set once.
    Step();
    EXPECT_NEAR(looker->transform()->forward().x, 1, 1e-4f);
}

TEST_F(DebugComponentsTest, TheProjectionWobblesAroundTheOriginalByGameTime) {
    Start("Intro");
    auto* cam = GameObject::Create("Cam")->AddComponent<engine::Camera>();
    auto* wobble = GameObject::Create("Wobble")->AddComponent<ExampleClass>();
    wobble->originalProjection = engine::Matrix4x4::Ortho(-4, 4, -3, 3, 0.3f, 1000);
    wobble->camera = engine::Ref<engine::Camera>(cam);
    // Sampling three times, 7 frames apart, would expose a wobble that adds up from frame to frame
    // instead of starting from originalProjection.
    for (int i = 0; i < 3; ++i) {
        Step(7);
        const float t = engine::Time::time();
        const engine::Matrix4x4 p = cam->projectionMatrix();
        // An orthographic matrix has 0 here, so the element equals the wobble alone: at t = 1 it
        // is 0.1 * sin(1.2), about 0.093. The element mirrored across the diagonal uses the factor
        // 1.5 and gives about 0.0997.
        EXPECT_NEAR(p(0, 1), 0.1f * std::sin(1.2f * t), 1e-5f);
        EXPECT_NEAR(p(1, 0), 0.1f * std::sin(1.5f * t), 1e-5f);
        EXPECT_EQ(p(0, 0), wobble->originalProjection(0, 0)); // the rest stays
        EXPECT_EQ(p(1, 1), wobble->originalProjection(1, 1));
    }
    engine::Object::Destroy(cam->gameObject()); // a camera gone: nothing to set, no fault
    Step();
}

} // namespace
