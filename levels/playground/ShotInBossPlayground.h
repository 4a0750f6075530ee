#pragma once
// The hero's shot that flies to the tapped point: the shot visual goes from its start place to the pointer
// over the shot time, then goes back and hides.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class ShotInBossPlayground : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> fire;
    engine::Vector3 startFirePosition;

    void Hit(float duration);
    void LateDisabledFire();

public:
    void Start() override;
};
