/*
 * Subscribes to the vehicle's static events while enabled and writes the matching speed into the
 * backdrop, which reads it on its next move. Each += needs its -= with the same object and method,
 * or the events would keep calling a disabled controller.
 */
#include "levels/scenery/ParalaxSpeedController.h"

#include "game/flow/GameTweens.h"
#include "levels/travel/AHeroRoadController.h"

namespace {
using D = engine::Delegate<void()>;
using Road = AHeroRoadController;
} // namespace

void ParalaxSpeedController::OnEnable() {
    Road::SpeadFaster += D(this, &ParalaxSpeedController::faster);
    Road::SpeadNormalized += D(this, &ParalaxSpeedController::normal);
    Road::SpeadStop += D(this, &ParalaxSpeedController::stop);
    Road::StopSpeedBack += D(this, &ParalaxSpeedController::back);
}

void ParalaxSpeedController::OnDisable() {
    Road::SpeadFaster -= D(this, &ParalaxSpeedController::faster);
    Road::SpeadNormalized -= D(this, &ParalaxSpeedController::normal);
    Road::SpeadStop -= D(this, &ParalaxSpeedController::stop);
    Road::StopSpeedBack -= D(this, &ParalaxSpeedController::back);
}

void ParalaxSpeedController::faster() {
    if (ParalaxBack) ParalaxBack->Movespeed = fastSpeed;
}
void ParalaxSpeedController::normal() {
    if (ParalaxBack) ParalaxBack->Movespeed = normalSpeed;
}
void ParalaxSpeedController::stop() {
    // Zero speed leaves canMoove as it was, so the clouds can still take their step.
    if (ParalaxBack) ParalaxBack->Movespeed = 0;
}

void ParalaxSpeedController::back() {
    if (!ParalaxBack) return;
    ParalaxBack->Movespeed = backSpeed;
    ParalaxBack->goBack = true;
    engine::Ref<ParalaxSpeedController> self(this);
    // At backSpeed 20 the 0.2 s run back covers about 4 units; self is checked because the
    // controller may be gone by then.
    GameTweens::DelayedCall(0.2f, [self] {
        if (!self || !self->ParalaxBack) return;
        self->ParalaxBack->Movespeed = self->normalSpeed;
        self->ParalaxBack->goBack = false;
    });
}
