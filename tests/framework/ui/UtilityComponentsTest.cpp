/*
 * Checks a component that destroys its object after a delay and one that reports and switches off
 * an outdated object. The first is driven by hand through its start method, with the time scale
 * halved to show which clock it counts on. The second comes from a scene file written to a
 * temporary folder, which needs an engine restart over that folder before the scene can load.
 */
#include "framework/ui/DestroyWithDelay.h"
#include "framework/ui/ObsoletedPrefabComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

namespace {

using KWB::Utility::DestroyWithDelay;
using KWB::Utility::ObsoletedPrefabComponent;

class UtilityComponentsTest : public engine::testing::EngineFixture {};

TEST_F(UtilityComponentsTest, DestroyWithDelayActsOnlyWhenCalledAndCountsGameTime) {
    auto* idle = engine::GameObject::Create("Idle");
    idle->AddComponent<DestroyWithDelay>();
    auto* go = engine::GameObject::Create("Timed");
    auto* child = engine::GameObject::Create("Child");
    child->transform()->SetParent(go->transform());
    auto* d = go->AddComponent<DestroyWithDelay>();
    EXPECT_FLOAT_EQ(d->seconds, 3.f);
    d->seconds = 1;
    // These references can still be asked whether their object is alive after it has been
    // destroyed, which a plain pointer cannot.
    engine::Ref<engine::GameObject> timed(go), inner(child), untouched(idle);

    engine::Time::timeScale(0.5f);
    d->OnStart();
    StepSeconds(1.5); // 0.75 s of game time
    EXPECT_TRUE(timed.alive());
    StepSeconds(0.6); // 1.05 s of game time
    EXPECT_FALSE(timed.alive());
    // The child goes together with its parent.
    EXPECT_FALSE(inner.alive());
    StepSeconds(4);
    EXPECT_TRUE(untouched.alive()); // never called: the engine does not run it
}

TEST_F(UtilityComponentsTest, ObsoletedObjectFromSceneDataLogsAndIsDeactivatedAtItsFirstFrame) {
    makeAssets({"Level"});
    writeFile("assets/scenes/Level.json", R"({"objects":[
        {"name":"OldPanel","components":[{"type":"ObsoletedPrefabComponent","comment":"use NewPanel"}]},
        {"name":"Other"}]})");
    RestartWith(tempDir() / "assets");
    engine::SceneManager::LoadScene("Level");
    Step(2); // loaded at the end of the first frame, started in the second
    engine::GameObject* found = nullptr;
    // The object is taken from the scene's root list, which still holds it although it is inactive
    // by now.
    for (engine::GameObject* g : engine::SceneManager::GetSceneByName("Level").GetRootGameObjects())
        if (g->name() == "OldPanel") found = g;
    ASSERT_NE(found, nullptr);
    engine::Ref<engine::GameObject> old(found);
    EXPECT_FALSE(old->activeSelf());
    ASSERT_NE(engine::GameObject::Find("Other"), nullptr);
    EXPECT_TRUE(engine::GameObject::Find("Other")->activeSelf());
    int errors = 0;
    for (const auto& e : logLines())
        if (e.text == "Game object OldPanel on scene Level are obsoleted: use NewPanel") {
            EXPECT_EQ(e.level, engine::LogLevel::Error);
            ++errors;
        }
    EXPECT_EQ(errors, 1);
    // Further frames must not repeat the message.
    Step(3);
    EXPECT_EQ(countLogged("are obsoleted"), 1);
}

} // namespace
