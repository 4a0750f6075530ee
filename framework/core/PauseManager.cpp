/*
 * The game, full-screen ads and the application's own pause events all end in SetPause, which acts
 * only on a real change: it sets the time scale, starts the keeper routine and tells the handlers.
 * LinkAds must come before StaticAwake, which reads the link once to follow the ads.
 */
#include "framework/core/PauseManager.h"

#include "engine/core/Routine.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "framework/core/ApplicationEventAgent.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/CoroutineHandler.h"

#include <memory>

namespace KWB {

namespace {
struct State {
    bool paused = false;
    // Set only by pauses that save their state; while true, ads and application events leave the
    // pause alone.
    bool gamePaused = false;
    bool keeperRunning = false;
};
State s_state;
SafeEvent<void(bool)> s_onPause;
PauseManager::AdsLink s_ads;
const bool s_reset = engine::StaticReset::Register([] {
    s_state = State{};
    s_onPause.Clear();
    s_ads = {};
});

// Clears the flag however the routine ends, even if its frame is destroyed while suspended.
struct KeeperMark {
    ~KeeperMark() { s_state.keeperRunning = false; }
};

engine::Routine TimeScaleKeeper() {
    KeeperMark mark;
    for (;;) {
        co_await engine::WaitForFixedUpdate{};
        // If the game resumes and pauses again between two checks, the same keeper carries on, and
        // `keeperRunning` prevents a second one.
        if (!s_state.paused) co_return;
        engine::Time::timeScale(0);
    }
}
} // namespace

SafeEvent<void(bool)>& PauseManager::OnPause() {
    return s_onPause;
}
bool PauseManager::IsPaused() {
    return s_state.paused;
}
bool PauseManager::game_paused() {
    return s_state.gamePaused;
}
void PauseManager::SetPause(bool pause) {
    SetPause(pause, true);
}
void PauseManager::TogglePause() {
    SetPause(!IsPaused());
}

void PauseManager::SetPause(bool pause, bool save_state) {
    if (s_state.paused == pause) return;
    s_state.paused = pause;
    if (save_state) s_state.gamePaused = pause;
    engine::Time::timeScale(pause ? 0.0f : 1.0f);
    if (pause && !s_state.keeperRunning) {
        s_state.keeperRunning = true;
        // A refused start clears the flag, so the next pause tries again.
        if (!CoroutineHandler::Start(TimeScaleKeeper())) s_state.keeperRunning = false;
    }
    s_onPause.Invoke(pause);
}

void PauseManager::AdShown() {
    if (!s_state.gamePaused) SetPause(true, false);
}

void PauseManager::AdClosed() {
    // If the game was paused before the ad, AdShown changed nothing, and closing the ad must not
    // resume it.
    if (!s_state.gamePaused) SetPause(false, false);
}

void PauseManager::ApplicationPause(bool paused) {
    // Coming back to the application must not resume play under a game pause or a showing ad.
    if (s_state.gamePaused || (s_ads.fullScreenAdShown && s_ads.fullScreenAdShown())) return;
    SetPause(paused, false);
}

void PauseManager::LinkAds(AdsLink link) {
    s_ads = std::move(link);
}

void PauseManager::StaticAwake() {
    AwakeStatic::Done(typeid(PauseManager));
    if (s_ads.follow) s_ads.follow(&PauseManager::AdShown, &PauseManager::AdClosed);
    ApplicationEventAgent::AddOnPause(&PauseManager::ApplicationPause);
}

} // namespace KWB
