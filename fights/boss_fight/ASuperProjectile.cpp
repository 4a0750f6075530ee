/*
 * Awake stores the body that Move then pushes along x, as hard as the subclass's impulse() says.
 */
#include "fights/boss_fight/ASuperProjectile.h"

#include "engine/core/GameObject.h"

void ASuperProjectile::Awake() {
    rb = gameObject()->GetComponent<engine::Rigidbody2D>();
}

void ASuperProjectile::Move() {
    if (rb) rb->AddForce({impulse(), 0}, engine::ForceMode2D::Impulse);
}

void ASuperProjectile::Destroy() {
    gameObject()->SetActive(false);
}
