#pragma once
// The fighting heroes' weapon pieces of the final fight: a particle weapon shown for a moment, the script on
// its particle system that turns each particle touching a small monster into one hit, and the pooled bullet
// pushed right on every activation and handed back 3 s later.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"

class ParticleWeapoonAllFight : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> Particles;

    /// Shows the weapon and plays its particles for `delay` seconds.
    void Activate(float delay);
};

class AllParticleScrypt : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> splashPos;

    void OnParticleCollision(engine::GameObject* other) override;
};

class BulletAllFight : public engine::Behaviour {
public:
    static constexpr float kForce = 2000;
    static constexpr float kLifetime = 3;

    engine::Ref<engine::Rigidbody2D> rb;

    /// Returns the bullet to its pool.
    void Destroy();

public:
    void OnEnable() override;

private:
    int m_activation = 0;
};
