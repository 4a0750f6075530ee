/*
 * Checks when components wake, start, update and die, and what the rest of the scene can see at
 * each of those moments. Most tests load a small tree of probes, act on it, and compare the hook
 * calls recorded since the last read. The later tests use components of their own to look at the
 * scene from inside a hook, to switch others off during an update walk, and to count instances
 * whose memory is released over several frames after a scene change. Destruction and release are
 * checked separately, because an object can be dead to its handles while its instance still
 * exists.
 */
#include "engine/core/Lifecycle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/Probe.h"

#include <gmock/gmock.h>

using engine::GameObject;
using engine::Object;
using engine::testing::Probe;
using ::testing::ElementsAre;

namespace {

class LifecycleTest : public engine::testing::EngineFixture {
protected:
    // Root{ChildA, ChildB{Grand}} with a probe on each, loaded as scene "Tree".
    void loadTree() {
        // The scene files have to be on disk before the restart, since the load that follows reads
        // the tree from the new assets.
        auto assets = makeAssets({"Tree", "Other"});
        writeFile("assets/scenes/Tree.json", R"({"objects": [
          {"name": "Root", "components": [{"type": "Probe"}], "children": [
            {"name": "ChildA", "components": [{"type": "Probe"}]},
            {"name": "ChildB", "components": [{"type": "Probe"}], "children": [
              {"name": "Grand", "components": [{"type": "Probe"}]}]}]}]})");
        writeFile("assets/scenes/Other.json",
                  R"({"objects": [{"name": "Lone", "components": [{"type": "Probe"}]}]})");
        RestartWith(assets);
        engine::SceneManager::LoadFirstScene("Tree");
    }
    // Reads and empties the record in one go, so each expectation covers just the calls made since
    // the previous take. A take whose result is ignored throws away the noise of the setup.
    static std::vector<std::string> take() {
        auto r = Probe::record();
        Probe::ClearRecord();
        return r;
    }
};

TEST_F(LifecycleTest, LoadWakesParentsFirstAndStartsAfterEveryAwake) {
    loadTree();
    // The walk is depth first, and each object gets its OnEnable right after its own Awake, before
    // its children wake. No Start shows up until a frame is stepped.
    EXPECT_THAT(take(), ElementsAre("Root.Awake", "Root.OnEnable", "ChildA.Awake", "ChildA.OnEnable",
                                    "ChildB.Awake", "ChildB.OnEnable", "Grand.Awake", "Grand.OnEnable"));
    Step();
    EXPECT_THAT(take(), ElementsAre("Root.Start", "ChildA.Start", "ChildB.Start", "Grand.Start"));
    Step();
    EXPECT_TRUE(take().empty()) << "Start runs once";
}

TEST_F(LifecycleTest, DeactivationGoesChildrenFirstAndReactivationDoesNotWakeAgain) {
    loadTree();
    Step();
    take();
    GameObject* childB = GameObject::Find("Root/ChildB");
    ASSERT_NE(childB, nullptr);
    GameObject::Find("Root")->SetActive(false);
    // The exact reverse of the activation order: the last child's subtree goes first and the root
    // goes last.
    EXPECT_THAT(take(),
                ElementsAre("Grand.OnDisable", "ChildB.OnDisable", "ChildA.OnDisable", "Root.OnDisable"));
    EXPECT_FALSE(childB->activeInHierarchy());
    // Switching the parent off leaves the child's own flag alone, which is why the child comes
    // back with its parent below.
    EXPECT_TRUE(childB->activeSelf());
    // Find does not return inactive objects, so the root is reached through the child pointer
    // taken earlier.
    childB->transform()->root()->gameObject()->SetActive(true);
    EXPECT_THAT(take(), ElementsAre("Root.OnEnable", "ChildA.OnEnable", "ChildB.OnEnable", "Grand.OnEnable"));
    Step();
    EXPECT_TRUE(take().empty());
}

TEST_F(LifecycleTest, InactiveCopyWakesOnlyWhenActivated) {
    GameObject* tpl = GameObject::Create("Tpl");
    tpl->AddComponent<Probe>();
    // The template has already woken, so its own hook calls are dropped by the take below and
    // cannot be mistaken for those of the copy.
    tpl->SetActive(false);
    take();
    GameObject* copy = Object::Instantiate(tpl);
    EXPECT_EQ(copy->name(), "Tpl(Clone)");
    // The copy is inactive like its template, so its Awake is held back until the first
    // activation.
    EXPECT_TRUE(take().empty());
    copy->SetActive(true);
    EXPECT_THAT(take(), ElementsAre("Tpl(Clone).Awake", "Tpl(Clone).OnEnable"));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    loadTree();
    Step();
    take();
    GameObject* root = GameObject::Find("Root");
    engine::Ref<GameObject> ref(root);
    engine::Ref<Probe> grand(GameObject::Find("Root/ChildB/Grand")->GetComponent<Probe>());
    Object::Destroy(root);
    EXPECT_TRUE(ref.alive()) << "still usable until the end of the frame";
    EXPECT_EQ(root->name(), "Root");
    Step();
    EXPECT_FALSE(ref.alive());
    // The reference still remembers that it was given an object, although get now returns null.
    // This tells a dead target apart from a reference that was never set.
    EXPECT_TRUE(ref.isSet());
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_FALSE(grand.alive());
    // The whole tree is disabled first, last child to root. OnDestroy then runs children before
    // parents with siblings in their normal order, so Grand comes between ChildA and ChildB.
    EXPECT_THAT(take(),
                ElementsAre("Grand.OnDisable", "ChildB.OnDisable", "ChildA.OnDisable", "Root.OnDisable",
                            "ChildA.OnDestroy", "Grand.OnDestroy", "ChildB.OnDestroy", "Root.OnDestroy"));
    EXPECT_EQ(GameObject::Find("Root"), nullptr);
}

TEST_F(LifecycleTest, DestroyImmediateOfAComponentKeepsItsObject) {
    GameObject* g = GameObject::Create("Holder");
    auto* p = g->AddComponent<Probe>();
    engine::Ref<Probe> ref(p);
    take();
    Object::DestroyImmediate(p);
    EXPECT_FALSE(ref.alive());
    EXPECT_EQ(g->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(g->alive());
    // Both hooks have run by the time DestroyImmediate returns; no frame is stepped in this test.
    EXPECT_THAT(take(), ElementsAre("Holder.OnDisable", "Holder.OnDestroy"));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    GameObject* g = GameObject::Create("Later");
    engine::Ref<GameObject> ref(g);
    Object::Destroy(g, 0.5f);
    // The delay is 0.5 s: the object is still alive at 0.4 s and gone at 0.6 s.
    StepSeconds(0.4);
    EXPECT_TRUE(ref.alive());
    StepSeconds(0.2);
    EXPECT_FALSE(ref.alive());
}

TEST_F(LifecycleTest, SingleLoadTearsDownTheOldSceneBeforeTheNewOneWakes) {
    loadTree();
    Step();
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Probe>();
    // Created in the old scene, so without this call it would be torn down along with the tree.
    Object::DontDestroyOnLoad(keeper);
    take();
    ASSERT_TRUE(engine::SceneManager::LoadScene("Other"));
    Step();
    auto rec = take();
    ASSERT_FALSE(rec.empty());
    // One step wakes the new scene but does not start it yet, so OnEnable is the last entry and
    // there is no Lone.Start.
    EXPECT_EQ(rec.back(), "Lone.OnEnable");
    EXPECT_EQ(std::count(rec.begin(), rec.end(), "Keeper.OnDisable"), 0);
    auto lone = std::find(rec.begin(), rec.end(), "Lone.Awake");
    auto rootGone = std::find(rec.begin(), rec.end(), "Root.OnDestroy");
    // If Root.OnDestroy were missing, rootGone would be the end iterator, which is not before
    // lone, so the check would fail in that case too.
    EXPECT_LT(rootGone, lone);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Other");
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_TRUE(logged("Scene \"Other\" is now the active scene"));
}

TEST_F(LifecycleTest, FindsByNameTagTypeAndChildren) {
    loadTree();
    GameObject* root = GameObject::Find("Root");
    root->tag("Player");
    EXPECT_EQ(GameObject::FindWithTag("Player"), root);
    // A bare name matches at any depth, while a name with slashes is followed as a path from a
    // root.
    EXPECT_EQ(GameObject::Find("Grand"), GameObject::Find("Root/ChildB/Grand"));
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 4u);
    GameObject::Find("Root/ChildB")->SetActive(false);
    // Turning ChildB off also hides Grand below it, so 4 probes become 2. Passing true counts the
    // inactive ones again.
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 4u);
    EXPECT_EQ(GameObject::Find("Grand"), nullptr) << "inactive objects are not found";
    EXPECT_EQ(Object::FindObjectsOfType<Probe>().size(), 2u);
    root->tag("NoSuchTag");
    // An undefined tag is reported in the log; the call does not throw.
    EXPECT_TRUE(logged("Tag: NoSuchTag is not defined"));
}

TEST_F(LifecycleTest, InstantiateCopiesFieldsAndPointsReferencesIntoTheCopy) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    a->transform()->position({1, 2, 0});
    auto* pa = a->AddComponent<Probe>();
    pa->label = "custom";
    b->AddComponent<Probe>()->label = "inner";
    // The given position replaces the (1, 2, 0) of the source for the copy's root. The child is
    // copied along with it and keeps its own label.
    GameObject* c = Object::Instantiate(a, engine::Vector3(5, 0, 0), engine::Quaternion::identity());
    EXPECT_EQ(c->name(), "A(Clone)");
    EXPECT_EQ(c->transform()->position(), engine::Vector3(5, 0, 0));
    ASSERT_EQ(c->transform()->childCount(), 1);
    EXPECT_EQ(c->transform()->GetChild(0)->gameObject()->name(), "B");
    EXPECT_EQ(c->GetComponent<Probe>()->label, "custom");
    EXPECT_EQ(c->transform()->GetChild(0)->GetComponent<Probe>()->label, "inner");
}

TEST_F(LifecycleTest, TransformKeepsWorldPoseWhenReparented) {
    GameObject* p = GameObject::Create("P");
    p->transform()->position({10, 0, 0});
    p->transform()->localScale({2, 2, 2});
    p->transform()->localEulerAngles({0, 0, 90});
    GameObject* c = GameObject::Create("C");
    c->transform()->position({10, 2, 0});
    c->transform()->SetParent(p->transform());
    // SetParent keeps the world pose by default and works out a new local one. The offset from the
    // parent is (0, 2, 0); undoing the 90 degree turn gives (2, 0, 0), and dividing by the scale
    // of 2 gives (1, 0, 0).
    EXPECT_EQ(c->transform()->position(), engine::Vector3(10, 2, 0));
    EXPECT_EQ(c->transform()->localPosition(), engine::Vector3(1, 0, 0));
    // With false the local values are kept instead, so the local (1, 0, 0) becomes the world
    // position once there is no parent.
    c->transform()->SetParent(nullptr, false);
    EXPECT_EQ(c->transform()->position(), engine::Vector3(1, 0, 0));
    c->transform()->SetParent(p->transform());
    c->transform()->SetAsFirstSibling();
    GameObject* d = GameObject::Create("D", p->transform());
    // C was already the first child; index 0 puts D in front of it.
    d->transform()->SetSiblingIndex(0);
    EXPECT_EQ(p->transform()->GetChild(0), d->transform());
    // Only two children exist, so index 5 yields null and a log line.
    EXPECT_EQ(p->transform()->GetChild(5), nullptr);
    EXPECT_TRUE(logged("Transform child out of bounds"));
}

} // namespace

namespace {
TEST_F(LifecycleTest, DestroyImmediateBeforeStartLeavesTheOtherStartsIntact) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Probe>();
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Probe>();
    take();
    // A has woken but its Start is still pending. Destroying it must take that pending entry away
    // without disturbing the one for B.
    Object::DestroyImmediate(a);
    EXPECT_THAT(take(), ElementsAre("A.OnDisable", "A.OnDestroy"));
    Step();
    EXPECT_THAT(take(), ElementsAre("B.Start"));
}
} // namespace

namespace {

// Records what its OnDestroy sees of the scene.
class Watcher : public engine::Behaviour {
public:
    void OnDestroy() override {
        for (auto* g : gameObject()->scene().GetRootGameObjects())
            seen.push_back(g->name());
        // Looks for an object destroyed earlier in the same frame, to show that it can no longer
        // be found at this point.
        firstFound = GameObject::Find("First") != nullptr;
    }
    // Static because the component itself is gone by the time the test reads the results.
    static inline std::vector<std::string> seen;
    // Begins as true, so the test fails if OnDestroy never runs.
    static inline bool firstFound = true;
};

TEST_F(LifecycleTest, RootsDestroyedTogetherAreGoneForTheOnesDestroyedAfterThem) {
    engine::TypeRegistry::Component<Watcher>("Watcher").Base<engine::Behaviour>();
    Watcher::seen.clear();
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<Watcher>();
    GameObject::Create("Third");
    Step();
    // Taken while second is alive, since the scene is still queried after that object is gone.
    const engine::Scene scene = second->scene();
    Object::Destroy(first);
    Object::Destroy(second);
    Step();
    EXPECT_FALSE(Watcher::firstFound);
    // Second is still listed because it is in the middle of its own OnDestroy, whereas First has
    // already left the roots.
    EXPECT_THAT(Watcher::seen, ElementsAre("Second", "Third"));
    EXPECT_EQ(scene.rootCount(), 1);
    ASSERT_EQ(scene.GetRootGameObjects().size(), 1u);
    EXPECT_EQ(scene.GetRootGameObjects().front()->name(), "Third");
    // Third has moved up to index 0, so a new root gets index 1. A leftover slot from the two
    // destroyed roots would make it higher.
    EXPECT_EQ(GameObject::Create("Fourth")->transform()->GetSiblingIndex(), 1);
}

} // namespace

TEST_F(LifecycleTest, InitHooksAreRemovableAndListsRunOncePerStart) {
    // Its address is what identifies the list to the engine; the value is not used.
    static const char key = 0;
    int runs = 0, listed = 0;
    const int id = engine::Engine::AddInitHook([&] {
        ++runs;
        // Two layers above calling the same list: it runs once.
        for (int i = 0; i < 2; ++i)
            if (engine::Engine::FirstCallThisStart(&key)) ++listed;
    });
    RestartWith(sourceAssets());
    RestartWith(sourceAssets());
    EXPECT_EQ(runs, 2);
    // Each start makes two calls with the same key and the first alone returns true, so two starts
    // give 2 and not 4.
    EXPECT_EQ(listed, 2);
    // The hook holds references to this test's local variables, so it must not outlive the test.
    engine::Engine::RemoveInitHook(id); // nothing of this test reaches the next start
    RestartWith(sourceAssets());
    EXPECT_EQ(runs, 2);
}

TEST(QuaternionEquality, SteppedRotationEndsWhicheverSignTheTargetHas) {
    using engine::Quaternion;
    const Quaternion from = Quaternion::Euler(0, 0, 10);
    const Quaternion target = Quaternion::Euler(0, 0, 170);
    // A quaternion and its negation describe the same rotation, so the loop must end for both
    // forms of the goal.
    for (Quaternion goal : {target, Quaternion{-target.x, -target.y, -target.z, -target.w}}) {
        // Stepped as a transform item does: nlerp by dt x speed until equal.
        Quaternion q = from;
        int steps = 0;
        // Lerp closes a tenth of the gap each time and may never land exactly on the goal, so the
        // end depends on equality accepting near values and either sign. The cap turns an endless
        // loop into a failure.
        while (!(q == goal) && steps < 1000) {
            q = Quaternion::Lerp(q, goal, 0.1f);
            ++steps;
        }
        EXPECT_LT(steps, 1000);
        EXPECT_NEAR(q.eulerAngles().z, 170.f, 0.2f);
    }
    // Guards the other side: equality must not be so loose that 10 and 170 degrees count as the
    // same.
    EXPECT_FALSE(from == target);
}

namespace {

// A type of its own because the execution order belongs to the registered type: -5 runs before
// plain probes, and LateProbe with 10 runs after them.
class EarlyProbe : public Probe {};
class LateProbe : public Probe {};

// Switches other components off from its Update, once.
class Switcher : public engine::Behaviour {
public:
    Probe* disable = nullptr;
    Probe* destroy = nullptr;
    void Update() override {
        if (disable) disable->enabled(false);
        if (destroy) Object::DestroyImmediate(destroy);
        // Clearing both makes the switch happen once and keeps no pointer to the destroyed probe.
        disable = destroy = nullptr;
    }
};

TEST_F(LifecycleTest, UpdatesKeepExecutionOrderAsComponentsLeaveAndJoin) {
    engine::TypeRegistry::Component<EarlyProbe>("EarlyProbe", -5).Base<Probe>();
    engine::TypeRegistry::Component<LateProbe>("LateProbe", 10).Base<Probe>();
    engine::TypeRegistry::Component<Switcher>("Switcher").Base<engine::Behaviour>();
    // Update calls are recorded only for probes that ask for it, so each new probe goes through
    // here.
    auto add = [](auto* probe) {
        probe->recordUpdates = true;
        return probe;
    };
    Switcher* sw = GameObject::Create("Switch")->AddComponent<Switcher>();
    add(GameObject::Create("L")->AddComponent<LateProbe>());
    std::vector<Probe*> p;
    for (int i = 0; i < 10; ++i)
        p.push_back(add(GameObject::Create("P" + std::to_string(i))->AddComponent<Probe>()));
    add(GameObject::Create("E")->AddComponent<EarlyProbe>());
    auto updates = [this] {
        Step();
        std::vector<std::string> out;
        // Keeps the update lines and cuts off the 7 characters of ".Update", so "P3.Update"
        // becomes "P3".
        for (auto& line : take())
            if (line.ends_with(".Update")) out.push_back(line.substr(0, line.size() - 7));
        return out;
    };
    // L was created before the plain probes and E after them, so their places come from the
    // execution order. Equal orders keep the order of creation.
    EXPECT_THAT(updates(), ElementsAre("E", "P0", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "L"));

    // Most leave (their entries are dropped), one comes back, two newcomers join in their order.
    for (int i = 1; i <= 6; ++i)
        p[i]->enabled(false);
    // Switching back on counts as joining anew, so P3 ends up behind P9 instead of in its old
    // place, and P10 follows it.
    p[3]->enabled(true);
    add(GameObject::Create("P10")->AddComponent<Probe>());
    add(GameObject::Create("E2")->AddComponent<EarlyProbe>());
    EXPECT_THAT(updates(), ElementsAre("E", "E2", "P0", "P7", "P8", "P9", "P3", "P10", "L"));

    // Switched off during the walk, before their turn: not called in that walk.
    sw->disable = p[9];
    sw->destroy = p[7];
    // The switcher was created before the plain probes and has the default order, so it acts
    // before the turns of P7 and P9 come.
    EXPECT_THAT(updates(), ElementsAre("E", "E2", "P0", "P8", "P3", "P10", "L"));
    p[9]->enabled(true);
    EXPECT_THAT(updates(), ElementsAre("E", "E2", "P0", "P8", "P3", "P10", "P9", "L"));
}

} // namespace

namespace {

// Counts live instances; its OnDestroy destroys its partner at once, and the first Start destroys the
// other starter at once.
class Counted : public engine::Behaviour {
public:
    // Counts from constructor to destructor, so alive tells whether an instance has been freed and
    // not merely whether it was destroyed.
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    void Start() override {
        ++starts;
        if (GameObject* p = rival.get()) Object::DestroyImmediate(p);
    }
    void OnDestroy() override {
        if (GameObject* p = partner.get()) Object::DestroyImmediate(p);
    }
    // References rather than plain pointers: if the target has already died, get returns null and
    // the hook does nothing.
    engine::Ref<GameObject> partner, rival;
    static inline int alive = 0;
    static inline int starts = 0;
};

class SceneTearDownTest : public LifecycleTest {
protected:
    // `count` roots with a child in scene "Tree", each with a Counted.
    std::vector<GameObject*> fill(int count) {
        // Restarts the engine with the tree's assets, so the new objects must be created after it.
        // The step at the end runs their Start calls before a test goes on.
        loadTree();
        Step();
        std::vector<GameObject*> roots;
        for (int i = 0; i < count; ++i) {
            GameObject* g = GameObject::Create("C" + std::to_string(i));
            g->AddComponent<Counted>();
            GameObject::Create("Part", g->transform())->AddComponent<Counted>();
            roots.push_back(g);
        }
        Step();
        return roots;
    }
    void SetUp() override {
        LifecycleTest::SetUp();
        // The counters are static and keep their values from one test to the next, so they are
        // reset here.
        Counted::alive = 0;
        Counted::starts = 0;
    }
};

TEST_F(SceneTearDownTest, OldObjectsAreGoneAtOnceAndFreedOverTheFollowingFrames) {
    const int roots = 1300;
    auto made = fill(roots);
    const int objects = 2 * roots;
    ASSERT_EQ(Counted::alive, objects);
    engine::Ref<GameObject> first(made.front());
    engine::Ref<Counted> part(made.back()->transform()->GetChild(0)->GetComponent<Counted>());
    ASSERT_TRUE(engine::SceneManager::LoadScene("Other"));
    Step();
    // Dead, unfindable and null for every handle, though not freed yet.
    EXPECT_FALSE(first);
    EXPECT_TRUE(first == nullptr);
    EXPECT_TRUE(part == nullptr);
    EXPECT_EQ(GameObject::Find("C0"), nullptr);
    EXPECT_TRUE(Object::FindObjectsOfType<Counted>(true).empty());
    // The instances all still exist although every lookup above came back empty. Destruction
    // happens at once and freeing comes later.
    EXPECT_EQ(Counted::alive, objects);
    // A bounded number each frame (the scene's other objects go first), children and their roots alike.
    const int perFrame = static_cast<int>(engine::Lifecycle::kFreedPerFrame);
    int frames = 0;
    // The value of before is updated after each frame, so every frame must free something but no
    // more than the limit. The cap of 10 frames keeps a stalled release from looping forever.
    for (int before = objects; Counted::alive > 0 && frames < 10; before = Counted::alive) {
        Step();
        ++frames;
        EXPECT_LT(Counted::alive, before);
        EXPECT_GE(Counted::alive, before - perFrame);
    }
    EXPECT_EQ(Counted::alive, 0);
    // Division rounded up: with a limit of 1000, for example, 2600 objects would need 3 frames.
    EXPECT_EQ(frames, (objects + perFrame - 1) / perFrame);
}

TEST_F(SceneTearDownTest, ShutdownAndTheNextTearDownFreeWhatIsLeft) {
    for (bool shutdown : {true, false}) {
        SCOPED_TRACE(shutdown ? "shutdown" : "next change");
        fill(1200);
        ASSERT_TRUE(engine::SceneManager::LoadScene("Other"));
        Step();
        // Something must still be waiting to be freed here, or the two paths below would have
        // nothing to prove.
        ASSERT_GT(Counted::alive, 0);
        if (shutdown) {
            engine::Engine::Shutdown();
        } else {
            // A second scene change must first finish what the previous one left behind, so
            // nothing piles up across loads.
            ASSERT_TRUE(engine::SceneManager::LoadScene("Tree"));
            Step();
        }
        EXPECT_EQ(Counted::alive, 0);
    }
}

TEST_F(SceneTearDownTest, HooksThatDestroyOthersAtOnceDuringATearDown) {
    auto roots = fill(4);
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Counted>();
    Object::DontDestroyOnLoad(keeper);
    // A later root, an earlier one (already destroyed), its own child and an object of the persistent scene.
    roots[0]->GetComponent<Counted>()->partner = roots[2];
    roots[2]->GetComponent<Counted>()->partner = roots[0];
    roots[1]->GetComponent<Counted>()->partner = roots[1]->transform()->GetChild(0)->gameObject();
    roots[3]->GetComponent<Counted>()->partner = keeper;
    ASSERT_TRUE(engine::SceneManager::LoadScene("Other"));
    Step();
    // A plain scene change would leave the keeper alone; it is gone because the OnDestroy of
    // roots[3] destroyed it.
    EXPECT_EQ(GameObject::Find("Keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("Lone")->scene().name(), "Other");
    Step(10);
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(SceneTearDownTest, AStartThatDestroysALaterStarterAtOnce) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    a->AddComponent<Counted>()->rival = b;
    b->AddComponent<Counted>();
    c->AddComponent<Counted>();
    Step();
    // A's Start destroys B before B's turn, so A and C start and B does not. B's instance is freed
    // at once as well, which leaves 2 alive.
    EXPECT_EQ(Counted::starts, 2);
    EXPECT_EQ(Counted::alive, 2);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
}

} // namespace
