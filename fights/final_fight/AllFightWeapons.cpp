/*
 * Delivers the heroes' hits: a particle that touches a small monster calls its MinusHealth and
 * then its Splash, while particle bursts and bullets are ended by GameTweens delays.
 */
#include "fights/final_fight/AllFightWeapons.h"

#include "engine/core/GameObject.h"
#include "fights/final_fight/AAllFightBossController.h"
#include "game/data/PoolManager.h"
#include "game/flow/GameTweens.h"

void ParticleWeapoonAllFight::Activate(float delay) {
    gameObject()->SetActive(true);
    if (!Particles) return;
    Particles->Play();
    engine::Ref<engine::ParticleSystem> p = Particles;
    GameTweens::DelayedCall(delay, [p] {
        if (p) p->Stop();
    });
}

void AllParticleScrypt::OnParticleCollision(engine::GameObject* other) {
    if (!other) return;
    splashPos = engine::Ref<engine::Transform>(other->transform());
    if (auto* monster = other->GetComponent<AAllFightBossController>()) {
        monster->MinusHealth();
        monster->Splash(splashPos.get());
    }
}

void BulletAllFight::OnEnable() {
    // Each activation of a pooled copy counts its own 3 s; an older count no longer applies.
    const int activation = ++m_activation;
    engine::Ref<BulletAllFight> self(this);
    // A copy returned at 1 s and reused at 2 s is on activation 2 when the first count fires at 3
    // s, so that call does nothing and the second returns it at 5 s.
    GameTweens::DelayedCall(kLifetime, [self, activation] {
        if (self && self->m_activation == activation && self->gameObject()->activeSelf()) self->Destroy();
    });
    if (!rb) rb = engine::Ref<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
    if (rb) rb->AddForce({kForce, 0});
}

// A bullet without a PoolObject is only switched off.
void BulletAllFight::Destroy() {
    if (auto* p = GetComponent<PoolObject>())
        p->ReturnToPool();
    else
        gameObject()->SetActive(false);
}
