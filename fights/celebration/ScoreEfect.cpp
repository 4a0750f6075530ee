/*
 * Plays the same punch for two events, UIController's ScoreUP and AllFightController's
 * ScoreDownHero, by subscribing JUMP to both while the component is enabled.
 */
#include "fights/celebration/ScoreEfect.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "fights/final_fight/AllFightController.h"
#include "levels/playground/UIController.h"

namespace {
using Handler = engine::Delegate<void()>;
}

void ScoreEfect::OnEnable() {
    UIController::ScoreUP += Handler(this, &ScoreEfect::JUMP);
    AllFightController::ScoreDownHero += Handler(this, &ScoreEfect::JUMP);
}

// Must remove the same two handlers that OnEnable adds; one left behind would still call JUMP on a
// disabled display.
void ScoreEfect::OnDisable() {
    UIController::ScoreUP -= Handler(this, &ScoreEfect::JUMP);
    AllFightController::ScoreDownHero -= Handler(this, &ScoreEfect::JUMP);
}

void ScoreEfect::JUMP() {
    if (auto* a = GetComponent<engine::Animator>()) a->SetTrigger("Punch");
}
