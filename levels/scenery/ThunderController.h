#pragma once
// Lightning: bolts placed at random across the screen; SpawnThunder flashes the light and plays a bolt with
// chance ThunderChance, and with half that chance the next bolt (index + 1 modulo 2) too.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

class ThunderController : public engine::Behaviour {
public:
    engine::Ref<engine::Light> GeneralLight;
    std::vector<engine::Ref<engine::ParticleSystem>> Thunderbolts;
    float ThunderChance = 0.2f;

    void ActivateThunder(bool param, float chance);
    void SpawnThunder();

public:
    void OnEnable() override;

private:
    void place(std::size_t i);
};
