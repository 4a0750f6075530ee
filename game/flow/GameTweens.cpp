/*
 * Routes the game's tween calls through one shared group id, so that the calls on the whole group
 * reach only the tweens that joined it.
 */
#include "game/flow/GameTweens.h"

using engine::tween::Tweens;

engine::tween::Tween GameTweens::DelayedCall(float delay, std::function<void()> fn, bool unscaled) {
    return Join(Tweens::DelayedCall(delay, std::move(fn), unscaled));
}

engine::tween::Sequence GameTweens::NewSequence() {
    return Join(Tweens::NewSequence());
}

// Tweens made straight through the engine, without Join, are not reached.
int GameTweens::KillAll(bool complete) {
    return Tweens::Kill(kGroupId, complete);
}

int GameTweens::PauseAll() {
    return Tweens::Pause(kGroupId);
}

int GameTweens::PlayAll() {
    return Tweens::Play(kGroupId);
}

bool GameTweens::IsTweening() {
    return Tweens::IsTweening(kGroupId);
}
