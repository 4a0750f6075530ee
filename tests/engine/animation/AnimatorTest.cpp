/*
 * Plays small JSON controllers on a GameObject and checks states, poses, events and error reports
 * after a counted number of steps. A controller moves between states by parameters and exit times;
 * the current state's clip writes to transforms, active flags and component properties, and calls
 * methods registered by name. The fixture builds one hero with a child, an event receiver and an
 * animator, and tests set parameters and then step, since transitions are taken during a step. The
 * expected values follow from counting 1/64 s steps.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Steps in one second: a Step() is 1/64 s, so kSecond / 4 is 16 steps or 0.25 s, exactly the
// length of "jump". 1/64 is exact in binary, so the sums land on clip ends without rounding error.
constexpr int kSecond = 64;

// Target of the clip events. A method is reachable from a clip only under the name registered for
// it in SetUp, and Shake gets the event's "int" value.
class EventReceiver : public Behaviour {
public:
    std::vector<std::string> calls;
    bool moveInUpdate = false;
    void SlideEnd() { calls.push_back("SlideEnd"); }
    void Shake(int strength) { calls.push_back("Shake " + std::to_string(strength)); }
    // Writes a position that competes with the "idle" track, to show which of the two writes lasts
    // to the end of the frame.
    void Update() override {
        if (moveInUpdate) transform()->localPosition({9, 9, 9});
    }
};

// Idle (looping, 1 s) -> Jump on the trigger; Jump (0.25 s) -> Idle at its end; AnyState -> Fall while
// "falling".
const char* kController = R"({"controller": {
  "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "falling", "type": "Bool"},
                 {"name": "speed", "type": "Float", "default": 1}],
  "clips": [
    {"name": "idle", "length": 1, "loop": true,
     "tracks": [{"path": "", "property": "localPosition", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [2, 0, 0]}]}]},
    {"name": "jump", "length": 0.25,
     "tracks": [{"path": "Legs", "property": "active", "keys": [{"time": 0, "value": false}]},
                {"path": "", "property": "localScale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.25, "value": [2, 2, 2]}]}],
     "events": [{"time": 0, "function": "SlideEnd"}, {"time": 0.125, "function": "Shake", "int": 3},
                {"time": 0.2, "function": "NoSuchMethod"}]},
    {"name": "fall", "length": 0.5}],
  "states": [{"name": "Idle", "clip": "idle"}, {"name": "Jump", "clip": "jump"}, {"name": "Fall", "clip": "fall"}],
  "defaultState": "Idle",
  "transitions": [
    {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]},
    {"from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1},
    {"from": "AnyState", "to": "Fall", "conditions": [{"parameter": "falling", "mode": "If"},
                                                      {"parameter": "speed", "mode": "Greater", "threshold": 0.5}]}]}})";

class AnimatorTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TypeRegistry::Component<EventReceiver>("EventReceiver")
            .Base<Behaviour>()
            .Method("SlideEnd", &EventReceiver::SlideEnd)
            .Method("Shake", &EventReceiver::Shake);
        go = GameObject::Create("Hero");
        // Made as a child under this very name because the "jump" clip addresses it by the path
        // "Legs".
        legs = GameObject::Create("Legs", go->transform());
        receiver = go->AddComponent<EventReceiver>();
        animator = go->AddComponent<Animator>();
        animator->runtimeAnimatorController(
            AnimatorController::FromJson(nlohmann::json::parse(kController), "test"));
    }
    GameObject* go = nullptr;
    GameObject* legs = nullptr;
    EventReceiver* receiver = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionUsesIt) {
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->SetTrigger("Jump");
    // Entering a state by a transition puts it at time 0 in that step; its keys at time 0 already
    // apply, which is why Legs is inactive below.
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_FALSE(animator->IsTriggerSet("Jump"));
    EXPECT_FALSE(legs->activeSelf());

    // Set while no transition of the current state uses it: kept, then used back in Idle.
    animator->SetTrigger("Jump");
    // Jump stands at 0 here, so 16 steps bring it to 0.25 s, its exit time, and back to Idle. The
    // one after that spends the waiting trigger.
    Step(kSecond / 4);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));

    // Reset before a frame: never used.
    Step(kSecond / 2);
    animator->SetTrigger("Jump");
    animator->ResetTrigger("Jump");
    Step(4);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, EventsCallRegisteredMethodsAndPoseWritesWinOverUpdate) {
    receiver->moveInUpdate = true;
    // The default state already advances in its first step, so 32 steps reach 0.5 s, halfway
    // between x = 0 and x = 2.
    Step(kSecond / 2);
    EXPECT_NEAR(go->transform()->localPosition().x, 1, 1e-4f); // animated, not the (9, 9, 9) of Update
    animator->SetTrigger("Jump");
    // The first of the 16 steps enters Jump at 0 and the other 15 advance it to 15/64 s, that is
    // 15/16 of the clip. This passes the events at 0, 0.125 and 0.2 s but stops short of the exit.
    Step(kSecond / 4);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"SlideEnd", "Shake 3"}));
    // An event naming an unregistered method is logged, and the state plays on.
    EXPECT_TRUE(logged("NoSuchMethod"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 1 - 1.f / 16, 1e-4f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length(), 0.25f);
}

TEST_F(AnimatorTest, ConditionsOnBoolsAndFloatsFromAnyState) {
    animator->SetBool("falling", true);
    // Both conditions of a transition must hold: 0.2 is not greater than the threshold 0.5, so
    // "falling" alone does not leave Idle.
    animator->SetFloat("speed", 0.2f);
    Step(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->SetFloat("speed", 1);
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Fall"));
    // Fall lasts 0.5 s and does not loop, yet its normalized time runs on past 1: 64 steps give
    // about 2. A restart on every step would keep it near 0.
    Step(kSecond); // a bool transition into the current state does not restart it
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 1.5f);
    EXPECT_TRUE(animator->GetBool("falling"));
    // A setter of the wrong type is logged and leaves the parameter as it was.
    animator->SetInteger("falling", 1); // wrong type
    EXPECT_TRUE(logged("parameter 'falling' does not exist with that type"));
}

TEST_F(AnimatorTest, UpdateModeEnableAndDisable) {
    // In the default update mode a time scale of 0 holds the state at its start; in unscaled mode
    // the same 16 steps advance it by 0.25.
    Time::timeScale(0);
    Step(kSecond / 4);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 0, 1e-6f);
    animator->updateMode(AnimatorUpdateMode::UnscaledTime);
    Step(kSecond / 4);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 0.25f, 1e-4f);
    Time::timeScale(1);

    animator->enabled(false);
    // A disabled animator writes no pose, so a position set by hand stays.
    go->transform()->localPosition({5, 5, 5});
    Step(kSecond / 4);
    EXPECT_TRUE(go->transform()->localPosition() == Vector3(5, 5, 5));
    animator->enabled(true); // back to the default state at its start
    // One step after enabling gives 1/64, not the earlier 0.25 plus a step: progress is dropped.
    Step();
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 1.f / 64, 1e-4f);
}

TEST_F(AnimatorTest, ABadControllerFileIsReportedAndLeavesTheAnimatorInert) {
    auto assets = makeAssets({});
    // The file holds three separate faults, and the checks below expect a message for each, so
    // loading must not stop at the first.
    writeFile("assets/Resources/Animators/Bad.controller.json", R"({"controller": {
      "parameters": [{"name": "Go", "type": "Trigger"}],
      "states": [{"name": "A"}, {"name": "B", "clip": "nothing"}],
      "defaultState": "A",
      "transitions": [{"from": "A", "to": "Missing", "conditions": [{"parameter": "Go"}]},
                      {"from": "A", "to": "B", "conditions": [{"parameter": "Gone"}]}]}})");
    writeFile("assets/Resources/Animators/Broken.controller.json", "{ not json");
    RestartWith(assets, false);
    // A new hero is used from here on; the objects made in SetUp belong to the time before the
    // restart.
    GameObject* hero = GameObject::Create("Hero");
    auto* a = hero->AddComponent<Animator>();
    a->controller("Animators/Bad");
    EXPECT_TRUE(logged("Bad.controller.json"));
    EXPECT_TRUE(logged("unknown state 'Missing'"));
    EXPECT_TRUE(logged("unknown parameter 'Gone'"));
    EXPECT_TRUE(logged("unknown clip 'nothing'"));
    EXPECT_TRUE(a->isInert());
    a->SetTrigger("Go");
    Step(3);
    // "A" is well formed and the default state, but one bad entry makes the whole controller
    // unusable.
    EXPECT_FALSE(a->GetCurrentAnimatorStateInfo(0).IsName("A"));
    // Setting a trigger and stepping three times add up to a single message, so an inert animator
    // does not flood the log.
    EXPECT_EQ(countLogged("is inert"), 1);

    auto* b = hero->AddComponent<Animator>();
    b->controller("Animators/Broken");
    EXPECT_TRUE(logged("Broken.controller.json"));
    // Replacing a broken file with an absent one also leaves the animator inert.
    b->controller("Animators/Absent");
    Step();
    EXPECT_TRUE(b->isInert());
}

} // namespace

TEST_F(AnimatorTest, APooledCopyWaitsInPlaybackAndObeysTriggersOnceTakenOut) {
    // As a pool makes a copy: instantiate, playback mode, deactivate.
    GameObject* copy = Object::Instantiate(go);
    auto* anim = copy->GetComponent<Animator>();
    auto* events = copy->GetComponent<EventReceiver>();
    ASSERT_TRUE(anim && events);
    anim->runtimeAnimatorController(animator->runtimeAnimatorController()); // set in code, not a field
    anim->SetTrigger("Jump");
    anim->StartPlayback();
    // 16 steps would be enough to enter Jump and fire its first event if playback did not hold the
    // animator.
    Step(kSecond / 4); // held while still active: no time passes, nothing fires
    EXPECT_TRUE(anim->inPlayback());
    EXPECT_TRUE(events->calls.empty());
    EXPECT_TRUE(anim->IsTriggerSet("Jump"));
    copy->SetActive(false);
    Step(kSecond / 4);

    // Taken out: from the default state, and the trigger set meanwhile still counts.
    copy->SetActive(true);
    // Activation alone ends playback; no separate call is needed.
    EXPECT_FALSE(anim->inPlayback());
    // One step starts in Idle, spends the kept trigger and enters Jump, whose event at time 0
    // fires at once.
    Step();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_EQ(events->calls, std::vector<std::string>{"SlideEnd"});
    Step(kSecond / 2);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    anim->SetTrigger("Jump"); // later triggers work as on the template
    Step();
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
}

TEST_F(AnimatorTest, ComponentPropertyTracksWriteFloatsVectorsAndFlags) {
    auto* group = go->AddComponent<CanvasGroup>();
    GameObject* bar = GameObject::Create("Bar", go->transform(), true);
    auto* fill = bar->AddComponent<Image>();
    auto* light = legs->AddComponent<Light>();
    // Replaces the fixture's controller before any step, so the old clips have not touched the
    // pose.
    animator->runtimeAnimatorController(AnimatorController::FromJson(nlohmann::json::parse(R"({"controller": {
      "clips": [{"name": "show", "length": 1, "tracks": [
        {"path": "", "component": "CanvasGroup", "property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
        {"path": "Bar", "component": "Image", "property": "fillAmount", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
        {"path": "Bar", "component": "RectTransform", "property": "anchoredPosition", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [40, -20]}]},
        {"path": "Bar", "component": "Image", "property": "enabled", "keys": [{"time": 0, "value": true}, {"time": 0.75, "value": false}]},
        {"path": "Legs", "component": "Light", "property": "intensity", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 2}]}]}],
      "states": [{"name": "Show", "clip": "show"}], "defaultState": "Show"}})"),
                                                                     "test"));
    Step(kSecond / 2);
    // The margins are slightly wider than one step's change: 1/64 is about 0.016 for alpha, 40/64
    // about 0.63 for the position and 2/64 about 0.03 for the light.
    EXPECT_NEAR(group->alpha(), 0.5f, 0.02f);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f);
    EXPECT_NEAR(bar->GetComponent<RectTransform>()->anchoredPosition().x, 20.f, 0.7f);
    EXPECT_NEAR(light->intensity(), 1.f, 0.04f);
    // Flags are not blended: at 0.5 s the key from time 0 still holds, and the value flips once
    // the key at 0.75 s is passed.
    EXPECT_TRUE(fill->enabled());
    Step(kSecond / 2);
    EXPECT_FALSE(fill->enabled());
    EXPECT_NEAR(group->alpha(), 1.f, 1e-4f);

    // Bindings are data: an unknown type or property is a load error naming it.
    for (const char* bad : {R"({"component": "NoSuchType", "property": "alpha"})",
                            R"({"component": "CanvasGroup", "property": "beta"})"}) {
        auto track = nlohmann::json::parse(bad);
        track["keys"] = nlohmann::json::array();
        // In nlohmann's brace lists, pairs that begin with a string form an object; the additional
        // brace pair wraps that object in an array of one.
        nlohmann::json j = {{"controller",
                             {{"clips", {{{"name", "c"}, {"length", 1}, {"tracks", {track}}}}},
                              {"states", {{{"name", "S"}, {"clip", "c"}}}},
                              {"defaultState", "S"}}}};
        // Without clearing, a message from the previous round could satisfy the check.
        clearLog();
        EXPECT_FALSE(AnimatorController::FromJson(j, "bad")->valid()) << bad;
        EXPECT_TRUE(logged(track["component"] == "NoSuchType" ? "unknown component type 'NoSuchType'"
                                                              : "'CanvasGroup.beta'"))
            << bad;
    }
}
