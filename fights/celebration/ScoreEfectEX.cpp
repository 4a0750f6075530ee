/*
 * Subscribes JUMP to ScoreDownBoss alone, and only while enabled, so OnEnable and OnDisable must
 * stay a matched pair.
 */
#include "fights/celebration/ScoreEfectEX.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "fights/final_fight/AllFightController.h"

namespace {
using Handler = engine::Delegate<void()>;
}

void ScoreEfectEX::OnEnable() {
    AllFightController::ScoreDownBoss += Handler(this, &ScoreEfectEX::JUMP);
}

void ScoreEfectEX::OnDisable() {
    AllFightController::ScoreDownBoss -= Handler(this, &ScoreEfectEX::JUMP);
}

void ScoreEfectEX::JUMP() {
    if (auto* a = GetComponent<engine::Animator>()) a->SetTrigger("Punch");
}
