#pragma once
// The slime monster's figure: a lamp post entering its trigger is slimed (its box collider off) and a slime
// ball is thrown up from startPosBall.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Slime_monster_controller : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> startPosBall;
    engine::Ref<engine::GameObject> ball;

public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
