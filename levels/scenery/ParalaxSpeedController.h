#pragma once
// Sets the backdrop's speed from the travel vehicles' events where no level controller does: faster,
// normal, stop, and a knock-back that runs it backwards at backSpeed for 0.2 s.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "levels/scenery/ParalaxBackground.h"

class ParalaxSpeedController : public engine::Behaviour {
public:
    engine::Ref<ParalaxBackground> ParalaxBack;
    float backSpeed = 20;
    float fastSpeed = 21;
    float normalSpeed = 10;

public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void faster();
    void normal();
    void stop();
    void back();
};
