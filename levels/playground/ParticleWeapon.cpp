/*
 * Aims a line at a target for a limited time: Activate lights it and schedules Deactivate, and
 * Update turns it toward the target in between.
 */
#include "levels/playground/ParticleWeapon.h"

#include "engine/core/GameObject.h"
#include "game/flow/C_Game_Controller.h"

#include <cmath>

void ParticleWeapon::Start() {
    C_Game_Controller* game = C_Game_Controller::Instance();
    if (!game || game->isAllFight || game->currentHero != Heroes::SuperGorva) isSuperhero = false;
}

void ParticleWeapon::Activate(engine::Transform* _destanation, float delay, float lengh) {
    gameObject()->SetActive(true);
    target = _destanation;
    line = GetComponent<engine::LineRenderer>();
    // A target level with the weapon or behind it lights nothing; only one at a larger x does.
    if (!_destanation || !(_destanation->position().x > transform()->position().x)) return;
    Active = true;
    if (!isSuperhero && Particles) Particles->Play();
    if (line) {
        const float d = (_destanation->position() - transform()->position()).magnitude();
        // The line's end lies on local z, which Update points at the target; with lengh 0.7 and a
        // distance of 10 it is at z 7.
        line->SetPosition(1, engine::Vector3(0, 0, lengh * d));
        line->enabled(true);
    }
    Invoke("Deactivate", delay);
}

void ParticleWeapon::Deactivate() {
    Active = false;
    if (line) {
        line->SetPosition(1, transform()->position());
        line->enabled(false);
    }
    if (Particles) Particles->Stop();
}

void ParticleWeapon::Update() {
    if (!Active || !target) return;
    // Forward (local z) toward the target: in the plane of the screen, a turn about y then x.
    transform()->LookAt(target->position());
}
