// Object pools built from scene data, and the scene singletons.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/EngineFixture.h"
#include "game/data/PoolManager.h"
#include "game/data/Singleton.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;

// The pool tests write a small asset tree into the temporary directory through StartWith, restart
// the engine on it and load scene "A", whose PoolSetup builds pools from the JSON the test passes
// in. They then request copies through Take and compare pointers, since identity is what tells a
// reused copy from a newly grown one. Copies stay busy until they are returned, hidden or
// destroyed, so each request depends on those before it. The singleton test at the end uses no
// scene files and builds its objects directly.
class PoolTest : public engine::testing::EngineFixture {
protected:
    /// Scene "A" holds a PoolSetup with `parts` (JSON); "B" is empty. Two templates share the name "Bomb"; a
    /// part takes its template's name.
    void StartWith(const std::string& parts) {
        makeAssets({"A", "B"}, R"("tags": ["MainPool"])");
        writeFile("assets/Resources/Pooled/Bomb.json",
                  R"({"name": "Bomb", "components": [{"type": "PoolObject"}]})");
        writeFile(
            "assets/Resources/Pooled/OtherBomb.json",
            R"({"name": "Bomb", "transform": {"scale": [2, 2, 2]}, "components": [{"type": "PoolObject"}]})");
        writeFile("assets/Resources/Pooled/Spike.json",
                  R"({"name": "Spike", "components": [{"type": "PoolObject"}]})");
        // The text of parts is spliced in unquoted, so it must be a complete JSON array, brackets
        // included.
        writeFile("assets/scenes/A.json",
                  R"({"objects": [{"name": "Pools", "components": [{"type": "PoolSetup", "pools": )" + parts +
                      "}]}]}");
        writeFile("assets/scenes/B.json", R"({"objects": [{"name": "Thing"}]})");
        // The restart points the engine at the new assets folder, so the templates and both scenes
        // are written first.
        RestartWith(tempDir() / "assets");
        engine::SceneManager::LoadFirstScene("A");
        Step();
    }
    static GameObject* Take(const char* name = "Bomb", Vector3 at = {}) {
        return PoolManager::GetObject(name, at);
    }
};

TEST_F(PoolTest, CopiesAreReusedLowestFirstAndThePoolGrowsWhenAllAreBusy) {
    StartWith(R"([{"name": "Bomb", "prefab": {"template": "Pooled/Bomb"}, "count": 3}])");
    GameObject* root = GameObject::FindWithTag("MainPool");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Pool");
    ASSERT_EQ(root->transform()->childCount(), 3);
    std::vector<GameObject*> made;
    for (int i = 0; i < 3; ++i) {
        GameObject* child = root->transform()->GetChild(i)->gameObject();
        EXPECT_EQ(child->name(), "Bomb");
        EXPECT_FALSE(child->activeSelf());
        made.push_back(child);
    }
    // A braced list evaluates its calls from left to right, so the three requests run in a fixed
    // order and can be compared with the child order.
    std::vector<GameObject*> taken = {Take(), Take(), Take()};
    EXPECT_EQ(taken, made);
    taken[1]->GetComponent<PoolObject>()->ReturnToPool();
    taken[1]->GetComponent<PoolObject>()->ReturnToPool(); // twice is harmless
    // Copies 0 and 2 are still out, so the returned copy at index 1 is the only free one.
    EXPECT_EQ(Take(), made[1]);
    // All three copies are busy again, so this request adds a fourth child under the same root.
    GameObject* fourth = Take();
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->name(), "Bomb");
    EXPECT_EQ(fourth->transform()->parent(), root->transform());
    EXPECT_EQ(root->transform()->childCount(), 4);
}

TEST_F(PoolTest, PlacementFreeCopiesAndDuplicateNames) {
    StartWith(R"([{"name": "Bomb", "prefab": {"template": "Pooled/Bomb"}, "count": 2},
                  {"name": "Bomb", "prefab": {"template": "Pooled/OtherBomb"}, "count": 2}])");
    GameObject* a = Take("Bomb", Vector3(5, 2, -3));
    ASSERT_NE(a, nullptr);
    // The requested z of -3 is not kept: the copy is placed at x 5, y 2 and z 0.
    EXPECT_EQ(a->transform()->position(), Vector3(5, 2, 0));
    EXPECT_EQ(a->transform()->localScale(), Vector3(1, 1, 1)); // the first part of the name
    // An active copy under an inactive parent counts as free.
    GameObject* shelf = GameObject::Create("Shelf");
    a->transform()->SetParent(shelf->transform(), true);
    shelf->SetActive(false);
    EXPECT_EQ(Take(), a);
    // Back under the active root, the copy is active in the hierarchy and so busy again. That
    // leaves one free copy for b and forces c to be grown.
    a->transform()->SetParent(GameObject::FindWithTag("MainPool")->transform(), true); // as users give back
    GameObject* b = Take();
    GameObject* c = Take();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(b, a);
    EXPECT_EQ(c->transform()->localScale(), Vector3(1, 1, 1)); // grew in the first part, not the second
    EXPECT_EQ(Take("bomb"), nullptr);                          // names are exact
}

TEST_F(PoolTest, PartsWithNothingToCopyAndPoolsOfAnEndedScene) {
    // No request before any set-up: none, silently.
    EXPECT_EQ(Take(), nullptr);
    StartWith(R"([{"name": "Ghost", "count": 2},
                  {"name": "Bomb", "prefab": {"template": "Pooled/Bomb"}, "count": 1},
                  {"name": "Spike", "prefab": {"template": "Pooled/Spike"}, "count": 0}])");
    EXPECT_EQ(countLogged("PoolManager"), 0); // a part without a template is skipped silently at set-up
    ASSERT_TRUE(PoolManager::pools());
    // The part without a template still keeps its place at index 0, so later parts do not shift.
    EXPECT_EQ((*PoolManager::pools())[0].ferula, nullptr);
    EXPECT_EQ(Take("Ghost"), nullptr);
    EXPECT_EQ(Take("Ghost"), nullptr);
    // Two failed requests leave one line between them: the miss is reported once, not per call.
    EXPECT_EQ(countLogged("\"Ghost\""), 1);
    // A pool of count 0, and one whose first copy is gone, grow from the template.
    GameObject* first = Take("Bomb");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(Take("Spike"), nullptr);
    // The pool's only copy is destroyed at once, with no frame in between, so the next request
    // already has to cope with the lost object.
    engine::Object::DestroyImmediate(first);
    GameObject* again = Take("Bomb");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name(), "Bomb");
    // The replacement is still busy, so this request grows the pool once more.
    EXPECT_NE(Take("Bomb"), nullptr);

    engine::SceneManager::LoadScene("B");
    Step();
    // Loading "B" ends the scene that owned the pools, and pools() then tests false instead of
    // giving stale ones.
    EXPECT_FALSE(PoolManager::pools());
    EXPECT_EQ(Take("Bomb"), nullptr);
    EXPECT_EQ(Take("Bomb"), nullptr);
    EXPECT_EQ(countLogged("cleared with their scene"), 1);
    // The next scene's set-up makes pools current again.
    engine::SceneManager::LoadScene("A");
    Step();
    EXPECT_NE(Take("Bomb"), nullptr);
}

class SpaceManager : public Singleton<SpaceManager> {};

TEST_F(PoolTest, SingletonIsSearchedAndLoggedUntilFoundThenCached) {
    // The component is registered under a name other than its C++ class name, and the logged
    // message uses the registered one.
    engine::TypeRegistry::Component<SpaceManager>("ShuttleGameManager").Base<engine::Behaviour>();
    const char* line = "An instance of ShuttleGameManager is needed in the scene, but there is none.";
    EXPECT_EQ(SpaceManager::Instance(), nullptr);
    EXPECT_EQ(SpaceManager::Instance(), nullptr);
    // A failed search is not remembered: both calls search and both log.
    EXPECT_EQ(countLogged(line), 2);
    auto* found = GameObject::Create("Space")->AddComponent<SpaceManager>();
    EXPECT_EQ(SpaceManager::Instance(), found);
    auto* later = GameObject::Create("Space2")->AddComponent<SpaceManager>();
    EXPECT_EQ(SpaceManager::Instance(), found); // cached
    engine::Object::DestroyImmediate(found->gameObject());
    // With the cached object destroyed, the search runs again and finds the second one, so no
    // third line is logged.
    EXPECT_EQ(SpaceManager::Instance(), later);
    EXPECT_EQ(countLogged(line), 2);
}

} // namespace
