/*
 * Ties Explode to BossTime while the target is enabled, and lets burst() succeed once: later calls
 * return false and touch neither collider nor hand.
 */
#include "levels/playground/BurstTarget.h"

#include "levels/playground/PlaygroundController.h"

void BurstTarget::OnEnable() {
    PlaygroundController::BossTime += PlaygroundController::CallBack(this, &BurstTarget::Explode);
}

void BurstTarget::OnDisable() {
    PlaygroundController::BossTime -= PlaygroundController::CallBack(this, &BurstTarget::Explode);
}

bool BurstTarget::burst() {
    if (m_exploded) return false;
    m_exploded = true;
    if (Coll) Coll->enabled(false);
    stopHand();
    DestroyHand();
    return true;
}
