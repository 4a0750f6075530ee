/*
 * Lets one obstacle object serve many times: the one-time setup in Awake and Start is kept apart
 * from what each enable restores, and Destroy hands the object back instead of deleting it.
 */
#include "levels/travel/AObsticle.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/PoolManager.h"
#include "levels/travel/WhileBecameVisible.h"

void AObsticle::Awake() {
    collider = GetComponent<engine::Collider2D>();
}

void AObsticle::Start() {
    engine::GameObject* holder = gameObject();
    if (!GetComponent<engine::SpriteRenderer>()) {
        engine::Transform* t = transform();
        // With neither a sprite nor a child, holder stays null and no watcher is added.
        holder = t->childCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
    }
    if (holder) holder->AddComponent<WhileBecameVisible>();
}

void AObsticle::OnEnable() {
    if (collider) collider->enabled(true);
}

void AObsticle::Destroy() {
    if (engine::GameObject* root = engine::GameObject::FindWithTag("MainPool"))
        transform()->SetParent(root->transform());
    if (auto* pooled = GetComponent<PoolObject>())
        pooled->ReturnToPool();
    else
        gameObject()->SetActive(false);
}

void AObsticle::ChangeOrder(int order) {
    if (auto* r = GetComponent<engine::SpriteRenderer>()) r->sortingOrder(order);
    engine::Transform* t = transform();
    // Direct children only: a sprite nested deeper keeps its old order and may draw apart from the
    // rest.
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* r = t->GetChild(i)->gameObject()->GetComponent<engine::SpriteRenderer>())
            r->sortingOrder(order);
}
