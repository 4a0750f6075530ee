/*
 * Puts a pooled object away: Later() only waits and then runs Now(), so both take the same path.
 */
#include "levels/playground/PoolReturn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/data/PoolManager.h"
#include "game/flow/GameTweens.h"

void PoolReturn::Now(engine::GameObject* obj) {
    if (!obj) return;
    if (engine::GameObject* root = engine::GameObject::FindWithTag("MainPool"))
        obj->transform()->SetParent(root->transform(), true);
    // Reached even when no pool root is found; an object without a PoolObject is just hidden.
    if (auto* p = obj->GetComponent<PoolObject>())
        p->ReturnToPool();
    else
        obj->SetActive(false);
}

void PoolReturn::Later(engine::GameObject* obj, float seconds) {
    if (!obj) return;
    engine::Ref<engine::GameObject> kept(obj);
    GameTweens::DelayedCall(seconds, [kept] { Now(kept.get()); });
}
