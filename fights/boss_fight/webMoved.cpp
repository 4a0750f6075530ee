/*
 * Funnels collision and trigger contacts into one check that reacts only to an object tagged
 * "Personage".
 */
#include "fights/boss_fight/webMoved.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "fights/boss_fight/Fight_Controller.h"
#include "fights/boss_fight/MonsterFightSound.h"
#include "fights/boss_fight/Web.h"

void webMoved::OnCollisionEnter2D(engine::Collision2D& collision) {
    Touch(collision.gameObject);
}

void webMoved::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other) Touch(other->gameObject());
}

void webMoved::Touch(engine::GameObject* other) {
    if (!other || other->tag() != "Personage") return;
    if (!Fight_Controller::isAuraActive) monster_fight::PlayFx("pautina 2");
    // Raised with the aura up as well, since the aura mutes only the sound here; a listener that
    // must respect the aura has to check it itself.
    if (!ShotInPlayer.empty()) ShotInPlayer.Raise();
    // Web sits on the parent, so hiding it takes this moving part along.
    if (auto* parent = transform()->parent())
        if (auto* w = parent->gameObject()->GetComponent<Web>()) w->HideWeb();
}
