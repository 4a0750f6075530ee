/*
 * Turns a press into one aimed shot and handles what the shot hits, with a separate line-drawn
 * laser. Update passes a press to TapStep, which aims and calls Attack; Attack raises GoShoot for
 * the shuttle's animation and launches a Projectile. Release readies the next shot, so holding the
 * button does not fire again. The laser works apart from this: Activate arms it and its own Update
 * draws it.
 */
#include "levels/travel/SpaceGun.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TransformTweens.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "framework/audio/AudioController.h"
#include "game/flow/GameTweens.h"
#include "levels/travel/ShuttleGameManager.h"
#include "levels/travel/SpaceMeteors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Stores the resting pose that Release returns to. The parent becomes hero; without one TapStep
// refuses every tap.
void GunController::Awake() {
    basePosition = transform()->position();
    baseRotation = transform()->eulerAngles();
    if (engine::Transform* p = transform()->parent()) hero = p->gameObject();
}

void GunController::Update() {
    if (engine::Input::GetMouseButtonDown(0))
        if (engine::Camera* cam = engine::Camera::main())
            TapStep(cam->ScreenToWorldPoint(engine::Input::mousePosition()));
    if (engine::Input::GetMouseButtonUp(0)) Release();
}

// Shooting is allowed again at once, while the gun waits 0.3 s and then turns back in 0.1 s.
// Killing the old tween keeps two returns from overlapping.
void GunController::Release() {
    rotate.Kill();
    rotate = GameTweens::Join(engine::tween::Rotate(transform(), baseRotation, 0.1f)).WithDelay(0.3f);
    if (pointer) pointer->transform()->position(basePosition);
    isAbleToShoot = true;
}

// Accepts points to the right of the hero only. The pointer goes to the gun first, so a refused
// tap leaves it there. For a gun at (0, 0) and a tap at (3, 3) the angle is 45 degrees.
void GunController::TapStep(engine::Vector3 p) {
    const engine::Vector3 gun = transform()->position();
    if (pointer) pointer->transform()->position(gun);
    ShuttleGameManager* game = ShuttleGameManager::Instance();
    if (game && game->IsGameEnded()) return;
    if (!hero || !(p.x > hero->transform()->position().x)) return;
    const engine::Vector3 aim{p.x, p.y, 0};
    if (pointer) pointer->transform()->position(aim);
    const float angle = std::atan2(aim.y - gun.y, aim.x - gun.x) * 180 / std::numbers::pi_v<float>;
    // Turned before Attack, because the projectile copies this rotation.
    transform()->eulerAngles({0, 0, angle});
    Attack(aim);
}

void GunController::Attack(engine::Vector3 pos) {
    shootPos = pos;
    if (!isAbleToShoot) return;
    isAbleToShoot = false;
    // Raised before the projectile check, so the animation plays even when no projectile is set.
    GoShoot.Raise();
    if (!projectile) return;
    Projectile* shot =
        engine::Object::Instantiate(projectile.get(), transform()->position(), transform()->rotation());
    if (shot) shot->MoveToPoint(shootPos);
}

// speed multiplies the distance, so it is seconds per unit and a larger value is slower: 10 units
// at 0.05 take 0.5 s.
void Projectile::MoveToPoint(engine::Vector3 point) {
    const engine::Vector3 end = additionalDistance + point;
    const float seconds = engine::Vector3::Distance(transform()->position(), end) * speed;
    engine::Ref<engine::GameObject> self(gameObject());
    GameTweens::Join(engine::tween::Move(transform(), end, seconds))
        .WithEase(engine::tween::Ease::Linear)
        .OnComplete([self] {
            // A hit may already have destroyed the projectile before its flight ends.
            if (self) engine::Object::Destroy(self.get());
        });
}

void Projectile::Start() {
    additionalDistance = {multiplier, multiplier, multiplier};
    KWB::AudioController::PlaySound("Laser", KWB::StreamGroup::FX, 1, false);
}

// The target's collider goes first, so a target still exploding cannot be hit again. A Sputnik
// stays 1 s after its Explosion trigger; other targets run their own Explosion. The projectile is
// spent on its first valid hit.
void Projectile::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject* g = other->gameObject();
    auto* meteor = g->GetComponent<MeteorController>();
    if (!meteor || meteor->Index() != 0) return;
    auto* body = g->GetComponent<engine::Collider2D>();
    if (body) engine::Object::Destroy(body);
    KWB::AudioController::PlaySound("Space-shap-trash", KWB::StreamGroup::FX, 0.4f, false);
    if (g->CompareTag("Sputnik")) {
        if (auto* a = g->GetComponent<engine::Animator>()) a->SetTrigger("Explosion");
        engine::Object::Destroy(g, 1);
    } else {
        meteor->Explosion();
    }
    engine::Object::Destroy(gameObject());
}

void LaserGun::Activate(engine::Transform* _distanation) {
    origin = transform();
    if (lineRenDerer) {
        lineRenDerer->positionCount(2);
        lineRenDerer->SetPosition(0, origin->position());
        lineRenDerer->startWidth(0.2f);
        lineRenDerer->endWidth(0.35f);
    }
    if (!_distanation) return;
    // A target to the left is replaced by the origin, which leaves the beam no direction; dist is
    // still measured to the given target and sets how long the laser stays active.
    distanation = _distanation->position().x < transform()->position().x ? origin.get() : _distanation;
    dist = engine::Vector3::Distance(origin->position(), _distanation->position());
    Activated = true;
    counter = 0;
    gameObject()->SetActive(true);
}

// counter grows by a tenth of drawspeed per update and serves twice: up to 1 it is the drawn share
// of the beam, and at dist it ends the laser. With dist 5 and drawspeed 1 the beam is full after
// about 10 updates and goes out after about 50.
void LaserGun::Update() {
    if (!Activated || !origin) return;
    if (counter < dist) {
        counter += drawspeed * 0.1f;
        if (distanation && lineRenDerer) {
            const engine::Vector3 from = origin->position();
            const engine::Vector3 dir = (distanation->position() - from).normalized();
            const float length = dist * std::clamp(counter, 0.f, 1.f);
            lineRenDerer->SetPosition(1, from + dir * length);
        }
    } else {
        Activated = false;
        gameObject()->SetActive(false);
        if (lineRenDerer) lineRenDerer->SetPosition(1, origin->position());
    }
}
