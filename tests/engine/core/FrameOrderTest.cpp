/*
 * Pins down the order in which one frame runs its stages, and what happens to work that is added,
 * removed or queued while its own stage is running. Behaviour hooks, frame callbacks, the physics
 * stepper and a coroutine append names to one shared list, which is compared with the expected
 * sequence after a known number of steps. Chain covers work that queues more of itself from inside
 * the pass that runs it.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/EngineFixture.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// Shared by the component, the callbacks and the tests, so a test clears it before the frames it
// wants to measure.
std::vector<std::string> s_order;

class Stages : public Behaviour {
public:
    bool first = true;
    void Start() override { s_order.push_back("Start"); }
    void FixedUpdate() override { s_order.push_back("FixedUpdate"); }
    void Update() override {
        s_order.push_back("Update");
        // The timed call and the routine are queued in the first Update alone; otherwise each
        // frame would add another set and the expected list would not hold.
        if (first) {
            first = false;
            Invoke("Timed", 0);
            StartCoroutine(Waits());
        }
    }
    void LateUpdate() override { s_order.push_back("LateUpdate"); }
    void OnGUI() override { s_order.push_back("OnGUI"); }
    void Timed() { s_order.push_back("Timed"); }
    // Started in frame 1's Update, it resumes at the end of frame 1 and again after frame 2's
    // Update. By then the physics step of frame 2 is over, so the fixed-step wait ends in frame 3.
    Routine Waits() {
        co_await WaitForEndOfFrame{};
        s_order.push_back("EndOfFrameWait");
        co_await NextFrame{};
        s_order.push_back("Routine");
        co_await WaitForFixedUpdate{};
        s_order.push_back("FixedWait");
    }
};

class FrameOrderTest : public engine::testing::EngineFixture {};

TEST_F(FrameOrderTest, OneFrameRunsItsStagesInOrder) {
    // Invoke looks the method up by its name, so Timed has to be registered before the first
    // Update asks for it.
    TypeRegistry::Component<Stages>("Stages").Base<Behaviour>().Method("Timed", &Stages::Timed);
    const std::pair<FrameStage, const char*> stages[] = {{FrameStage::Input, "Input"},
                                                         {FrameStage::ApplicationEvents, "AppEvents"},
                                                         {FrameStage::AfterPhysics, "AfterPhysics"},
                                                         {FrameStage::PointerEvents, "Pointer"},
                                                         {FrameStage::AfterUpdate, "AfterUpdate"},
                                                         {FrameStage::Tweens, "Tweens"},
                                                         {FrameStage::Animation, "Animation"},
                                                         {FrameStage::BeforeRender, "BeforeRender"},
                                                         {FrameStage::Render, "Render"},
                                                         {FrameStage::EndOfFrame, "EndOfFrame"}};
    for (auto& [stage, name] : stages)
        Engine::AddFrameCallback(stage, [n = std::string(name)] { s_order.push_back(n); });
    Engine::SetPhysicsStepper([](float) { s_order.push_back("Physics"); });
    GameObject::Create("S")->AddComponent<Stages>();
    s_order.clear();
    // Frames of 1/64 s against fixed steps of 0.02 s: frame 2 holds the first fixed step.
    Step(2);
    // Frame 1 ends at 0.015625 s, short of 0.02, so it has no FixedUpdate or Physics. Frame 2
    // reaches 0.03125 s and runs one fixed step. Start appears in frame 1 alone.
    EXPECT_THAT(s_order,
                ::testing::ElementsAre("Input", "AppEvents", "Start", "AfterPhysics", "Pointer", "Update",
                                       "AfterUpdate", "Timed", "Tweens", "Animation", "LateUpdate",
                                       "BeforeRender", "Render", "OnGUI", "EndOfFrameWait", "EndOfFrame",
                                       "Input", "AppEvents", "FixedUpdate", "Physics", "AfterPhysics",
                                       "Pointer", "Update", "AfterUpdate", "Routine", "Tweens", "Animation",
                                       "LateUpdate", "BeforeRender", "Render", "OnGUI", "EndOfFrame"));
    s_order.clear();
    Step(1);
    // Frame 3 reaches 0.046875 s and so passes the second fixed step at 0.04 s, which is what lets
    // the routine finish here.
    EXPECT_EQ(std::count(s_order.begin(), s_order.end(), "FixedWait"), 1);
    auto fixed = std::find(s_order.begin(), s_order.end(), "Physics");
    EXPECT_EQ(std::next(fixed), std::find(s_order.begin(), s_order.end(), "FixedWait"))
        << "fixed-step waits resume right after the physics step";
}

// A callback added during its stage runs from the next frame; one removed during it does not run again, even
// later in the same stage.
TEST_F(FrameOrderTest, CallbacksAddedOrRemovedDuringAStage) {
    std::vector<std::string> ran;
    int later = 0;
    int first = Engine::AddFrameCallback(FrameStage::Tweens, [&] {
        ran.push_back("first");
        // Captured by reference because the id is assigned after this lambda is built, but before
        // the step that runs it.
        Engine::RemoveFrameCallback(later);
        Engine::AddFrameCallback(FrameStage::Tweens, [&] { ran.push_back("added"); });
    });
    later = Engine::AddFrameCallback(FrameStage::Tweens, [&] { ran.push_back("later"); });
    Step();
    EXPECT_THAT(ran, ::testing::ElementsAre("first"));
    // Without this, the next step would run the first callback again and put another "first" in
    // the list.
    Engine::RemoveFrameCallback(first);
    ran.clear();
    Step();
    EXPECT_THAT(ran, ::testing::ElementsAre("added"));
}

// Work queued from inside the pass that runs it, after idle frames, is still run on a later frame.
class Chain : public Behaviour {
public:
    int invokes = 0;
    int routines = 0;
    GameObject* next = nullptr;
    void Again() {
        // Calls one and two queue another call and the third does not, so the count stops at 3.
        if (++invokes < 3) Invoke("Again", 0);
    }
    Routine Twice() {
        co_await NextFrame{};
        // The first routine raises the count to 1 and starts a second, which raises it to 2 and
        // starts no more.
        if (++routines < 2) StartCoroutine(Twice());
    }
    void OnDestroy() override {
        // Runs while destroys are being carried out, so this delayed request joins the queue that
        // is being worked through.
        if (next) Object::Destroy(next, 0.05f);
    }
};

TEST_F(FrameOrderTest, WorkQueuedInsideItsOwnPassStillRuns) {
    TypeRegistry::Component<Chain>("Chain").Base<Behaviour>().Method("Again", &Chain::Again);
    auto* a = GameObject::Create("A")->AddComponent<Chain>();
    Ref<GameObject> b(GameObject::Create("B"));
    a->next = b.get();
    Step(3); // nothing waits
    a->Invoke("Again", 0);
    a->StartCoroutine(a->Twice());
    Step(6);
    EXPECT_EQ(a->invokes, 3);
    EXPECT_EQ(a->routines, 2);
    Object::Destroy(a->gameObject());
    Step();
    EXPECT_TRUE(b.alive()); // its own destroy, queued while destroys ran, waits 0.05 s
    Engine::StepSeconds(0.1);
    EXPECT_FALSE(b.alive());
}

} // namespace
