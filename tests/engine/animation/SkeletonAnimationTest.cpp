/*
 * Plays a three-bone skeleton from JSON on numbered tracks and checks entries, callbacks, bone
 * poses and ghosts after a counted number of steps. SetAnimation replaces what a track plays and
 * AddAnimation queues behind it; both return an entry that carries its own speed and callbacks.
 * The playing tracks then pose one Transform per bone, with higher tracks applied over lower ones.
 * Data that fails to load leaves the component inert.
 */
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonGhost.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// One Step() is 1/64 s, so "run" takes 32 steps and "hit" 16; the checks below count on those
// exact ends.
constexpr int kSecond = 64;

const char* kSkeleton = R"({"skeleton": {
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 1, "sprite": "Sprites/none"},
            {"name": "legs", "parent": "root"}],
  "animations": [
    {"name": "run", "duration": 0.5, "bones": [{"bone": "body", "translate": [{"time": 0, "x": 0}, {"time": 0.5, "x": 1}]}],
     "events": [{"time": 0.25, "name": "step", "int": 2}]},
    {"name": "hit", "duration": 0.25, "bones": [{"bone": "body", "rotate": [{"time": 0, "angle": 0}, {"time": 0.25, "angle": 90}]}]},
    {"name": "run_bottom", "duration": 1, "bones": [{"bone": "body", "translate": [{"time": 0, "x": 5}]},
                                                    {"bone": "legs", "scale": [{"time": 0, "x": 2, "y": 2}]}]}],
  "defaultAnimation": "run"}})";

class SkeletonTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        go = GameObject::Create("Hero");
        skel = go->AddComponent<SkeletonAnimation>();
        // The name "test" is how log messages refer to this data.
        skel->SetSkeletonData(SkeletonData::FromJson(nlohmann::json::parse(kSkeleton), "test"));
    }
    GameObject* go = nullptr;
    SkeletonAnimation* skel = nullptr;
};

TEST_F(SkeletonTest, DurationsBeforePlayAndTheInitialAnimation) {
    ASSERT_NE(skel->skeletonData()->FindAnimation("hit"), nullptr);
    EXPECT_FLOAT_EQ(skel->skeletonData()->FindAnimation("hit")->duration, 0.25f);
    EXPECT_EQ(skel->skeletonData()->FindAnimation("Hit"), nullptr); // case-sensitive
    // The default animation is on track 0, looping, before any step has run.
    auto cur = skel->animationState().GetCurrent(0);
    ASSERT_TRUE(cur);
    EXPECT_EQ(cur->animationName(), "run");
    EXPECT_TRUE(cur->loop());
    EXPECT_EQ(skel->animationState().GetCurrent(1), nullptr);
}

TEST_F(SkeletonTest, QueueingCompletionAndClearing) {
    AnimationState& st = skel->animationState();
    std::vector<std::string> log;
    auto hit = st.SetAnimation(0, "hit", false);
    hit->Complete.Add([&](TrackEntry& e) { log.push_back("complete " + e.animationName()); });
    // With a delay of 0 after a non-looping entry, "run" begins when "hit" completes, 16 steps
    // later.
    auto next = st.AddAnimation(0, "run", true, 0);
    next->Complete.Add([&](TrackEntry& e) { log.push_back("complete " + e.animationName()); });
    next->Event.Add([&](TrackEntry&, const SkeletonEventData& ev) {
        log.push_back(ev.name + std::to_string(ev.intValue));
    });
    EXPECT_EQ(st.GetCurrent(0), hit);
    Step(kSecond / 4);
    EXPECT_EQ(st.GetCurrent(0), next);
    // 48 steps are 0.75 s of the 0.5 s loop: the event at 0.25, the completion at 0.5 and the
    // event again at 0.75.
    Step(kSecond / 2 + kSecond / 4); // run loops once and passes its event twice
    EXPECT_EQ(log, (std::vector<std::string>{"complete hit", "step2", "complete run", "step2"}));

    // A finished non-looping entry stays current; a cleared track is empty.
    auto once = st.SetAnimation(1, "hit", false);
    // Double speed on this entry alone: 0.25 s of "hit" passes in 8 steps.
    once->timeScale(2);
    Step(kSecond / 8);
    EXPECT_TRUE(once->isComplete());
    Step(kSecond);
    EXPECT_EQ(st.GetCurrent(1), once);
    st.ClearTrack(1);
    EXPECT_EQ(st.GetCurrent(1), nullptr);
    // The entry can still be queried through the held handle after its track is cleared.
    EXPECT_FALSE(once->isOnTrack());
    st.ClearTracks();
    EXPECT_EQ(st.GetCurrent(0), nullptr);
    Step(2); // empty tracks advance nothing
}

TEST_F(SkeletonTest, UnknownNamesLogAndLeaveTheTrack) {
    AnimationState& st = skel->animationState();
    auto run = st.GetCurrent(0);
    // The lookup is case-sensitive, so "Run" is unknown. A failed call returns null and must not
    // disturb the entry already playing.
    EXPECT_EQ(st.SetAnimation(0, "Run", true), nullptr);
    EXPECT_EQ(st.AddAnimation(0, "jump", false, 0), nullptr);
    EXPECT_TRUE(logged("animation 'Run' not found in test"));
    EXPECT_EQ(st.GetCurrent(0), run);
}

TEST_F(SkeletonTest, BoneTracksPoseThePartsAndHigherTracksWin) {
    Transform* body = skel->BoneTransform("body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->parent(), skel->BoneTransform("root"));
    Step(kSecond / 4);
    // Halfway through "run" the x track gives 0.5; y stays 1 from the bone's own placement, as the
    // keys set no y.
    EXPECT_NEAR(body->localPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(body->localPosition().y, 1, 1e-4f);

    skel->animationState().SetAnimation(1, "run_bottom", true);
    Step();
    // Track 1 replaces the x of track 0 rather than adding to it, so the result is exactly 5.
    EXPECT_NEAR(body->localPosition().x, 5, 1e-4f);
    EXPECT_NEAR(skel->BoneTransform("legs")->localScale().x, 2, 1e-4f);

    skel->timeScale(0); // frozen
    skel->animationState().ClearTrack(1);
    // This step lets the pose settle on track 0 after the clear; x is read after it, so only later
    // movement would count.
    Step();
    float x = body->localPosition().x;
    Step(kSecond / 4);
    EXPECT_FLOAT_EQ(body->localPosition().x, x);

    // Scaling works although the time scale is still 0. Body sits 1 above root, hence 2.5 above
    // the object.
    skel->skeletonScale(2.5f); // the whole skeleton grows about its object
    Step();
    EXPECT_NEAR(skel->BoneTransform("root")->localScale().x, 2.5f, 1e-4f);
    EXPECT_NEAR(body->position().y - go->transform()->position().y, 2.5f, 1e-3f);
    skel->skeletonScale(0); // and vanishes
    Step();
    EXPECT_NEAR(skel->BoneTransform("root")->localScale().y, 0, 1e-6f);
}

TEST_F(SkeletonTest, GhostTrailOnAndOff) {
    auto* ghost = go->AddComponent<SkeletonGhost>();
    ghost->ghostingEnabled = true;
    ghost->spawnInterval = 0.05f;
    ghost->maximumGhosts = 3;
    // Half a second has room for about ten spawns at 0.05 s, so the limit of 3 is really put to
    // the test. The exact count is left open.
    Step(kSecond / 2);
    EXPECT_LE(ghost->ghostCount(), 3);
    EXPECT_GE(ghost->ghostCount(), 1);
    ghost->ghostingEnabled = false;
    Step(kSecond);
    EXPECT_EQ(ghost->ghostCount(), 0);
}

TEST_F(SkeletonTest, BadSkeletonDataIsReportedAndTheComponentStaysInert) {
    auto assets = makeAssets({});
    writeFile("assets/Resources/Skeletons/Bad.skeleton.json", R"({"skeleton": {
      "bones": [{"name": "root"}],
      "animations": [{"name": "idle", "bones": [{"bone": "arm", "rotate": [{"time": 0, "angle": 1}]}]}],
      "defaultAnimation": "walk"}})");
    RestartWith(assets, false);
    GameObject* hero = GameObject::Create("Hero");
    auto* s = hero->AddComponent<SkeletonAnimation>();
    s->skeletonDataAsset("Skeletons/Bad");
    EXPECT_TRUE(logged("Bad.skeleton.json"));
    EXPECT_TRUE(logged("unknown bone 'arm'"));
    EXPECT_TRUE(logged("unknown default animation 'walk'"));
    EXPECT_TRUE(s->isInert());
    // "idle" is in the file, yet cannot be played: the unknown bone and default animation reject
    // the data as a whole.
    EXPECT_EQ(s->animationState().SetAnimation(0, "idle", true), nullptr);
    Step(3);
    // Three steps and a refused call leave one message, not one per step.
    EXPECT_EQ(countLogged("is inert"), 1);
    s->skeletonDataAsset("Skeletons/Missing");
    Step();
    EXPECT_TRUE(s->isInert());
}

} // namespace
