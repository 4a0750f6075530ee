#pragma once
// What drifts at the shuttle: the spawner sends a copy of a random meteor or satellite template from the
// right every spawnSpeed seconds; a meteor grows as it drifts left, is removed past pointTodestroy and
// damages the shuttle it touches. The repair kit made by the first damage gives a point back when tapped
// and goes after 4 s.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/input/Gesture.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

class IIndex {
public:
    virtual ~IIndex() = default;
    virtual int Index() const = 0;
    virtual void Index(int v) = 0;
};

class MeteorController : public engine::Behaviour, public IIndex {
public:
    engine::Ref<engine::Transform> pointTodestroy;
    engine::Ref<engine::ParticleSystem> explosion;
    engine::Ref<engine::Rigidbody2D> rb2d;
    engine::Ref<engine::Animator> animator;
    int index = 0;

    int Index() const override { return index; }
    void Index(int v) override { index = v; }
    /// The pooled burst "HitFireBallSmall" in its place, and the meteor gone.
    void Explosion();

public:
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(engine::Collision2D& c) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void touched(engine::GameObject* other);
    bool m_hit = false;
};

class MeteorSpawner : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> topPoint, bottomPoint;
    float spawnSpeed = 2;
    std::vector<engine::Ref<MeteorController>> meteorController;

    void StopSpawn();
    engine::Routine SpawnMeteorCo();

public:
    void Start() override;
};

class Heal : public engine::Behaviour {
public:
    float timer = 0;
    engine::Ref<engine::Animator> animator;

    /// A simple tap; the kit is used when it lies under the finger.
    void OnTap(const engine::gestures::Gesture& g);

public:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// HealSpawned cleared and the kit removed, once.
    void leave();
    bool m_left = false;
};
