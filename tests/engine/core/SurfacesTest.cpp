// Object-model surfaces in tables: finds by tag and type, per-type execution order, AddComponent by name,
// application pause, focus and quit, timed calls and their cancelling, scene events and level time, and the
// transform's change flag, look-at and lossy scale.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>

#include <functional>

using namespace engine;
using ::testing::ElementsAre;

namespace {

// Shared by all Rec components, so entries from different objects stand in the order in which they
// were called. An entry is the object's name, a dot and the event, as in "A.Pause".
std::vector<std::string> g_log;

class Rec : public Behaviour {
public:
    void Update() override { g_log.push_back(gameObject()->name() + ".Update"); }
    void OnApplicationPause(bool p) override { note(p ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool f) override {
        note(f ? "Focus" : "Blur");
        // Runs after this component's own entry is logged, so whatever the hook changes falls
        // between this delivery and the next component's. Calling an empty std::function would
        // throw, hence the test.
        if (onFocus) onFocus();
    }
    void OnApplicationQuit() override { note("Quit"); }
    void Ping() { note("Ping"); }
    void Pong() { note("Pong"); }
    std::function<void()> onFocus;

private:
    void note(const std::string& what) { g_log.push_back(gameObject()->name() + "." + what); }
};
// Early and Late add no behaviour. They are separate types so that each can have its own execution
// order, and since both log through Rec, only the object's name tells their entries apart.
class Early : public Rec {};
class Late : public Rec {};

class SurfacesTest : public engine::testing::EngineFixture {
protected:
    // The engine fixture comes up first, then the log is emptied and the types are registered for
    // this test. Ping and Pong are registered under the same names that the timed calls later use.
    void SetUp() override {
        EngineFixture::SetUp();
        g_log.clear();
        TypeRegistry::Component<Rec>("Rec")
            .Base<Behaviour>()
            .Method("Ping", &Rec::Ping)
            .Method("Pong", &Rec::Pong);
        // The lower number runs first: -10 puts Early ahead of Rec, which is given no number, and
        // 10 puts Late behind it.
        TypeRegistry::Component<Early>("Early", -10).Base<Rec>();
        TypeRegistry::Component<Late>("Late", 10).Base<Rec>();
    }
    // Hands over the entries and leaves the log empty, so each check sees only what happened since
    // the one before.
    static std::vector<std::string> take() { return std::exchange(g_log, {}); }
};

TEST_F(SurfacesTest, FindsByTagAndTypeSkipWhatIsInactiveOrDisabled) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C", b->transform());
    for (GameObject* g : {a, b, c})
        g->tag("Player");
    auto* ra = a->AddComponent<Rec>();
    b->AddComponent<Rec>();
    c->AddComponent<Rec>();
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<std::string> tagged; // FindGameObjectsWithTag, in order
        std::size_t recs, recsWithInactive;
    };
    // Nothing is undone between cases, so the changes add up. Disabling A's component leaves 2 of
    // 3; deactivating B also takes out its child C, which leaves 0. The count with inactive ones
    // stays at 3 throughout. Tag finds look at the object, not its components, so A is still found
    // while its Rec is disabled.
    const Case cases[] = {
        {"all active", [] {}, {"A", "B", "C"}, 3, 3},
        {"first disabled", [&] { ra->enabled(false); }, {"A", "B", "C"}, 2, 3},
        {"parent inactive", [&] { b->SetActive(false); }, {"A"}, 0, 3},
        {"retagged", [&] { a->tag("Untagged"); }, {}, 0, 3},
    };
    for (const Case& k : cases) {
        k.change();
        std::vector<std::string> names;
        for (GameObject* g : GameObject::FindGameObjectsWithTag("Player"))
            names.push_back(g->name());
        EXPECT_EQ(names, k.tagged) << k.name;
        GameObject* first = GameObject::FindWithTag("Player");
        // The single find has to agree with the head of the list, and null has to go with an empty
        // list.
        EXPECT_EQ(first ? first->name() : "", k.tagged.empty() ? "" : k.tagged[0]) << k.name;
        EXPECT_EQ(Object::FindObjectsOfType<Rec>().size(), k.recs) << k.name;
        EXPECT_EQ(Object::FindObjectsOfType<Rec>(true).size(), k.recsWithInactive) << k.name;
        Rec* firstRec = Object::FindObjectOfType<Rec>();
        EXPECT_EQ(firstRec != nullptr, k.recs > 0) << k.name;
        if (firstRec) {
            // The single find obeys the same filter as the list: in the second case it has to pass
            // over A's disabled component and return another.
            EXPECT_TRUE(firstRec->isActiveAndEnabled()) << k.name;
        }
    }
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("NoSuchTag").empty());
}

TEST_F(SurfacesTest, ExecutionOrderAndAddComponentByName) {
    GameObject* g = GameObject::Create("G");
    // Added late-first; the per-type order runs Early before Rec before Late.
    struct Case {
        const char* type;
        bool added;
    };
    // Each object is named after the type it asks for, so the log later shows which type ran. The
    // last two entries must return null: one name is unknown, and the other is a type that an
    // object can have only once.
    const Case cases[] = {
        {"Late", true}, {"Rec", true}, {"Early", true}, {"NoSuchType", false}, {"Transform", false}};
    for (const Case& k : cases) {
        GameObject* o = GameObject::Create(k.type);
        Component* c = o->AddComponent(k.type);
        EXPECT_EQ(c != nullptr, k.added) << k.type;
        if (c) {
            // Checks the type actually made, since the call by name returns just a Component
            // pointer.
            EXPECT_EQ(TypeRegistry::Of(c)->name, k.type);
        }
    }
    EXPECT_TRUE(logged("AddComponent: unknown component type 'NoSuchType'"));
    EXPECT_TRUE(logged("AddComponent: an object has one Transform"));
    EXPECT_EQ(GameObject::Find("Transform")->GetComponents<Transform>().size(), 1u);
    // G was created before the table's objects but gets its Late after them. In the expected log
    // it follows the table's Late, so components of equal order run as they were added, not by the
    // age of their objects.
    g->AddComponent<Late>();
    Step();
    EXPECT_THAT(take(), ElementsAre("Early.Update", "Rec.Update", "Late.Update", "G.Update"));
}

TEST_F(SurfacesTest, PauseFocusAndQuitReachActiveComponents) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* off = GameObject::Create("Off");
    auto* ra = a->AddComponent<Rec>();
    auto* rb = b->AddComponent<Rec>();
    off->AddComponent<Rec>();
    off->SetActive(false);
    rb->enabled(false); // a disabled component still hears the application
    Step();
    // Drops the Update entries of the step above, so the checks below see application messages
    // alone.
    take();
    // A handler that deactivates a later object keeps the message from it.
    ra->onFocus = [b] { b->SetActive(false); };
    // Three messages are queued before any is delivered, and they have to arrive in this order,
    // not merged into a final state.
    Application::NotifyPause(true);
    Application::NotifyFocus(false);
    Application::NotifyPause(false);
    EXPECT_TRUE(take().empty()) << "delivered at the next frame's start";
    Application::DeliverPending();
    // B hears the pause although its component is disabled. A's blur hook then deactivates B, so B
    // gets neither the blur nor the resume. The object that was inactive from the start hears
    // nothing.
    EXPECT_THAT(take(), ElementsAre("A.Pause", "B.Pause", "A.Blur", "A.Resume"));
    EXPECT_FALSE(Application::isFocused());
    ra->onFocus = nullptr;
    Application::DeliverQuit();
    // B is still inactive, so the quit passes it over as well.
    EXPECT_THAT(take(), ElementsAre("A.Quit"));
}

TEST_F(SurfacesTest, CancelInvokeByNameOrAll) {
    struct Case {
        const char* name;
        std::function<void(Rec*)> cancel;
        std::vector<std::string> heard; // within two seconds
    };
    const Case cases[] = {
        {"nothing cancelled", [](Rec*) {}, {"R.Ping", "R.Pong", "R.Pong", "R.Pong"}},
        {"one name", [](Rec* r) { r->CancelInvoke("Pong"); }, {"R.Ping"}},
        {"all", [](Rec* r) { r->CancelInvoke(); }, {}},
        {"an unknown name",
         [](Rec* r) { r->CancelInvoke("Nope"); },
         {"R.Ping", "R.Pong", "R.Pong", "R.Pong"}},
        {"deactivated, not cancelled",
         [](Rec* r) { r->gameObject()->SetActive(false); },
         {"R.Ping", "R.Pong", "R.Pong", "R.Pong"}},
    };
    for (const Case& k : cases) {
        auto* r = GameObject::Create("R")->AddComponent<Rec>();
        r->Invoke("Ping", 0.5f);
        // Ping is due at 0.5 s. Pong is due at 0.75, 1.25 and 1.75 s; its next call, at 2.25 s,
        // falls outside the two seconds, hence three Pongs in the table.
        r->InvokeRepeating("Pong", 0.75f, 0.5f);
        // Both calls are still pending at 0.25 s, so the cancel acts before either has fired.
        StepSeconds(0.25);
        k.cancel(r);
        // More than one expected entry means that Pong survived: the lists hold four entries with
        // Pong, one with Ping alone, or none.
        EXPECT_EQ(r->IsInvoking("Pong"), k.heard.size() > 1) << k.name;
        StepSeconds(1.75);
        std::vector<std::string> heard;
        // Update entries are left out because their number depends on the frames run and on
        // whether the object is active.
        for (auto& s : take())
            if (!s.ends_with(".Update")) heard.push_back(s);
        EXPECT_EQ(heard, k.heard) << k.name;
        // Destroyed at once, so that a Pong still repeating cannot be heard in the next case,
        // whose object is also named R.
        Object::DestroyImmediate(r->gameObject());
    }
}

TEST_F(SurfacesTest, SceneEventsAndTimeSinceLevelLoad) {
    auto assets = makeAssets({"One", "Two"});
    writeFile("assets/scenes/One.json", R"({"objects": [{"name": "First"}]})");
    writeFile("assets/scenes/Two.json", R"({"objects": [{"name": "Second"}]})");
    RestartWith(assets);
    std::vector<std::string> events;
    // The handlers are added after the restart and before the first load, so that load is recorded
    // too.
    SceneManager::sceneLoaded() += [&](Scene s, LoadSceneMode m) {
        events.push_back("loaded " + s.name() + (m == LoadSceneMode::Additive ? " additive" : ""));
    };
    SceneManager::sceneUnloaded() += [&](Scene s) { events.push_back("unloaded " + s.name()); };
    SceneManager::activeSceneChanged() +=
        [&](Scene from, Scene to) { events.push_back("active " + from.name() + " > " + to.name()); };
    SceneManager::LoadFirstScene("One");
    StepSeconds(1);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1, 1.5 / 64);
    SceneManager::LoadScene("Two");
    Step();
    EXPECT_LT(Time::timeSinceLevelLoad(), 1.5f / 64) << "restarts with the level";
    SceneManager::LoadScene("One", LoadSceneMode::Additive);
    Step();
    // A single load reports the unload, the load and then the change of active scene. The additive
    // load reports only itself, since Two stays loaded and active.
    EXPECT_THAT(events, ElementsAre("unloaded Untitled", "loaded One", "active Untitled > One",
                                    "unloaded One", "loaded Two", "active One > Two", "loaded One additive"));
}

TEST_F(SurfacesTest, TransformChangeFlagLookAtAndLossyScale) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    Transform* p = parent->transform();
    Transform* t = child->transform();
    // Cleared up front, so that nothing done while creating and parenting the objects counts as a
    // change.
    t->hasChanged(false);
    p->hasChanged(false);
    struct Change {
        const char* name;
        std::function<void()> act;
        bool changed;
    };
    const Change changes[] = {
        {"nothing", [] {}, false},
        {"position",
         [&] {
             t->localPosition({1, 0, 0});
         },
         true},
        {"rotation",
         [&] {
             t->Rotate({0, 0, 30});
         },
         true},
        {"scale",
         [&] {
             t->localScale({2, 2, 2});
         },
         true},
        {"a reading", [&] { (void)t->position(); }, false},
    };
    for (const Change& k : changes) {
        k.act();
        EXPECT_EQ(t->hasChanged(), k.changed) << k.name;
        // Without this, the change made by the scale case could show up in the reading that
        // follows it, which must not set the flag.
        t->hasChanged(false);
    }
    // The scale seen in the world multiplies down the chain, signs included.
    struct ScaleCase {
        Vector3 parent, child, lossy;
    } scales[] = {
        {{2, 3, 1}, {0.5f, 2, 4}, {1, 6, 4}},
        {{-1, 1, 1}, {2, 2, 2}, {-2, 2, 2}},
        {{0, 1, 1}, {5, 5, 5}, {0, 5, 5}},
    };
    // The rotation case left the child turned by 30 degrees. With no rotation in the chain the
    // world scale is a plain product per axis: {2, 3, 1} times {0.5, 2, 4} gives {1, 6, 4}.
    t->localRotation(Quaternion::identity());
    for (auto& s : scales) {
        p->localScale(s.parent);
        t->localScale(s.child);
        EXPECT_EQ(t->lossyScale(), s.lossy);
    }
    // The last scale case left the parent with a zero x scale, through which no world position
    // could be converted back to a local one.
    p->localScale({1, 1, 1});
    // LookAt turns the forward axis to the target; the target at the transform itself changes nothing.
    struct LookCase {
        // The third target lies straight up, where the direction to look in and the usual up axis
        // coincide, so the up axis cannot settle the roll.
        Vector3 target, forward;
    } looks[] = {{{1, 0, 0}, {1, 0, 0}}, {{0, 0, -5}, {0, 0, -1}}, {{0, 3, 0}, {0, 1, 0}}};
    for (auto& l : looks) {
        // From the origin the target itself is the direction, so {0, 0, -5} has to give a forward
        // axis of {0, 0, -1}.
        t->position({0, 0, 0});
        t->LookAt(l.target);
        Vector3 f = t->forward();
        EXPECT_NEAR(f.x, l.forward.x, 1e-4f);
        EXPECT_NEAR(f.y, l.forward.y, 1e-4f);
        EXPECT_NEAR(f.z, l.forward.z, 1e-4f);
    }
    // A target at the transform's own position gives a direction of zero length. The rotation is
    // compared exactly, as it must not be touched at all.
    const Quaternion before = t->rotation();
    t->LookAt(t->position());
    EXPECT_EQ(t->rotation(), before);
}

} // namespace
