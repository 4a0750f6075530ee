/*
 * Exercises one pause state driven from three sides: the player, ads and the application going to
 * the background. Pausing stops the time scale and running tweens and raises an event; resuming
 * reverses this. The tests show that a pause asked for by the player outlives the ends of ads and
 * of background periods, while an automatic one ends with its cause.
 */
#include "framework/bridges/AdsInterop.h"
#include "framework/core/PauseManager.h"
#include "framework/core/TweenInit.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineFixture.h"

#include <memory>
#include <vector>

namespace {

using KWB::PauseManager;
using KWB::ADS::AdType;
using KWB::ADS::Core::AdsInterop;

// Accepts what it is asked and shows nothing, so an ad stays open until the test reports its
// closing through AdsInterop.
struct FakeAds : KWB::ADS::Core::IAdsManager {
    bool accept = true;
    bool ShowAd(AdType, const std::string&) override { return accept; }
    bool HideAd(AdType) override { return true; }
    bool IsAdLoaded(AdType) override { return true; }
    bool IsEnabled(AdType) override { return true; }
    void SetEnabled(AdType, bool) override {}
    void SetMutedAdSounds(bool) override {}
};

class PauseTest : public engine::testing::EngineFixture {
protected:
    // True for each pause and false for each resume. A request that changes nothing must leave no
    // entry, so comparing the whole vector also catches repeated events.
    std::vector<bool> events;
    void SetUp() override {
        EngineFixture::SetUp();
        AdsInterop::manager = std::make_shared<FakeAds>();
        PauseManager::StaticAwake();
        KWB::TweenInit::InitDefault();
        PauseManager::OnPause() +=
            KWB::SafeEvent<void(bool)>::Handler([this](bool p) { events.push_back(p); });
    }
};

TEST_F(PauseTest, InterstitialPausesAndItsCloseResumes) {
    float value = 0;
    auto tween =
        engine::tween::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 2.0f);
    ASSERT_TRUE(AdsInterop::ShowInterstitialAd());
    EXPECT_TRUE(PauseManager::IsPaused());
    // This flag stands for a pause by the player, so a pause caused by an ad leaves it false.
    EXPECT_FALSE(PauseManager::game_paused());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(events, (std::vector<bool>{true}));
    EXPECT_FALSE(tween.isPlaying());
    // Code lifting the time scale during the pause is overruled at the next physics step.
    for (int i = 0; i < 5; ++i) {
        // Lifted again in each of the five rounds, which shows that the time scale is held for the
        // whole pause and not corrected just once.
        engine::Time::timeScale(1);
        Step(2);
        EXPECT_EQ(engine::Time::timeScale(), 0) << i;
    }
    AdsInterop::InterstitialClosed();
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    EXPECT_TRUE(tween.isPlaying());
    Step(4);
    EXPECT_EQ(engine::Time::timeScale(), 1); // the keeper has ended
}

TEST_F(PauseTest, PlayersPauseIsLeftAloneByAdsAndTheBackground) {
    PauseManager::SetPause(true);
    EXPECT_TRUE(PauseManager::game_paused());
    // The player has already paused, so neither the ad nor its closing may change the state or
    // raise an event.
    AdsInterop::ShowRewarded();
    AdsInterop::RewardedClosed();
    engine::Application::NotifyPause(false);
    Step();
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_EQ(events, (std::vector<bool>{true}));
    PauseManager::TogglePause();
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(PauseTest, AutomaticPauseStaysAutomaticAndBackgroundIsIgnoredDuringAnAd) {
    AdsInterop::ShowInterstitialAd();
    PauseManager::SetPause(true); // already paused: nothing changes, not even the player's flag
    EXPECT_FALSE(PauseManager::game_paused());
    engine::Application::NotifyPause(false); // coming back while the ad is shown: ignored
    Step();
    EXPECT_TRUE(PauseManager::IsPaused());
    // The ad's closing can resume the game because SetPause above was not recorded as a pause by
    // the player.
    AdsInterop::InterstitialClosed();
    EXPECT_FALSE(PauseManager::IsPaused());
    engine::Application::NotifyPause(true);
    Step();
    EXPECT_TRUE(PauseManager::IsPaused());
    engine::Application::NotifyPause(false);
    Step();
    EXPECT_FALSE(PauseManager::IsPaused());
    // One pair comes from the ad and one from the background. SetPause and the return during the
    // ad add nothing.
    EXPECT_EQ(events, (std::vector<bool>{true, false, true, false}));
}

TEST_F(PauseTest, TweenPausedByGameCodeBeforehandPlaysAgainOnResume) {
    float value = 0;
    auto tween =
        engine::tween::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    tween.Pause();
    PauseManager::SetPause(true);
    // The collection has a value just while the game is paused, which is why it is empty again
    // after resuming.
    ASSERT_TRUE(KWB::TweenInit::paused_tweens().has_value());
    // Already stopped, yet the tween is collected like a running one. Resuming plays what was
    // collected, so the earlier Pause is not preserved.
    EXPECT_EQ(KWB::TweenInit::paused_tweens()->size(), 1u);
    PauseManager::SetPause(false);
    EXPECT_TRUE(tween.isPlaying());
    EXPECT_FALSE(KWB::TweenInit::paused_tweens().has_value());
}

} // namespace
