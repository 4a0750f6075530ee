/*
 * Checks that the calls on the game's tween group reach the tweens joined to it or made through
 * it, and no others. Each test runs a group tween beside one made directly on Tweens, acts on the
 * group, then steps the clock and compares the two.
 */
#include "game/flow/GameTweens.h"
#include "engine/animation/Tweens.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using engine::tween::Tweens;

class GameTweensTest : public engine::testing::EngineFixture {};

TEST_F(GameTweensTest, KillAllKillsTheGroupAndLeavesOtherTweens) {
    float game = 0, framework = 0;
    bool gameCall = false, frameworkCall = false;
    GameTweens::Join(Tweens::To([&] { return game; }, [&](float v) { game = v; }, 1.0f, 1.0f));
    Tweens::To([&] { return framework; }, [&](float v) { framework = v; }, 1.0f, 1.0f);
    GameTweens::DelayedCall(0.5f, [&] { gameCall = true; });
    Tweens::DelayedCall(0.5f, [&] { frameworkCall = true; });
    auto seq = GameTweens::NewSequence();
    seq.AppendInterval(2.0f);
    EXPECT_TRUE(GameTweens::IsTweening());

    // The three are the joined tween, the delayed call and the sequence.
    EXPECT_EQ(GameTweens::KillAll(), 3);
    EXPECT_FALSE(GameTweens::IsTweening());
    Step(64);
    EXPECT_EQ(game, 0.0f);
    EXPECT_FALSE(gameCall);
    EXPECT_FLOAT_EQ(framework, 1.0f);
    EXPECT_TRUE(frameworkCall);
}

TEST_F(GameTweensTest, PauseAndPlayReachTheGroupAlone) {
    float game = 0, framework = 0;
    GameTweens::Join(Tweens::To([&] { return game; }, [&](float v) { game = v; }, 1.0f, 1.0f));
    Tweens::To([&] { return framework; }, [&](float v) { framework = v; }, 1.0f, 1.0f);
    EXPECT_EQ(GameTweens::PauseAll(), 1);
    Step(32);
    EXPECT_EQ(game, 0.0f);
    EXPECT_GT(framework, 0.0f);
    EXPECT_EQ(GameTweens::PlayAll(), 1);
    // The paused tween has its full second left, and 80 frames of 1/64 s give it 1.25 s.
    Step(80);
    EXPECT_FLOAT_EQ(game, 1.0f);
}
