// The tutorial chain, its loops, hiding and stopping, and the finger pool.
#include "TutorialFixture.h"

#include "engine/core/SceneManager.h"
#include "framework/tutorial/Tap.h"

namespace {

using KWB_Tutorials::FingerUtils;

class FingerTutorialTest : public TutorialFixture {
protected:
    // Makes n separate taps at x = 0, 1, 2 and so on, so the finger's x tells which step is
    // playing. A loop count of -1 makes a step endless.
    std::vector<StepPtr> taps(int n, int loops = 1) {
        std::vector<StepPtr> out;
        for (int i = 0; i < n; ++i) {
            auto t = std::make_shared<Tap>(engine::Vector3{static_cast<float>(i), 0, 0});
            t->SetLoops(loops);
            out.push_back(t);
        }
        return out;
    }
};

TEST_F(FingerTutorialTest, ThreeStepsPlayTheirListTwiceThenCompleteOnceAndFreeTheFinger) {
    auto steps = taps(3);
    // The recording is attached before Play, or the first start would be missed.
    auto starts = RecordStarts(steps);
    Tutorial tutorial(steps);
    int completed = 0;
    tutorial.SetLoops(2).OnComplete([&] { ++completed; });
    KWB_Tutorials::Finger* finger = tutorial.finger.get();
    ASSERT_NE(finger, nullptr);
    EXPECT_FALSE(finger->isAvaliable());
    EXPECT_FALSE(Shown(finger)); // taken hidden
    tutorial.Play();
    EXPECT_TRUE(tutorial.IsPlaying());
    EXPECT_TRUE(Shown(finger));
    // Two rounds of three taps take six tap lengths; the two spare lengths would reveal a third
    // round or a second completion.
    StepSeconds(8 * FingerUtils::TAP_ANIM_LENGTH);
    EXPECT_EQ(*starts, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tutorial.IsPlaying());
    EXPECT_TRUE(finger->isAvaliable());
    EXPECT_FALSE(Shown(finger));
}

TEST_F(FingerTutorialTest, TapLoopsCountCyclesBeforeTheNextStepAndEndlessNeverEnds) {
    auto steps = taps(2);
    int cycles = 0;
    steps[0]->SetLoops(3).OnStepComplete([&] { ++cycles; });
    Tutorial tutorial(steps);
    tutorial.Play();
    // After 2.5 lengths two of the three cycles are over and the first step is still current; one
    // more length makes 3.5, so the third cycle is counted and the second step has begun.
    StepSeconds(2.5 * FingerUtils::TAP_ANIM_LENGTH);
    EXPECT_EQ(Current(tutorial), 0);
    EXPECT_EQ(cycles, 2);
    StepSeconds(FingerUtils::TAP_ANIM_LENGTH);
    EXPECT_EQ(cycles, 3);
    EXPECT_EQ(Current(tutorial), 1);

    auto endless = taps(1, -1);
    Tutorial forever(endless);
    int done = 0;
    forever.OnComplete([&] { ++done; });
    forever.Play();
    StepSeconds(200 * FingerUtils::TAP_ANIM_LENGTH);
    EXPECT_TRUE(forever.IsPlaying());
    EXPECT_FALSE(forever.finger->isAvaliable());
    EXPECT_EQ(done, 0);
    forever.Stop(); // frees the finger, no completion
    EXPECT_TRUE(forever.finger->isAvaliable());
    EXPECT_FALSE(Shown(forever.finger.get()));
    StepSeconds(1);
    EXPECT_EQ(done, 0);
}

TEST_F(FingerTutorialTest, OneStepTutorialEndsByStopWhenItsStepCompletes) {
    // A single step with two loops ends after two tap lengths, and three are stepped. Such a
    // tutorial ends the way Stop ends it: the finger goes back, but the tutorial's completion
    // listener stays silent.
    auto steps = taps(1, 2);
    Tutorial tutorial(steps);
    int done = 0;
    tutorial.OnComplete([&] { ++done; });
    tutorial.Play();
    StepSeconds(3 * FingerUtils::TAP_ANIM_LENGTH);
    EXPECT_FALSE(tutorial.IsPlaying());
    EXPECT_TRUE(tutorial.finger->isAvaliable());
    EXPECT_EQ(done, 0); // its own completion listeners are not used
}

TEST_F(FingerTutorialTest, NextStepStartsTheFollowingStepAtOnce) {
    // Endless steps cannot end by themselves, so every move to another step here comes from
    // NextStep. No frame is stepped between the call and the checks, so the finger must already be
    // in place when it returns.
    auto steps = taps(3, -1);
    Tutorial tutorial(steps);
    tutorial.Play();
    Step();
    tutorial.NextStep();
    EXPECT_EQ(Current(tutorial), 1);
    EXPECT_EQ(tutorial.finger->transform()->position().x, 1.f);
    tutorial.NextStep();
    EXPECT_EQ(Current(tutorial), 2);
    EXPECT_EQ(tutorial.finger->transform()->position().x, 2.f);
}

TEST_F(FingerTutorialTest, HideKeepsTheUpdateListenerTickingAndShowReplaysTheStepFromItsStart) {
    auto steps = taps(2, -1);
    Tutorial tutorial(steps);
    int updates = 0;
    tutorial.OnUpdate([&] { ++updates; });
    tutorial.Play();
    tutorial.NextStep();
    StepSeconds(0.5);
    // The cast holds because taps creates nothing but Tap objects.
    auto* tap = static_cast<Tap*>(steps[1].get());
    EXPECT_GT(tap->tween.elapsed(), 0.4f);

    tutorial.Hide();
    EXPECT_FALSE(tutorial.IsPlaying());
    EXPECT_FALSE(Shown(tutorial.finger.get()));
    EXPECT_FALSE(tap->tween.isActive());
    // Clears what was counted while playing, so that the next ten frames measure the hidden state
    // alone.
    updates = 0;
    Step(10);
    EXPECT_EQ(updates, 10); // one per frame from the hidden-state tween

    tutorial.Show();
    EXPECT_TRUE(tutorial.IsPlaying());
    EXPECT_TRUE(Shown(tutorial.finger.get()));
    EXPECT_EQ(Current(tutorial), 1);
    Step();
    // Compared with the more than 0.4 reached before hiding, so a step that resumed instead of
    // restarting would fail here.
    EXPECT_LT(tap->tween.elapsed(), 0.05f); // from its beginning
    updates = 0;
    Step(10);
    // Exactly ten matters: a hidden-state tween left alive would add its own calls and give
    // twenty.
    EXPECT_EQ(updates, 10); // the step's own updates; the hidden-state tween is gone
}

TEST_F(FingerTutorialTest, GuardsShowBeforePlayEmptyTutorialAndGoneFinger) {
    auto steps = taps(2, -1);
    Tutorial tutorial(steps);
    tutorial.Show(); // no current step yet
    EXPECT_FALSE(tutorial.IsPlaying());
    EXPECT_FALSE(Shown(tutorial.finger.get()));

    Tutorial empty(std::vector<StepPtr>{});
    empty.Play();
    empty.Show();
    empty.NextStep();
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_FALSE(empty.finger.isSet()); // no finger taken for nothing
    // The one finger belongs to the first tutorial; the empty one must not have enlarged the pool.
    EXPECT_EQ(FingerManager::fingerList().size(), 1u);

    tutorial.Play();
    // Destroys the finger under a playing tutorial. Each call that follows has to cope with a
    // finger that is gone, as scene code may destroy it at any time.
    engine::Object::DestroyImmediate(tutorial.finger->gameObject());
    StepSeconds(1); // the steps go on without their finger
    tutorial.NextStep();
    tutorial.Hide();
    tutorial.Show();
    tutorial.Stop();
    EXPECT_EQ(FingerManager::GetAvaliableFinger() != nullptr, true); // the gone one is dropped
    EXPECT_EQ(FingerManager::fingerList().size(), 1u);
}

TEST_F(FingerTutorialTest, FingersArePooledAndFingersOfAnOldSceneAreDropped) {
    auto a = std::make_unique<Tutorial>(taps(1, -1));
    auto b = std::make_unique<Tutorial>(taps(1, -1));
    ASSERT_TRUE(a->finger && b->finger);
    EXPECT_NE(a->finger.get(), b->finger.get());
    // The address is kept so that reuse can be told from a new finger. Stopping the first tutorial
    // returns its finger, and the next tutorial gets that same one, so the pool stays at two.
    KWB_Tutorials::Finger* first = a->finger.get();
    a->Play();
    a->Stop();
    Tutorial c(taps(1, -1));
    EXPECT_EQ(c.finger.get(), first);
    EXPECT_EQ(FingerManager::fingerList().size(), 2u);
    a.reset(); // a stopped tutorial leaves the finger it gave back alone
    // The finger now belongs to c. Had the destructor of the stopped tutorial released it once
    // more, it would be free while c still uses it.
    EXPECT_FALSE(first->isAvaliable());

    // Loading another scene takes the old fingers with it, so the tutorial's reference must read
    // as null, and the pool must forget both before it makes one for the new scene.
    engine::SceneManager::LoadScene("MainMenu");
    Step(2);
    EXPECT_FALSE(c.finger.get());
    KWB_Tutorials::Finger* fresh = FingerManager::GetAvaliableFinger();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(FingerManager::fingerList().size(), 1u);
    EXPECT_EQ(fresh->gameObject()->scene().name(), "MainMenu");
}

TEST_F(FingerTutorialTest, AStepListedTwicePlaysOnePlaceAtATime) {
    auto tapA = std::make_shared<Tap>(engine::Vector3{0, 0, 0});
    auto tapB = std::make_shared<Tap>(engine::Vector3{5, 0, 0});
    // The same object stands at places 0 and 2, so its state has to be reset between the two. Its
    // listener is attached once but runs twice, which gives the positions 0, 5, 0.
    Tutorial tutorial(std::vector<StepPtr>{tapA, tapB, tapA});
    std::vector<float> places;
    for (const StepPtr& s : {StepPtr(tapA), StepPtr(tapB)})
        s->OnStart([&] { places.push_back(tutorial.finger->transform()->position().x); });
    int done = 0;
    tutorial.OnComplete([&] { ++done; });
    tutorial.Play();
    StepSeconds(4 * FingerUtils::TAP_ANIM_LENGTH);
    EXPECT_EQ(places, (std::vector<float>{0, 5, 0}));
    EXPECT_EQ(done, 1);

    auto twice = std::make_shared<Tap>(engine::Vector3{});
    int plays = 0, ends = 0;
    twice->OnStart([&] { ++plays; });
    // The harder case has the step followed directly by itself: its completion must start the
    // second place without also ending it, so two plays give one end.
    Tutorial repeated(std::vector<StepPtr>{twice, twice});
    repeated.OnComplete([&] { ++ends; });
    repeated.Play();
    StepSeconds(4 * FingerUtils::TAP_ANIM_LENGTH);
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(ends, 1);
}

TEST_F(FingerTutorialTest, KillAllStopsRegisteredTutorialsThatStillExist) {
    auto a = std::make_unique<Tutorial>(taps(1, -1));
    Tutorial b(taps(1, -1));
    FingerManager::Add(*a);
    FingerManager::Add(b);
    b.Play();
    // The manager was given a reference and does not own the tutorial, which is destroyed here
    // while still registered. KillAll must skip it and still stop the other one.
    a.reset();
    FingerManager::KillAll();
    EXPECT_FALSE(b.IsPlaying());
    EXPECT_TRUE(b.finger->isAvaliable());
}

TEST_F(FingerTutorialTest, WithoutTheTemplateTheManagerLogsOnceAndTutorialsAreInert) {
    makeAssets({"Empty"});
    writeFile("assets/scenes/Empty.json", R"({"objects": []})");
    RestartWith(tempDir() / "assets", false);
    engine::SceneManager::LoadScene("Empty");
    Step();
    // Clears messages from the restart and the scene load, so that the count below covers just the
    // tutorials.
    clearLog();
    Tutorial tutorial(std::make_shared<Tap>(engine::Vector3{}));
    // A second tutorial asks for a finger as well, which is what gives the expected count of one
    // its meaning.
    Tutorial other(std::make_shared<Tap>(engine::Vector3{}));
    tutorial.Play();
    StepSeconds(1);
    EXPECT_EQ(
        countLogged(
            "Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once"),
        1);
    EXPECT_FALSE(tutorial.finger.isSet());
    EXPECT_FALSE(tutorial.IsPlaying());
    // Without the template the tap length is zero, so the test steps a fixed second and not a
    // multiple of that length.
    EXPECT_EQ(FingerUtils::TAP_ANIM_LENGTH, 0.f);
    EXPECT_TRUE(FingerManager::fingerList().empty());
}

} // namespace
