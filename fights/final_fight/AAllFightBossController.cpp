/*
 * Gives a small monster its two ways out, a kill (BossDeath) and a self-removal (ShootInBoss with
 * its index), and the shared hit rule that leads to the first. Both set m_gone, after which hit
 * does nothing.
 */
#include "fights/final_fight/AAllFightBossController.h"

#include "engine/core/Object.h"
#include "framework/audio/AudioController.h"
#include "game/data/PoolManager.h"

using Sounds = KWB::AudioController;

void AAllFightBossController::DestroyFromHero() {
    (void)s_reset;
    // Set before the event, so a hit dealt by a listener is ignored.
    m_gone = true;
    BossDeath.Raise();
    engine::Object::Destroy(gameObject());
}

void AAllFightBossController::DestroyHimself() {
    m_gone = true;
    engine::Object::Destroy(gameObject());
    ShootInBoss.Raise(index);
}

void AAllFightBossController::MinusHealth() {
    hit(minHealth, 0.2f, true);
}

void AAllFightBossController::hit(float limit, float step, bool raiseOnHit) {
    if (m_gone) return;
    if (!Sounds::IsSoundPlaying("shot", KWB::StreamGroup::FX))
        Sounds::PlaySound("shot", KWB::StreamGroup::FX, 1);
    if (!Health) return;
    // Tested before the loss, so a hit that empties the bar does not kill. With limit 0 and step
    // 0.2, a bar at 0.1 is used up and the monster lives until the next hit.
    if (Health->fillAmount() <= limit) {
        Health->fillAmount(0);
        DestroyFromHero();
        return;
    }
    Health->fillAmount(Health->fillAmount() - step);
    if (raiseOnHit) ShootInBoss.Raise(index);
}

void AAllFightBossController::Splash(engine::Transform* transf) {
    if (!transf) return;
    splashHit =
        engine::Ref<engine::GameObject>(PoolManager::GetObject("SparksExplosionBigger", transf->position()));
}
