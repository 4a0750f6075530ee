#pragma once
// Holds its object's particle system at the simulation speed `hSliderValue`, every frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

class C_ParticleSimulationSpeedCorrector : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> ps;
    float hSliderValue = 1;

public:
    void Start() override {
        ps = engine::Ref<engine::ParticleSystem>(GetComponent<engine::ParticleSystem>());
    }
    void Update() override {
        if (ps.alive()) ps->simulationSpeed(hSliderValue);
    }
};
