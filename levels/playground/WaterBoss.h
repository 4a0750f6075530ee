#pragma once
// The water monster's figure: as its trigger passes a hatch or hydrant it opens it, 71 times in 101; at the
// end of the run it stops opening.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Collider2D.h"

class WaterBoss : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void()>;
    /// Nothing raises it.
    inline static engine::Event<> OnDie;

    bool dead = false;
    engine::Ref<engine::Transform> base_holder;
    engine::Ref<engine::Transform> paralax_holder;
    engine::Ref<engine::Collider2D> coll;
    /// The first obstacle among the children.
    engine::Ref<engine::GameObject> obstacle;

    void ShowTime();
    /// What a trigger meeting does: opens a hatch or hydrant with the chance drawn.
    void Meet(engine::GameObject* other);

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] { OnDie.Clear(); });
};
