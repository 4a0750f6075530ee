#pragma once
// A hero's aimed weapon: a line from the hand toward a target ahead, with particles, that follows the target
// for `delay` seconds and switches off. Only the super costume outside the final fight fires without
// particles. A second activation retargets; the first switch-off still comes at its own time.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

class ParticleWeapon : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> Particles;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::LineRenderer> line;
    bool Active = false;
    bool isSuperhero = true;

    void Activate(engine::Transform* _destanation, float delay, float lengh);
    void Deactivate();

public:
    void Start() override;
    void Update() override;
};
