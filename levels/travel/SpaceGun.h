#pragma once
// The shuttle's gun: each touch to the right of the shuttle fires one projectile towards the finger while
// the level runs; on release the gun turns back after 0.3 s and may fire again. The projectile flies to the
// aim point, removes the first meteor it touches (a satellite explodes and goes 1 s later) and itself.
// LaserGun, a growing laser line, is not activated by any level.
#include "engine/animation/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"

class Projectile : public engine::Behaviour {
public:
    float speed = 0.05f;
    float multiplier = 0;
    engine::Vector3 additionalDistance;

    void MoveToPoint(engine::Vector3 point);

public:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

class GunController : public engine::Behaviour {
public:
    using CallBack = engine::Delegate<void()>;
    inline static engine::Event<> GoShoot;

    engine::Ref<engine::GameObject> pointer;
    engine::Ref<Projectile> projectile;
    bool isAbleToShoot = true;
    engine::Vector3 basePosition, baseRotation, shootPos;
    engine::Ref<engine::GameObject> hero;
    engine::tween::Tween rotate;

    void Attack(engine::Vector3 pos);
    /// A touch at world point `p`.
    void TapStep(engine::Vector3 p);
    /// The finger lifted.
    void Release();

public:
    void Awake() override;
    void Update() override;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] { GoShoot.Clear(); });
};

class LaserGun : public engine::Behaviour {
public:
    engine::Ref<engine::LineRenderer> lineRenDerer;
    float counter = 0, dist = 0;
    engine::Ref<engine::Transform> origin, distanation;
    bool Activated = false;
    float drawspeed = 1;

    void Activate(engine::Transform* _distanation);

public:
    void Update() override;
};
