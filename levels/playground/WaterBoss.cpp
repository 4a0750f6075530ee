/*
 * Opens hatches and hydrants that the monster's trigger touches, until BossTime switches the
 * trigger off. The engine's trigger callback only forwards to Meet, which holds the tag check and
 * the draw.
 */
#include "levels/playground/WaterBoss.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "levels/playground/KranScript.h"
#include "levels/playground/LukScript.h"
#include "levels/playground/Obsticle.h"
#include "levels/playground/PlaygroundController.h"

void WaterBoss::Awake() {
    coll = GetComponent<engine::Collider2D>();
    // Walks the direct children in order and stops at the first one whose subtree holds an
    // Obsticle; finding none is only logged.
    for (engine::Transform* child : transform()->children())
        if (auto* o = child->gameObject()->GetComponentInChildren<Obsticle>(true)) {
            obstacle = o->gameObject();
            break;
        }
    if (!obstacle) engine::Log::Info("No obstacle in children");
}

void WaterBoss::OnEnable() {
    PlaygroundController::BossTime += PlaygroundController::CallBack(this, &WaterBoss::ShowTime);
}

void WaterBoss::OnDisable() {
    PlaygroundController::BossTime -= PlaygroundController::CallBack(this, &WaterBoss::ShowTime);
}

void WaterBoss::ShowTime() {
    // With the collider off no more trigger callbacks arrive, so Meet falls silent; nothing in
    // this class turns it on again.
    if (coll) coll->enabled(false);
}

void WaterBoss::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other) Meet(other->gameObject());
}

void WaterBoss::Meet(engine::GameObject* other) {
    if (!other || !(other->CompareTag("Luk") || other->CompareTag("Kran"))) return;
    // Draws 0 to 100: 70 still opens, 71 does not.
    if (engine::Random::Range(0, 101) > 70) return;
    if (auto* luk = other->GetComponent<LukScript>()) luk->Open();
    if (auto* kran = other->GetComponent<KranScript>()) kran->Open();
}
