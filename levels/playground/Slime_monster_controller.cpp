/*
 * Turns a lamp post's contact into a throw: the post's box is switched off first, then a pooled
 * ball is placed at startPosBall and pushed up.
 */
#include "levels/playground/Slime_monster_controller.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "framework/audio/AudioController.h"
#include "game/data/PoolManager.h"
#include "levels/playground/ByName.h"

void Slime_monster_controller::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || other->gameObject()->tag() != "LampPost") return;
    KWB::AudioController::PlaySound("sliz 2", KWB::StreamGroup::FX, 1, false);
    if (auto* box = other->gameObject()->GetComponent<engine::BoxCollider2D>()) box->enabled(false);
    // Without a start place the throw is skipped, but the post has already lost its box.
    if (!startPosBall) return;
    ball = PoolManager::GetObject("SlimeBall", startPosBall->position());
    if (!ball) return;
    CallByName(ball.get(), "SlimeBall_controller", "AddForceUp");
}
