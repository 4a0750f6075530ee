#pragma once
// A projectile of a hero's second super attack: pushed once towards the monster (+x) when taken from its
// pool; the monster hands it back by deactivating it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

class ASuperProjectile : public engine::Behaviour {
public:
    /// The object's own body, looked up when it is created.
    engine::Ref<engine::Rigidbody2D> rb;

    /// One impulse along +x.
    void Move();
    /// Back to the pool: the object is deactivated.
    void Destroy();

public:
    void Awake() override;

protected:
    virtual float impulse() const = 0;
};
