/*
 * Counts down from each activation and gives the object back through its PoolObject, or merely
 * deactivates it when it has none.
 */
#include "fights/boss_fight/EffectLifetime.h"

#include "engine/core/GameObject.h"
#include "game/data/PoolManager.h"

void EffectLifetime::OnEnable() {
    Invoke("ReturnNow", lifetime);
}

void EffectLifetime::OnDisable() {
    // Without this, a reused effect could be cut short by the count of its previous activation.
    CancelInvoke("ReturnNow");
}

void EffectLifetime::ReturnNow() {
    if (auto* p = gameObject()->GetComponent<PoolObject>())
        p->ReturnToPool();
    else
        gameObject()->SetActive(false);
}
